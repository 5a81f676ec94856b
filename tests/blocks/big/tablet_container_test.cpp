/*
 * Loads tablet variants from a settings table and checks that bad rows, unknown indices and a
 * missing table leave no usable variant behind.
 */
#include "blocks/big/tablet_container.h"

#include <gtest/gtest.h>

#include "board/board_world.h"
#include "engine/core/log.h"

namespace game {
namespace {

TEST(TabletContainer, VariantsComeFromSettingsAndABadRowIsLeftOut) {
  engine::LogCapture log;
  testing::BoardWorld w;
  ASSERT_TRUE(w.tablets->LoadTables("settings/tablet_container"));
  // Row 1 of the file is refused, so the 3 by 2 row after it moves up and becomes variant 1.
  ASSERT_EQ(w.tablets->size, (std::vector<CellPosition>{{2, 2}, {3, 2}}));
  EXPECT_EQ(w.tablets->GetSprite(1)->name, "Tablet_1");
  EXPECT_TRUE(log.Contains("settings/tablet_container: variants[1].columns: a tablet covers 1 to 27 columns and rows"));
  EXPECT_FALSE(w.tablets->HasVariant(2));
  EXPECT_EQ(w.tablets->GetSprite(2), nullptr);
  EXPECT_EQ(w.tablets->GetSize(-1), (CellPosition{}));
  EXPECT_FALSE(w.tablets->LoadTables("settings/no_such_table"));
  EXPECT_FALSE(w.tablets->HasVariant(0)) << "a missing table leaves no variant";
}

}  // namespace
}  // namespace game
