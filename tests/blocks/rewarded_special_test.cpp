// The special a watched in-play ad drops on the board.

#include <gtest/gtest.h>

#include <map>

#include "engine/render/sprite_catalog.h"
#include "engine/resources/resources.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

std::map<EID, int> KindsInWindow(const TurnWorld& w) {
  std::map<EID, int> kinds;
  for (GameTile* cell : w.board->Tiles()) {
    if (const GameBlock* b = cell->NormalBlock(); b && w.board->IsPreViewTile(cell)) ++kinds[b->ID()];
  }
  return kinds;
}

TEST(RewardedSpecial, BoosterNumberBecomesItsSpecialOnOnePlainBlock) {
  // The specials' sprites: a special without one is not given.
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::SpriteCatalog::Load().AddToSpriteLibrary();
  struct Case {
    int n;
    EID special;  // NONE: nothing changes
  };
  for (const Case& c : {Case{0, EID::VERTICAL}, Case{1, EID::HORIZONTAL}, Case{2, EID::RHOMBUS},
                        Case{3, EID::COLOR_BOMB}, Case{4, EID::NONE}}) {
    TurnWorld w(PlainStage(NoGroupPattern(), 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.registry->AddStartItem(c.n);
    const std::map<EID, int> kinds = KindsInWindow(w);
    if (c.special == EID::NONE) {
      EXPECT_EQ(kinds, (std::map<EID, int>{{EID::NORMAL, 81}})) << c.n;
      continue;
    }
    EXPECT_EQ(kinds, (std::map<EID, int>{{EID::NORMAL, 80}, {c.special, 1}})) << c.n;
    if (c.special == EID::COLOR_BOMB) {
      for (GameBlock* b : w.registry->Blocks()) {
        if (b->ID() == EID::COLOR_BOMB) {
          EXPECT_NE(b->Color(), EColor::NONE) << "a rainbow of its block's colour";
        }
      }
    }
    EXPECT_GE(w.StepUntilWaiting(), 0) << "the loop finds its groups again";
  }
}

}  // namespace
}  // namespace game::testing
