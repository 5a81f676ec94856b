// Play over several sub-maps: the camera's start tour from the last sub-map to the first, the
// window moving on through the play order, and taps taken only in the window the camera shows.

#include <gtest/gtest.h>

#include <cmath>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

CellPosition CornerOf(int subMap) {
  return {(subMap / 10) * 9, (subMap % 10) * 9};
}

TEST(WindowPlay, TheTourGoesFromTheLastSubMapToTheFirstThenPlayFollowsTheOrder) {
  struct Case {
    const char* name;
    int mapSize;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"1 x 2", 12, {0, 1}},
      {"2 x 1", 21, {0, 10}},
      {"3 x 3", 33, {0, 1, 2, 12, 11, 10, 20, 21, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first mission (plain orange blocks) counts as done on every sub-map, so once the tour
    // has ended the window moves on at every wait until the last sub-map.
    TurnWorld w(BuildStage({.mapSize = c.mapSize, .multimapOrder = c.order}));
    const engine::Transform& camera = w.board->mainCamera->transform();
    std::vector<engine::Vector2> arrivals;
    bool moving = false;
    bool windowHeld = true;
    const int frames = w.StepUntil(
        [&] {
          if (moving && !w.play().CameraIsMoving) arrivals.push_back(camera.Position().xy());
          moving = w.play().CameraIsMoving;
          if (!w.board->IsMultiCameraWorkEnd() && w.board->PreViewLeftTop() != CornerOf(c.order.front())) {
            windowHeld = false;
          }
          return w.board->PreMapNumber() + 1 == static_cast<int>(c.order.size()) && w.IsWaiting() && !moving &&
                 w.registry->IsSwapAble;
        },
        60 * 40);
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(windowHeld) << "the window stays on the first sub-map while the tour runs";
    const std::size_t n = c.order.size();
    ASSERT_EQ(arrivals.size(), 2 * n - 1);
    // The tour's last stop is the first sub-map; every other stop is read against it.
    const engine::Vector2 first = arrivals[n - 1];
    auto cornerSeen = [&](engine::Vector2 at) {
      return CellPosition{static_cast<int>(std::lround((at.x - first.x) / 0.8f)),
                          static_cast<int>(std::lround((first.y - at.y) / 0.8f))};
    };
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(cornerSeen(arrivals[i]), CornerOf(c.order[n - 1 - i])) << "tour stop " << i;
    }
    for (std::size_t i = 1; i < n; ++i) {
      EXPECT_EQ(cornerSeen(arrivals[n - 1 + i]), CornerOf(c.order[i])) << "sub-map " << i;
    }
    EXPECT_EQ(w.board->PreViewLeftTop(), CornerOf(c.order.back()));
  }
}

// Two sub-maps one above the other; the group to tap is in the first one.
StageLayout TwoSubMapsWithAGroup() {
  StageLayout layout{
      .blocks = WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), .mapSize = 12, .multimapOrder = {0, 1}};
  // A relic mission holds the window on the first sub-map: no relic has come yet.
  layout.missions = {EncodeMission(static_cast<int>(EID::DROP_RELIC1), 0, 3), kEndlessMission[0]};
  return layout;
}

TEST(WindowPlay, NoTapLandsWhileTheCameraToursOrMoves) {
  TurnWorld w(BuildStage(TwoSubMapsWithAGroup()));
  // During the tour the camera shows the other sub-map: taps on the window's blocks are refused.
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.play().CameraIsMoving; }), 0);
  ASSERT_FALSE(w.board->IsMultiCameraWorkEnd());
  w.board->ClickBlock(w.Plain(4, 7));
  EXPECT_FALSE(w.registry->BlastTouchCheck());
  ASSERT_TRUE(w.Tap(4, 7));
  w.StepFrames(1);
  EXPECT_EQ(w.stageRules->PreMoveCount, 20) << "no move counted during the tour";
  EXPECT_FALSE(w.registry->IsSwapAble) << "the wait decides nothing while the tour runs";

  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.registry->IsSwapAble; }, 600), 0);
  ASSERT_TRUE(w.board->IsMultiCameraWorkEnd());
  // A camera move over the window (a relic pulled it along): taps wait for its end too.
  w.board->SetCameraPosition();
  w.board->ClickBlock(w.Plain(4, 7));
  EXPECT_FALSE(w.registry->BlastTouchCheck());
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && !w.play().CameraIsMoving && w.registry->IsSwapAble; }), 0);
  ASSERT_TRUE(w.Tap(4, 7));
  w.StepFrames(2);
  EXPECT_EQ(w.stageRules->PreMoveCount, 19) << "once the camera is still, the tap is a move";
}

TEST(WindowPlay, TheWaitFollowsARelicWithTheWindowAndMovesOnWhenItHasReachedTheNextSubMap) {
  TurnWorld w(BuildStage(TwoSubMapsWithAGroup()));
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.registry->IsSwapAble; }, 600), 0);
  w.Plain(1, 6)->Setting(EColor::NONE, EID::DROP_RELIC1, 1, 0);
  w.TakeTrace();
  w.logic->ChangeLogicStates_WaitUserInput();
  EXPECT_EQ(w.board->PreViewLeftTop(), (CellPosition{0, 4})) << "the relic in row 6 pulls the window";
  EXPECT_TRUE(w.play().CameraIsMoving);
  EXPECT_FALSE(w.registry->IsSwapAble) << "nothing is decided over a window the camera does not show yet";
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && !w.play().CameraIsMoving && w.registry->IsSwapAble; }), 0);
  EXPECT_EQ(w.TakeTrace(), (std::vector<std::string>{"WAITUSERINPUT", "POP", "OBSTACLE", "DROP", "WAITUSERINPUT"}));

  // The relic has come down to row 11: the next sub-map is reached and the window goes onto it.
  w.Plain(1, 6)->Setting(EColor::RED, EID::NORMAL, 1, 0);
  w.Plain(1, 11)->Setting(EColor::NONE, EID::DROP_RELIC1, 1, 0);
  w.logic->ChangeLogicStates_WaitUserInput();
  EXPECT_EQ(w.board->PreViewLeftTop(), (CellPosition{0, 9}));
  EXPECT_EQ(w.board->PreMapNumber(), 1);
}

}  // namespace
}  // namespace game::testing
