#include "effects/camera_work.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/play_state.h"

namespace game {
namespace {

class CameraWorkTest : public ::testing::Test {
 protected:
  CameraWorkTest() : camera(world.CreateObject("Main Camera").AddComponent<CameraWork>()), play(PlayState::Of(world)) {
    play.ChangeLogicStateToPop = [this] { movingWhenPopEntered.push_back(play.CameraIsMoving); };
  }
  engine::World world;
  CameraWork& camera;
  PlayState& play;
  std::vector<bool> movingWhenPopEntered;
};

TEST_F(CameraWorkTest, MoveHoldsIsMovingForItsWholeDurationThenEntersThePopState) {
  camera.Move(3.6f, -5.f, 1.f);
  EXPECT_TRUE(play.CameraIsMoving);
  world.RunFrames(57, 1.f / 60.f);  // 0.95 s
  EXPECT_TRUE(play.CameraIsMoving);
  EXPECT_TRUE(movingWhenPopEntered.empty());
  world.RunFrames(4, 1.f / 60.f);  // past 1 s
  EXPECT_FALSE(play.CameraIsMoving);
  EXPECT_EQ(movingWhenPopEntered, std::vector<bool>{false}) << "IsMoving is down before the pop state is entered";
  EXPECT_EQ(camera.transform().Position(), (engine::Vector3{3.6f, -5.f, -10.f}));
  world.RunFrames(30, 1.f / 60.f);
  EXPECT_EQ(movingWhenPopEntered.size(), 1u) << "one pop state per move";
}

TEST_F(CameraWorkTest, EveryMoveOfATourEndsWithItsOwnPopState) {
  const engine::Vector2 stops[] = {{0.f, 0.f}, {7.2f, 0.f}, {7.2f, -7.2f}};
  for (const engine::Vector2 stop : stops) {
    camera.Move(stop, 1.f);
    while (play.CameraIsMoving) world.Step(1.f / 60.f);
    EXPECT_EQ(camera.transform().Position(), (engine::Vector3{stop.x, stop.y, -10.f}));
  }
  EXPECT_EQ(movingWhenPopEntered.size(), 3u);
}

TEST_F(CameraWorkTest, SetPositionPlacesAtDepthZeroAtOnceWithoutTouchingIsMoving) {
  camera.SetPosition(7.2f, -3.f);
  EXPECT_EQ(camera.transform().Position(), (engine::Vector3{7.2f, -3.f, 0.f}));
  EXPECT_FALSE(play.CameraIsMoving);
  camera.Move(0.f, 0.f, 1.f);
  camera.SetPosition(1.f, 1.f);
  EXPECT_TRUE(play.CameraIsMoving);
}

TEST_F(CameraWorkTest, MoveWithoutATurnLoopJustEnds) {
  play.ChangeLogicStateToPop = nullptr;
  camera.Move(1.f, 2.f, 0.5f);
  world.RunFrames(40, 1.f / 60.f);
  EXPECT_FALSE(play.CameraIsMoving);
}

TEST_F(CameraWorkTest, CameraGoneMidMoveLeavesNoMoveRunning) {
  // Leaving play during the start tour destroys the camera; the next scene's turn loop and
  // tour wait on the flag, so it must not stay up for a move that can no longer end.
  camera.Move(7.2f, 0.f, 1.f);
  world.RunFrames(10, 1.f / 60.f);
  world.Destroy(&camera.gameObject());
  world.RunFrames(70, 1.f / 60.f);
  EXPECT_FALSE(play.CameraIsMoving);
  EXPECT_TRUE(movingWhenPopEntered.empty()) << "no pop state for a move that did not end";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// When the scene starts the camera is fitted to the screen: a taller screen shows more height
// and keeps the board's width.
TEST(CameraWorkFit, TheStartFitsTheViewToTheScreen) {
  for (const auto& [width, height, size] : {std::tuple{1080, 1920, 6.67f}, std::tuple{1080, 2340, 8.13f}}) {
    engine::World world;
    engine::Screen::SetResolution(width, height);
    engine::GameObject& obj = world.CreateObject("Main Camera");
    auto& camera = obj.AddComponent<engine::Camera>();
    camera.orthographicSize = 1.f;
    obj.AddComponent<CameraWork>();
    world.RunFrames(1, 1.f / 60.f);
    EXPECT_NEAR(camera.orthographicSize, size, 0.006f) << width << " x " << height;
  }
}

}  // namespace
}  // namespace game
