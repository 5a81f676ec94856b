#include <gtest/gtest.h>

#include <memory>

#include "blocks/game_block.h"
#include "board/board_world.h"
#include "foundation/mission_kind.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

// Board fixture 1 holds one GOLD block inside its window.
TEST(StageManager, ASubMapsMissionOfGoldIsDoneWhenNoGoldIsLeftInTheWindow) {
  testing::BoardWorld scene;
  scene.Build(1);
  StageManager& stage = *scene.stage;
  ASSERT_EQ(scene.registry->GetBlocksToUseID(EID::GOLD).size(), 1u);
  struct Case {
    EID first;
    bool done;
  };
  for (const Case c : {Case{EID::GOLD, false}, Case{EID::BOX, true}, Case{EID::CLAM, true}}) {
    stage.preMissions = {std::make_shared<MissionKind>(static_cast<int>(c.first), 6, 3),
                         std::make_shared<MissionKind>(static_cast<int>(EID::GOLD), 6, 3)};
    EXPECT_EQ(stage.IsMissionClearInPreMap(), c.done) << EIDName(c.first);
  }
  GameBlock* gold = scene.registry->GetBlocksToUseID(EID::GOLD).front();
  gold->Tile()->RemoveBlock(gold);
  gold->Clear();
  stage.preMissions = {std::make_shared<MissionKind>(static_cast<int>(EID::GOLD), 6, 3)};
  EXPECT_TRUE(stage.IsMissionClearInPreMap());
}

}  // namespace
}  // namespace game
