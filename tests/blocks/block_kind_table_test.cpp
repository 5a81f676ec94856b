/*
 * Checks the table that gives each block kind its colour rules, overlay, label, sorting and
 * templates. The tests go over the complete table and not just the kinds with special values, so a
 * value set on the wrong row fails as surely as one that is absent. The last test also registers
 * the templates in a world and builds some of them, to tie the names in the rows to real
 * components.
 */
#include "blocks/block_kind_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "blocks/big/gear.h"
#include "blocks/big/tablet.h"
#include "blocks/normal_block.h"
#include "blocks/obstacles/gear_core.h"
#include "blocks/obstacles/iron_block_blind_block.h"
#include "engine/core/world.h"

namespace game {
namespace {

TEST(BlockKindTable, EveryKindHasExactlyOneRowInValueOrder) {
  int previous = -1;
  std::size_t kinds = 0;
  // The range starts below zero and runs past the valid ids on purpose: numbers that are no kind,
  // and NONE, must give null instead of a neighbouring row.
  for (int v = -1; v <= 1000; ++v) {
    const BlockKindRow* row = FindBlockKind(static_cast<EID>(v));
    if (!IsEIDValue(v) || v == static_cast<int>(EID::NONE)) {
      EXPECT_EQ(row, nullptr) << v;
      continue;
    }
    ++kinds;
    ASSERT_NE(row, nullptr) << EIDName(static_cast<EID>(v));
    EXPECT_EQ(static_cast<int>(row->id), v);
    EXPECT_GT(v, previous);
    previous = v;
  }
  // Each kind was found above, so equal counts leave no room for a second row of a kind or for a
  // row whose id lies outside the range tried.
  EXPECT_EQ(BlockKinds().size(), kinds);
}

TEST(BlockKindTable, TheStageFileAndTheSpawnDrawColourTheirOwnKinds) {
  // A stage's colour part fixes NORMAL, the four rockets and bombs, the time bombs, the gift box
  // and the chameleon; the spawn draw colours the same kinds and the coloured glass as well.
  struct Case {
    EID id;
    StageColour stage;
    bool spawn;
  };
  const Case cases[] = {
      {EID::NORMAL, StageColour::Fixed, true},
      {EID::HORIZONTAL, StageColour::Fixed, true},
      {EID::VERTICAL, StageColour::Fixed, true},
      {EID::RHOMBUS, StageColour::Fixed, true},
      {EID::X, StageColour::Fixed, true},
      {EID::TIMEBOMB_ICE, StageColour::FixedOrDrawn, true},
      {EID::TIMEBOMB_LAVA, StageColour::FixedOrDrawn, true},
      {EID::GIFTBOX, StageColour::Fixed, true},
      {EID::CHAMELEON, StageColour::FixedOrDrawn, true},
      {EID::GLASS_COLOR, StageColour::Unchanged, true},
  };
  // Collects the kinds with colour rules so that the second loop can demand the defaults from the
  // rest. A new kind that takes a colour has to be added to cases, or that loop fails.
  std::set<EID> listed;
  for (const Case& c : cases) {
    const BlockKindRow* row = FindBlockKind(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->stageColour, c.stage) << EIDName(c.id);
    EXPECT_EQ(row->spawnColour, c.spawn) << EIDName(c.id);
    listed.insert(c.id);
  }
  for (const BlockKindRow& row : BlockKinds()) {
    if (listed.count(row.id)) continue;
    EXPECT_EQ(row.stageColour, StageColour::Unchanged) << EIDName(row.id);
    EXPECT_FALSE(row.spawnColour) << EIDName(row.id);
  }
}

TEST(BlockKindTable, OverlaysLabelsAndSortingBelongToTheirFewKinds) {
  for (const BlockKindRow& row : BlockKinds()) {
    const EID id = row.id;
    // Kinds not named here must have an empty overlay. The label and the sorting below work the
    // same way, with empty text and Layer as the defaults.
    const std::string_view overlay = id == EID::RHOMBUS      ? "CircleBombDummy"
                                     : id == EID::COLOR_BOMB ? "RainbowDummy"
                                                             : "";
    EXPECT_EQ(row.overlayTemplate, overlay) << EIDName(id);
    const bool timeBomb = id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA;
    EXPECT_EQ(row.turnLabelTemplate, timeBomb ? "TimeBombText" : "") << EIDName(id);
    const BlockSorting sorting = (id == EID::HORIZONTAL || id == EID::VERTICAL) ? BlockSorting::Rocket
                                 : (id == EID::GOLD || id == EID::BANDAGE || id == EID::IRONBLOCKBLIND)
                                     ? BlockSorting::Cover
                                     : BlockSorting::Layer;
    EXPECT_EQ(row.sorting, sorting) << EIDName(id);
  }
}

TEST(BlockKindTable, EveryTemplateARowNamesIsRegisteredOnceWithItsClass) {
  engine::World world;
  RegisterBlockTemplates(world);
  // The two shared templates are entered first, so a row that names one of them fails the insert
  // below just as a name used by two rows does.
  std::set<std::string> names{"NormalBlock", "ObstacleBlock"};
  for (const BlockKindRow& row : BlockKinds()) {
    for (const auto& [name, build] : {std::pair{row.blockTemplate, row.buildBlock}, {row.bigTemplate, row.buildBig}}) {
      // A name without a builder could not be registered, and a builder without a name could not
      // be asked for, so a row has both or neither.
      EXPECT_EQ(name.empty(), build == nullptr) << EIDName(row.id) << ": a template name goes with its builder";
      if (name.empty()) continue;
      EXPECT_TRUE(names.insert(std::string(name)).second) << name << " is named twice";
      EXPECT_TRUE(world.HasTemplate(name)) << name;
    }
  }
  struct Built {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing, and it lets
    // one array hold checks for different component types.
    bool (*holds)(engine::GameObject&);
  };
  const Built built[] = {
      {"NormalBlock", [](engine::GameObject& o) { return o.GetComponent<NormalBlock>() != nullptr; }},
      {"Dice", [](engine::GameObject& o) { return o.GetComponent<ObstacleBlock>() != nullptr; }},
      {"IronBlockBlind", [](engine::GameObject& o) { return o.GetComponent<IronBlockBlindBlock>() != nullptr; }},
      {"GearCore", [](engine::GameObject& o) { return o.GetComponent<GearCore>() != nullptr; }},
      {"Gear", [](engine::GameObject& o) { return o.GetComponent<Gear>() != nullptr; }},
      {"Tablet22", [](engine::GameObject& o) { return o.GetComponent<Tablet>() != nullptr; }},
      {"BigSideObj", [](engine::GameObject& o) { return o.GetComponent<BigObject>() != nullptr; }},
  };
  for (const Built& b : built) {
    // Being registered does not show what a template builds, so one object of each sample is made
    // and asked for its component.
    engine::GameObject* obj = world.Instantiate(b.name);
    ASSERT_NE(obj, nullptr) << b.name;
    EXPECT_TRUE(b.holds(*obj)) << b.name;
  }
}

}  // namespace
}  // namespace game
