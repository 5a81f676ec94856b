// The transitions of the play states, each from a settled board waiting for a tap: what makes
// the loop go from one state to the next, and the states it passes through in order.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

using Trace = std::vector<std::string>;

StageLayout Plain() {
  return {.blocks = WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}})};
}

StageLayout WithRainbowAt(int x, int y) {
  StageLayout layout = Plain();
  layout.blocks[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'c';
  return layout;
}

StageLayout WithRelicOnAnEndCell() {
  StageLayout layout = Plain();
  layout.blocks[8][1] = '.';
  layout.objects = {{1, 8, static_cast<int>(EID::DROP_RELIC1), 0, 6, 1},
                    {1, 8, static_cast<int>(EID::TARGET_RELIC), 0, 0, 0}};
  layout.missions = {EncodeMission(static_cast<int>(EID::DROP_RELIC1), 0, 2), kEndlessMission[0]};
  return layout;
}

struct Row {
  const char* name;
  StageLayout stage;
  // Done on the board settled and waiting for its first tap.
  std::function<void(TurnWorld&)> act;
  // The states entered from the act on, up to the next wait for a tap (or the frame limit).
  Trace trace;
  std::function<void(TurnWorld&)> check = [](TurnWorld&) {};
  int frames = 600;
};

std::vector<Row> Rows() {
  return {
      {"the victory state entered: on to the bonus",
       Plain(),
       [](TurnWorld& w) {
         w.stageRules->VictoryLogicShow = true;
         w.logic->ChangeLogicStates_WaitUserInput();
       },
       {"WAITUSERINPUT", "BONUS_BOMB"},
       [](TurnWorld& w) { EXPECT_FALSE(w.registry->IsSwapAble); },
       1},
      {"specials left while they are set off: the bonus again",
       WithRainbowAt(0, 0),
       [](TurnWorld& w) {
         w.stageRules->VictoryPopupShow = true;
         w.logic->ChangeLogicStates_WaitUserInput();
       },
       {"WAITUSERINPUT", "BONUS_BOMB"},
       [](TurnWorld&) {},
       1},
      {"none left: the clear result, and the loop only waits",
       Plain(),
       [](TurnWorld& w) {
         w.stageRules->VictoryPopupShow = true;
         w.logic->ChangeLogicStates_WaitUserInput();
       },
       {"WAITUSERINPUT"},
       [](TurnWorld& w) { EXPECT_TRUE(w.stageRules->GameClear); },
       30},
      // The mission-complete overlay's ceremony, at the end of its lead-in, leads on to the bonus.
      {"every mission done: the victory, then the bonus",
       Plain(),
       [](TurnWorld& w) {
         w.stageRules->preMissions[0]->count = 0;
         w.logic->ChangeLogicStates_WaitUserInput();
       },
       {"WAITUSERINPUT", "VICTORY_BOMB", "WAITUSERINPUT", "BONUS_BOMB"},
       [](TurnWorld& w) {
         EXPECT_TRUE(w.stageRules->VictoryLogicShow);
         EXPECT_FALSE(w.registry->IsSwapAble);
       },
       120},
      {"mission items still flying: the victory waits for the last one",
       Plain(),
       [](TurnWorld& w) {
         w.stageRules->preMissions[0]->count = 0;
         w.play().CollectAnimCount.Raise();
         w.logic->ChangeLogicStates_WaitUserInput();
         w.StepFrames(30);
         EXPECT_EQ(w.StateName(), "WAITUSERINPUT");
         EXPECT_FALSE(w.registry->IsSwapAble) << "taps stay closed in between";
         w.play().CollectAnimCount.Lower();
       },
       {"WAITUSERINPUT", "VICTORY_BOMB"},
       [](TurnWorld&) {},
       1},
      {"a tapped rainbow: the combination",
       WithRainbowAt(0, 0),
       [](TurnWorld& w) { ASSERT_TRUE(w.Tap(0, 0)); },
       // The rainbow strikes the red blocks; the drop refills their cells and settles.
       {"COMBINE", "DROP", "DROP", "OBSTACLE", "POP", "OBSTACLE", "DROP", "WAITUSERINPUT"},
       [](TurnWorld& w) { EXPECT_EQ(w.stageRules->PreMoveCount, 19); }},
      {"the pop finds a START cell to refill: the drop",
       Plain(),
       [](TurnWorld& w) {
         w.ClearBlock(2, 0);
         w.logic->ChangeLogicState(std::make_unique<LogicStates::PopLogic>());
       },
       {"POP", "DROP", "DROP", "WAITUSERINPUT"},
       [](TurnWorld& w) { EXPECT_NE(w.Plain(2, 0), nullptr); }},
      {"a block still falls after the pop: the pop again until it lands",
       Plain(),
       [](TurnWorld& w) {
         w.ClearBlock(2, 8);
         w.logic->ChangeLogicState(std::make_unique<LogicStates::PopLogic>());
         GameBlock* falling = w.Plain(2, 7);
         const std::vector<engine::Vector3> path{w.Cell(2, 8).GetPosition()};
         ASSERT_TRUE(falling->Drop(&w.Cell(2, 8), &path));
         w.Cell(2, 7).RemoveBlock(falling);
       },
       // The second pop finds the block falling in its Enter and goes to the drop.
       {"POP", "POP", "DROP", "DROP", "WAITUSERINPUT"},
       [](TurnWorld& w) { EXPECT_NE(w.Plain(2, 7), nullptr); }},
      {"the drop state after the victory: the bonus, then on in the same visit",
       Plain(),
       [](TurnWorld& w) {
         w.stageRules->VictoryLogicShow = true;
         w.logic->ChangeLogicState(std::make_unique<LogicStates::DropLogic>());
       },
       {"DROP", "BONUS_BOMB", "WAITUSERINPUT", "BONUS_BOMB"},
       [](TurnWorld&) {},
       1},
      {"the obstacle phase already ran: straight on to the drop and the wait",
       Plain(),
       [](TurnWorld& w) {
         w.play().ObstacleActive = true;
         w.logic->ChangeLogicState(std::make_unique<LogicStates::ObstacleLogic>());
       },
       {"OBSTACLE", "DROP", "WAITUSERINPUT"},
       [](TurnWorld&) {},
       1},
      {"the obstacle phase owed: it runs once, then the pop",
       Plain(),
       [](TurnWorld& w) {
         w.play().ObstacleActive = false;
         w.logic->ChangeLogicState(std::make_unique<LogicStates::ObstacleLogic>());
         EXPECT_FALSE(w.registry->IsEndObstacleActive);
       },
       {"OBSTACLE", "POP", "OBSTACLE", "DROP", "WAITUSERINPUT"},
       [](TurnWorld& w) { EXPECT_TRUE(w.play().ObstacleActive); }},
      {"a camera move ends: the pop",
       Plain(),
       [](TurnWorld& w) {
         w.board->mainCamera->Move(engine::Vector2{0.f, 0.f}, 1.f);
       },
       {"POP", "OBSTACLE", "DROP", "WAITUSERINPUT"}},
  };
}

TEST(LogicTransitions, EachChangeOfTheTableInOrder) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    TurnWorld w(BuildStage(row.stage));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.TakeTrace();
    row.act(w);
    if (::testing::Test::HasFatalFailure()) return;
    w.StepUntil([&] { return w.IsWaiting() && !w.board->ShuffleOn && w.entered.size() > 1; }, row.frames);
    EXPECT_EQ(w.TakeTrace(), row.trace);
    row.check(w);
  }
}

TEST(LogicTransitions, ARelicCollectedInTheDropStateStartsAFreshVisitInsideIt) {
  TurnWorld w(BuildStage(WithRelicOnAnEndCell()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_EQ(w.TakeTrace(), (Trace{"MAPSETTING", "POP", "OBSTACLE", "DROP", "DROP", "DROP", "WAITUSERINPUT"}));
  EXPECT_EQ(w.stageRules->preMissions[0]->count, 1);
  EXPECT_NE(w.Plain(1, 8), nullptr) << "the column fell into the relic's place";
}

TEST(LogicTransitions, AStageOfSeveralSubMapsStartsWithTheCameraTourEachMoveEndingInThePop) {
  StageLayout layout = Plain();
  layout.mapSize = 22;
  layout.multimapOrder = {0, 1, 11};
  // The first sub-map's mission holds the window there: gold is left in it.
  layout.objects = {{0, 1, static_cast<int>(EID::GOLD), 0, 6, 1}};
  layout.missions = {EncodeMission(static_cast<int>(EID::GOLD), 0, 1), kEndlessMission[0]};
  TurnWorld w(BuildStage(layout));
  const engine::Transform& camera = w.board->mainCamera->transform();
  w.StepFrames(1);
  EXPECT_EQ(w.TakeTrace(), (Trace{"MAPSETTING"}));
  EXPECT_FALSE(w.board->IsMultiCameraWorkEnd());
  const engine::Vector2 start = w.board->GetTileStartPosition();
  auto cameraOf = [&](int wx, int wy) {
    return engine::Vector2{start.x + 0.8f * static_cast<float>(wx + 4),
                           start.y + 0.8f * static_cast<float>(-2 - wy) - 0.25f};
  };
  auto near = [](engine::Vector2 a, engine::Vector2 b) { return (a - b).SqrMagnitude() < 1e-4f; };
  EXPECT_TRUE(near(camera.Position().xy(), cameraOf(9, 9))) << "sub-map 11 at once";
  w.StepFrames(57);
  EXPECT_TRUE(near(camera.Position().xy(), cameraOf(9, 9))) << "held there for a second";
  EXPECT_EQ(w.StateName(), "MAPSETTING");
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting(); }), 0);
  EXPECT_EQ(w.TakeTrace(), (Trace{"POP", "OBSTACLE", "DROP", "WAITUSERINPUT"}));
  ASSERT_GE(w.StepUntil([&] { return !w.play().CameraIsMoving && w.board->IsMultiCameraWorkEnd(); }), 0);
  EXPECT_TRUE(near(camera.Position().xy(), cameraOf(0, 0)));
  EXPECT_EQ(w.board->PreViewLeftTop(), (CellPosition{0, 0})) << "the tour leaves the window where it is";
  w.StepFrames(2);
  // The wait entered at the end of the last move comes before the tour has said it ended; it
  // decides nothing and enters afresh once the tour has ended.
  EXPECT_EQ(w.TakeTrace(), (Trace{"POP", "OBSTACLE", "DROP", "WAITUSERINPUT", "POP", "OBSTACLE", "DROP",
                                  "WAITUSERINPUT", "WAITUSERINPUT"}));
  EXPECT_TRUE(w.registry->IsSwapAble);
}

TEST(LogicTransitions, OnTheLastSubMapADoneSubMapMissionNoLongerHoldsTheLoop) {
  // The first mission (plain orange blocks) counts as done for every sub-map, so the wait moves
  // the window on; on the last sub-map there is nowhere to go and taps must open.
  StageLayout layout = Plain();
  layout.mapSize = 21;
  layout.multimapOrder = {0, 10};
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.board->PreMapNumber() == 1 && !w.play().CameraIsMoving; }), 0);
  w.StepFrames(3);
  EXPECT_EQ(w.board->PreViewLeftTop(), (CellPosition{9, 0}));
  EXPECT_EQ(w.StateName(), "WAITUSERINPUT");
  EXPECT_TRUE(w.registry->IsSwapAble);
}

TEST(LogicTransitions, AStoppedPlayLeavesNoStateAndThenStartsAgainWithTheStageStart) {
  TurnWorld w(BuildStage(Plain()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.play().ObstacleActive = false;
  w.logic->Clear();
  EXPECT_EQ(w.logic->Machine().GetCurrentState(), nullptr);
  EXPECT_TRUE(w.StateName().empty());
  EXPECT_TRUE(w.play().ObstacleActive);
  w.StepFrames(3);
  EXPECT_EQ(w.logic->Machine().GetCurrentState(), nullptr);
}

TEST(LogicTransitions, AReplayStartsFromACleanPlayStateWhateverTheLastPlayLeftUp) {
  TurnWorld w(BuildStage(Plain()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  // Left in the middle of effects and a camera move: every wait of the loop would hold for ever.
  PlayState& play = w.play();
  play.AnimCount.Raise(2);
  play.RainbowCount.Raise();
  play.CollectAnimCount.Raise();
  play.CameraIsMoving = true;
  play.ObstacleActive = false;
  w.world.LoadScene("GameScene");
  w.StepFrames(2);
  EXPECT_EQ(play.AnimCount, 0);
  EXPECT_FALSE(play.CameraIsMoving);
  int frames = 0;
  for (; frames < 1200; ++frames) {
    const LogicManager* logic = LogicManager::GetInstance();
    if (logic && logic->GetStateName() == "WAITUSERINPUT") break;
    w.world.Step(kFrame);
  }
  EXPECT_LT(frames, 1200) << "the replay reaches the wait for a tap";
  EXPECT_TRUE(play.ObstacleActive) << "no obstacle phase owed before the first move";
}

}  // namespace
}  // namespace game::testing
