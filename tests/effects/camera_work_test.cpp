#include "effects/camera_work.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "effects/camera_shake.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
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

// The camera stands at the z it moves at (a place at z 0 would put it in the board's plane).
TEST_F(CameraWorkTest, SetPositionPlacesAtOnceAtTheMovesDepthWithoutTouchingIsMoving) {
  camera.SetPosition(7.2f, -3.f);
  EXPECT_EQ(camera.transform().Position(), (engine::Vector3{7.2f, -3.f, -10.f}));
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

namespace game {
namespace {

// Portrait and landscape windows: the board window stays whole, so a wide window shows the
// reference height and a narrow one as much more height as keeps the board's width.
TEST(CameraWorkFit, PortraitAndLandscapeWindowsAndAResizeKeepTheBoardInView) {
  engine::World world;
  engine::Screen::SetResolution(1920, 1080);
  engine::GameObject& obj = world.CreateObject("Main Camera");
  auto& camera = obj.AddComponent<engine::Camera>();
  obj.AddComponent<CameraWork>();
  world.RunFrames(1, 1.f / 60.f);
  EXPECT_NEAR(camera.orthographicSize, 6.67f, 0.006f) << "landscape";
  engine::Screen::SetResolution(540, 1400);
  world.RunFrames(1, 1.f / 60.f);
  EXPECT_NEAR(camera.orthographicSize, 6.6667f * 0.5625f / (540.f / 1400.f), 0.006f) << "resized to a tall window";
}

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() : shake(world.CreateObject("Effects").AddComponent<CameraShake>()) {
    shaken.transform().SetPosition({1.f, -2.f, 0.f});
    shake.SetObject(&shaken);
  }
  // The offset from rest at the end of each frame until it is back at rest.
  std::vector<engine::Vector2> Offsets() {
    std::vector<engine::Vector2> offsets;
    for (int f = 0; f < 120; ++f) {
      world.Step(1.f / 60.f);
      const engine::Vector2 at = shaken.transform().Position().xy() - engine::Vector2{1.f, -2.f};
      if (at.x == 0.f && at.y == 0.f && f > 0) break;
      offsets.push_back(at);
    }
    return offsets;
  }
  engine::World world;
  engine::GameObject& shaken = world.CreateObject("Board");
  CameraShake& shake;
};

TEST_F(CameraShakeTest, AShakeFadesByATenthAFrameForItsTimeAndEndsAtRest) {
  shake.Shaking(0.3f, 0.15f);
  const std::vector<engine::Vector2> offsets = Offsets();
  ASSERT_EQ(offsets.size(), 18u) << "0.3 s of frames of 1/60 s";
  float strength = 0.15f;
  for (const engine::Vector2& at : offsets) {
    EXPECT_LE(std::fabs(at.x), strength + 1e-6f);
    EXPECT_LE(std::fabs(at.y), strength + 1e-6f);
    strength *= 0.9f;
  }
  EXPECT_EQ(shaken.transform().Position(), (engine::Vector3{1.f, -2.f, 0.f}));
}

TEST_F(CameraShakeTest, ANewShakeReplacesTheRunningOne) {
  shake.Shaking(0.3f, 0.15f);
  shake.Shaking(0.15f, 0.1f);
  const std::vector<engine::Vector2> offsets = Offsets();
  EXPECT_EQ(offsets.size(), 9u);
  EXPECT_NEAR(shake._strong, 0.1f * std::pow(0.9f, 9.f), 1e-6f) << "from 0.1, not the larger one before";
}

TEST_F(CameraShakeTest, ItsOffsetsLeaveTheGamesSeededDrawsAlone) {
  engine::Random::InitState(42);
  const float expected = engine::Random::Value();
  engine::Random::InitState(42);
  shake.Shaking(0.5f, 0.2f);
  Offsets();
  EXPECT_EQ(engine::Random::Value(), expected);
}

TEST(CameraShake, WithNothingToShakeARequestIsDropped) {
  engine::World world;
  auto& shake = world.CreateObject("Effects").AddComponent<CameraShake>();
  shake.Shaking(0.3f, 0.15f);
  world.RunFrames(30, 1.f / 60.f);  // no object: nothing moves, nothing breaks
  engine::GameObject& late = world.CreateObject("Board");
  shake.SetObject(&late);
  shake.Shaking(0.1f, 0.1f);
  world.RunFrames(1, 1.f / 60.f);
  EXPECT_NE(late.transform().Position(), (engine::Vector3{0.f, 0.f, 0.f}));
  shake.SetTime(0.2f);
  shake.SetTime(0.1f);
  shake.SetStrong(0.5f);
  EXPECT_EQ(shake._time, 0.2f) << "raised only";
  EXPECT_EQ(shake._strong, 0.5f);
}

TEST(UI_CameraMovning, TheInterfaceCameraStandsWhereTheMainOneStandsAndShowsAsMuch) {
  engine::World world;
  engine::GameObject& main = world.CreateObject("Main Camera");
  main.transform().SetPosition({3.f, -4.f, -10.f});
  main.AddComponent<engine::Camera>().orthographicSize = 8.13f;
  engine::GameObject& ui = world.CreateObject("UI Camera");
  auto& uiCamera = ui.AddComponent<engine::Camera>();
  ui.AddComponent<UI_CameraMovning>()._MainCamera_Transform = &main;
  world.RunFrames(1, 1.f / 60.f);
  EXPECT_EQ(ui.transform().Position(), (engine::Vector3{3.f, -4.f, -10.f}));
  EXPECT_EQ(uiCamera.orthographicSize, 8.13f);
}

}  // namespace
}  // namespace game
