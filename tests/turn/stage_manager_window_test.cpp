#include <gtest/gtest.h>

#include <memory>

#include "blocks/big/big_object.h"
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

namespace game {
namespace {

// Board fixture 3 holds a tablet at (0, 0) and a big side object at (0, 5), both in the window.
TEST(StageManager, ASubMapsMissionOfTabletsBigObjectsOrJamLooksAtTheWindow) {
  testing::BoardWorld scene;
  scene.Build(3);
  // The big side object's own Setting gives it its kind; until that object is built, by hand.
  for (BigObject* big : scene.board->BigObjects()) {
    if (big->LeftTopPosition() == CellPosition{0, 5}) big->ID = EID::BIG_SIDE;
  }
  ASSERT_TRUE(scene.board->IsTabletInPreViewTile());
  ASSERT_TRUE(scene.board->IsBigObjInPreViewTile(EID::BIG_SIDE));
  EXPECT_FALSE(scene.board->IsBigObjInPreViewTile(EID::BIG_SIDE_COLOR));
  struct Case {
    EID first;
    bool done;
  };
  for (const Case c :
       {Case{EID::TABLET, false}, Case{EID::BIG_SIDE, false}, Case{EID::JAM, false}, Case{EID::BIG_SIDE_COLOR, true}}) {
    scene.stage->preMissions = {std::make_shared<MissionKind>(static_cast<int>(c.first), 6, 3)};
    EXPECT_EQ(scene.stage->IsMissionClearInPreMap(), c.done) << EIDName(c.first);
  }
  EXPECT_EQ(scene.board->GetPreViewTile(ETileKind::START) + scene.board->GetPreViewTile(ETileKind::END) +
                scene.board->GetPreViewTile(ETileKind::NORMAL) + scene.board->GetPreViewTile(ETileKind::VOID) +
                scene.board->GetPreViewTile(ETileKind::LADDER),
            81);
}

}  // namespace
}  // namespace game
