/*
 * Steps a lightning line and the holder of its beam picture through a small world, frame by frame,
 * and checks positions, widths, colours and callbacks. In the line fixture, Start sends the line
 * from one object to another, Step advances the frame number and then the world, and the line's
 * two callbacks note that number on arrival and at the end. The beam fixture keeps its own pointer
 * to the material the holder animates, so the tests read texture offsets straight from it. One
 * test builds its worlds itself, to compare a drawn run with an undrawn one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/dummy_object.h"
#include "effects/effect_scene.h"
#include "effects/lightning_line.h"
#include "effects/line_renderer_manager.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

using testing::kFrame;

// One line from a rainbow at the origin to a target, with what it has told.
class LineScene : public ::testing::Test {
 protected:
  // The references bind in the order the members are declared, so the world has to come before
  // them and obj before the renderers and the line that are added to it.
  LineScene()
      : rainbow(world.CreateObject("Rainbow")),
        target(world.CreateObject("Target")),
        obj(world.CreateObject("Rainbow_LineRenderer")),
        main(obj.AddComponent<engine::LineRenderer>()),
        child(world.CreateObject("Core", &obj.transform()).AddComponent<engine::LineRenderer>()),
        line(obj.AddComponent<LightningLine>()) {
    target.transform().SetPosition({3.f, 4.f, 0.f});
    line.mLineRenderer = &main;
    line.mLineRenderer_Child = &child;
    // The main line is equally wide at both ends, while the child ends at half that width. That
    // lets a test tell a child end that thins by itself from one that copies the main line.
    main.startWidth = main.endWidth = 0.2f;
    child.startWidth = 0.2f;
    child.endWidth = 0.1f;
    // Both callbacks store the current frame number, so a test can check when something was told
    // as well as how often.
    line.SetBossBlock([this] { arrivedAt.push_back(frame); }, [this] { endedAt.push_back(frame); });
  }
  void Start(float moveTime = 0.2f) { line.RendererSetting(rainbow, target, moveTime); }
  // The number goes up before the world steps, so a callback that runs during the first step
  // records 1, not 0.
  void Step() {
    ++frame;
    world.Step(kFrame);
  }
  // Point 0 is the line's start and point 1 its moving end.
  engine::Vector3 Tip() const { return main.GetPosition(1); }

  // Before the world: a line still flying when the world goes tells its end into them.
  int frame = 0;
  std::vector<int> arrivedAt;
  std::vector<int> endedAt;
  engine::World world;
  engine::GameObject& rainbow;
  engine::GameObject& target;
  engine::GameObject& obj;
  engine::LineRenderer& main;
  engine::LineRenderer& child;
  LightningLine& line;
};

TEST_F(LineScene, ItGrowsToItsTargetIn12FramesAndConvertsItThenNotLater) {
  Start();
  EXPECT_EQ(main.GetPosition(0), Tip()) << "it starts with length 0";
  // The first step stays outside the loop because the line waits a frame before growing, and the
  // loop demands growth from each step that does not arrive.
  Step();
  while (arrivedAt.empty() && frame < 60) {
    const float before = Tip().Magnitude();
    Step();
    if (arrivedAt.empty()) {
      EXPECT_GT(Tip().Magnitude(), before) << "growing in frame " << frame;
    }
  }
  // 0.2 s at 60 frames a second: twelve frames of growth after the frame it waits.
  EXPECT_EQ(arrivedAt, std::vector<int>{12});
  EXPECT_EQ(Tip(), (engine::Vector3{3.f, 4.f, 0.f}));
  EXPECT_EQ(child.GetPosition(1), Tip()) << "the child line is drawn with it";
  EXPECT_TRUE(endedAt.empty()) << "the end comes once it has thinned out";
}

// Widths go down by 0.05 a step in single precision: 0.2 takes five steps (four leave a tiny
// width), and the end is told in the frame after the step that reached 0.
TEST_F(LineScene, ItThinsOutByAStepAFrameAndTellsItsEndInTheFrameAfterTheLast) {
  Start();
  while (arrivedAt.empty()) Step();
  // The arrival frame already thins the line once, so widths[0] is the width after the first step,
  // about 0.15. Then come about 0.1 and 0.05, a tiny rest at widths[3] and a value at or below 0
  // at widths[4]. The end is told one frame later, five frames after arrival.
  std::vector<float> widths{main.endWidth};
  while (endedAt.empty() && frame < 60) {
    Step();
    widths.push_back(main.endWidth);
  }
  // This has to be an assertion that stops the test, since the next lines index into both vectors.
  ASSERT_EQ(endedAt.size(), 1u);
  EXPECT_EQ(endedAt[0] - arrivedAt[0], 5);
  EXPECT_GT(widths[3], 0.f) << "after four steps";
  EXPECT_LE(widths[4], 0.f) << "after the fifth";
  EXPECT_EQ(main.startWidth, main.endWidth);
  EXPECT_EQ(child.startWidth, main.endWidth) << "the child's start follows the main line";
  // The child's end starts at 0.1 and takes the same five steps, so it goes below zero, to about
  // -0.15, and is not held at 0.
  EXPECT_NEAR(child.endWidth, 0.1f - 5 * 0.05f, 1e-5f) << "its end thins on its own";
  EXPECT_FALSE(obj.ActiveSelf()) << "and the line is hidden";
}

TEST_F(LineScene, ItFollowsATargetThatMovesWhileItGrows) {
  Start();
  // Six of the roughly twelve frames leave the line partway, so arriving at the new place shows
  // that the target's position is read during the flight and not just at the start.
  for (int i = 0; i < 6; ++i) Step();
  target.transform().SetPosition({-2.f, 1.f, 0.f});
  while (arrivedAt.empty()) Step();
  EXPECT_EQ(Tip(), (engine::Vector3{-2.f, 1.f, 0.f}));
}

TEST_F(LineScene, ItsColoursRunTowardTheStartATenthAFrame) {
  // One step takes 0.1 off both times. Black goes from 0.5 to 0.4, and white from 0.05 to -0.05,
  // which wraps to 0.95. White therefore becomes the second key, and the colour check below makes
  // sure it kept its colour while changing places.
  main.colorGradient.SetKeys({{engine::Color::White(), 0.05f}, {engine::Color::Black(), 0.5f}}, {});
  Start();
  Step();
  const auto& keys = main.colorGradient.ColorKeys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NEAR(keys[0].time, 0.4f, 1e-5f);
  EXPECT_NEAR(keys[1].time, 0.95f, 1e-5f) << "0.05 wraps round to 0.95";
  EXPECT_EQ(keys[1].color.r, 1.f);
}

// In a world that never draws the colours stay where they are; the line grows, arrives, thins
// and ends in the same frames as where it is drawn.
TEST(LightningLine, AWorldThatNeverDrawsKeepsItsColoursAndItsFrames) {
  struct Seen {
    std::vector<int> arrived, ended;
    std::vector<float> keyTimes;
  };
  // Slot 0 holds the drawn run and slot 1 the undrawn one.
  Seen seen[2];
  for (const bool draws : {true, false}) {
    engine::World world;
    world.SetDraws(draws);
    engine::GameObject& rainbow = world.CreateObject("Rainbow");
    engine::GameObject& target = world.CreateObject("Target");
    target.transform().SetPosition({3.f, 4.f, 0.f});
    engine::GameObject& obj = world.CreateObject("Rainbow_LineRenderer");
    auto& main = obj.AddComponent<engine::LineRenderer>();
    main.startWidth = main.endWidth = 0.2f;
    main.colorGradient.SetKeys({{engine::Color::White(), 0.05f}, {engine::Color::Black(), 0.5f}}, {});
    auto& line = obj.AddComponent<LightningLine>();
    // No child renderer is set here, so the line runs with its main one alone.
    line.mLineRenderer = &main;
    Seen& s = seen[draws ? 0 : 1];
    int frame = 0;
    line.SetBossBlock([&] { s.arrived.push_back(frame); }, [&] { s.ended.push_back(frame); });
    line.RendererSetting(rainbow, target, 0.2f);
    // The number goes up after the step here, so the frames count from 0, one lower than in the
    // fixture. That does no harm, as the two runs are compared only with each other. Thirty frames
    // leave room for about twelve of growth and five of thinning.
    for (; frame < 30; ++frame) world.Step(kFrame);
    for (const auto& key : main.colorGradient.ColorKeys()) s.keyTimes.push_back(key.time);
  }
  EXPECT_EQ(seen[0].arrived, seen[1].arrived);
  EXPECT_EQ(seen[0].ended, seen[1].ended);
  // Two empty lists would also be equal, so the sizes show that both runs did arrive and end.
  EXPECT_EQ(seen[0].arrived.size(), 1u);
  EXPECT_EQ(seen[0].ended.size(), 1u);
  EXPECT_NE(seen[0].keyTimes, seen[1].keyTimes) << "drawn, the colours ran";
  EXPECT_EQ(seen[1].keyTimes, (std::vector<float>{0.05f, 0.5f})) << "not drawn, they stayed";
}

TEST_F(LineScene, ALineTakenAwayEarlyTellsItsEndOnceAndNeverArrives) {
  Start();
  for (int i = 0; i < 4; ++i) Step();
  // Four frames are well short of the arrival at twelve. After this the test reads only the two
  // vectors, not the references into the destroyed object, and the second step would show an end
  // told twice.
  world.Destroy(&obj);
  Step();
  Step();
  EXPECT_TRUE(arrivedAt.empty());
  EXPECT_EQ(endedAt.size(), 1u);
}

// The beam holder: it follows its rainbow, shows the rainbow's overlay picture and steps the
// lightning texture through six frames, 0.167 apart, every DelayTime.
class HolderScene : public ::testing::Test {
 protected:
  // The picture sits between two other children, so the clean-up test can see that the first child
  // stays and the later ones go.
  HolderScene() {
    engine::GameObject& obj = world.CreateObject("RainbowAnim");
    world.CreateObject("First", &obj.transform());
    engine::GameObject& picture = world.CreateObject("Block", &obj.transform());
    world.CreateObject("Third", &obj.transform());
    holder = &obj.AddComponent<LineRendererManager>();
    holder->spriteBlock = &picture.AddComponent<engine::SpriteRenderer>();
    material = engine::MaterialLibrary::Of(world).Get("LightningMat");
    holder->LightningMat.push_back(material);
  }
  engine::World world;
  LineRendererManager* holder = nullptr;
  engine::MaterialPtr material;
};

TEST_F(HolderScene, TheTextureStepsThroughSixFramesEveryDelayTime) {
  std::vector<float> offsets;
  std::vector<int> changedAt;
  float last = material->mainTextureOffset.y;
  for (int f = 1; f <= 60; ++f) {
    // Steps of 0.01 s are finer than a normal frame and measure the delay closely: a change every
    // seventh step means 0.07 s.
    world.Step(0.01f);
    if (material->mainTextureOffset.y != last) {
      last = material->mainTextureOffset.y;
      offsets.push_back(last);
      changedAt.push_back(f);
    }
  }
  ASSERT_GE(offsets.size(), 7u);
  // Each change adds 0.167. After 0.835 the sixth change goes back to 0 instead of on to 1.002,
  // and the seventh begins the round again.
  const float expected[] = {0.167f, 0.334f, 0.501f, 0.668f, 0.835f, 0.f, 0.167f};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(offsets[i], expected[i], 1e-4f) << i;
  for (std::size_t i = 1; i < changedAt.size(); ++i) EXPECT_EQ(changedAt[i] - changedAt[i - 1], 7) << "0.07 s apart";
}

TEST_F(HolderScene, ItFollowsItsRainbowWithTheOverlaysPictureAndLetsGo) {
  world.Step(kFrame);
  EXPECT_FALSE(holder->spriteBlock->gameObject().ActiveSelf()) << "hidden until it has a block";
  engine::GameObject& rainbow = world.CreateObject("Rainbow");
  rainbow.transform().SetPosition({1.6f, -0.8f, 0.f});
  auto& overlay = world.CreateObject("RainbowDummy", &rainbow.transform()).AddComponent<engine::SpriteRenderer>();
  overlay.sprite = std::make_shared<engine::Sprite>(engine::Sprite{.name = "COLOR_BOMB_RED_1"});
  // The overlay is a child of the rainbow, and its DummyObject names the renderer that holds the
  // picture.
  overlay.gameObject().AddComponent<DummyObject>().renderer = &overlay;
  holder->SetParentsTransform(&rainbow);
  world.Step(kFrame);
  // This compares pointers: the holder shows the very same sprite object, not one that merely
  // looks alike.
  EXPECT_EQ(holder->spriteBlock->sprite, overlay.sprite);
  EXPECT_TRUE(holder->spriteBlock->gameObject().ActiveSelf());
  EXPECT_EQ(holder->transform().Position(), (engine::Vector3{1.6f, -0.8f, 0.f}));
  rainbow.transform().SetPosition({0.f, 0.f, 0.f});
  world.Step(kFrame);
  EXPECT_EQ(holder->transform().Position(), (engine::Vector3{0.f, 0.f, 0.f}));
  // Passing null lets go of the rainbow. The holder then stays at its last position, which is why
  // the rainbow is moved far off before the check.
  holder->SetParentsTransform(nullptr);
  rainbow.transform().SetPosition({5.f, 5.f, 0.f});
  world.Step(kFrame);
  EXPECT_EQ(holder->transform().Position(), (engine::Vector3{0.f, 0.f, 0.f})) << "it no longer follows";
}

TEST_F(HolderScene, ItsCleanUpKeepsTheFirstChildAndPutsTheTextureBack) {
  // Twenty frames are about a third of a second, some four texture changes. The offset is thus
  // away from 0 and has not yet come round to it at the sixth change.
  for (int i = 0; i < 20; ++i) world.Step(kFrame);
  ASSERT_NE(material->mainTextureOffset.y, 0.f);
  holder->DestroyChild();
  // The offset is back as soon as the call returns, while the children are counted only after
  // another step.
  EXPECT_EQ(material->mainTextureOffset.y, 0.f);
  world.Step(kFrame);
  ASSERT_EQ(holder->transform().ChildCount(), 1);
  EXPECT_EQ(holder->transform().GetChild(0)->gameObject().Name(), "First");
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  // The holder must not be used from here on; the offset is read through the fixture's own
  // material pointer.
  world.Destroy(&holder->gameObject());
  world.Step(kFrame);
  EXPECT_EQ(material->mainTextureOffset.x, 0.f);
  EXPECT_EQ(material->mainTextureOffset.y, 0.f) << "and again when the holder goes";
}

}  // namespace
}  // namespace game
