/*
 * Runs small components in a bare world and checks what they leave behind after a number of
 * frames. Lifetime tests hold engine::Handle objects, which turn false once their object is
 * destroyed, so nothing dead has to be touched. Time passes only through Step and RunFrames, which
 * makes each delay a sum of frame lengths. The frame-rate label is driven both directly through
 * Refresh and through the world's own frames.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/auto_destroy.h"
#include "foundation/dont_destroy.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/sorting_layer_exposer.h"
#include "foundation/text_frame.h"

namespace game {
namespace {

using engine::GameObject;

// With the bounds the wrong way round there is no range to draw from, so the delay becomes
// minTime: 2 seconds here, not 1 or something between.
TEST(AutoDestroy, WaitsMinTimeWhenItExceedsMaxTime) {
  engine::World world;
  GameObject& effect = world.CreateObject("Effect");
  auto& timer = effect.AddComponent<AutoDestroy>();
  timer.minTime = 2.f;
  timer.maxTime = 1.f;
  const engine::Handle<GameObject> handle(&effect);
  world.Step(0.1f);  // starts
  EXPECT_EQ(timer.destroyTime, 2.f);
  world.RunFrames(18, 0.1f);  // 1.9 s
  EXPECT_TRUE(handle);
  world.RunFrames(2, 0.1f);  // 2.1 s
  EXPECT_FALSE(handle);
}

TEST(AutoDestroy, DrawsTheDelayBetweenMinAndMax) {
  // A fixed seed makes the twenty draws the same in each run, so a failure can be repeated.
  engine::Random::InitState(3);
  for (int i = 0; i < 20; ++i) {
    engine::World world;
    auto& timer = world.CreateObject("Effect").AddComponent<AutoDestroy>();
    world.Step(0.01f);
    EXPECT_GE(timer.destroyTime, 0.f);
    EXPECT_LE(timer.destroyTime, 1.f);
  }
}

// The burst is made once through a pool that has its template and once directly by the world. Both
// must end in destruction; an object handed back to the pool for reuse would keep its handle true
// and raise PooledCount.
TEST(AutoDestroy, DestroysWithOrWithoutAPoolTemplateAndNeverKeeps) {
  for (const bool poolKnowsIt : {true, false}) {
    engine::World world;
    world.RegisterTemplate("Burst", [](GameObject& o) {
      auto& timer = o.AddComponent<AutoDestroy>();
      // Equal bounds take the chance out of the delay: it is 0.5 s, and the seven frames below
      // last 0.7 s.
      timer.minTime = timer.maxTime = 0.5f;
    });
    auto& pool = world.CreateObject("Pool").AddComponent<DynamicObjectPool>();
    PoolTemplateList list;
    if (poolKnowsIt) {
      // The two lists run in parallel: the template at an index goes with the parent object named
      // at the same index.
      list._objectPrefabs = {"Burst"};
      list._objectParents = {"Pool"};
    }
    pool.SetTemplates(list);
    GameObject* burst = poolKnowsIt ? pool.GetObjectForType("Burst", true) : world.Instantiate("Burst");
    const engine::Handle<GameObject> handle(burst);
    world.RunFrames(7, 0.1f);
    EXPECT_FALSE(handle) << (poolKnowsIt ? "through the pool" : "by itself");
    EXPECT_EQ(pool.PooledCount("Burst"), 0);
  }
}

TEST(DontDestroy, ObjectSurvivesASceneLoad) {
  engine::World world;
  world.RegisterScene("Next", [](engine::World&) {});
  GameObject& keeper = world.CreateObject("Keeper");
  keeper.AddComponent<DontDestroy>();
  const engine::Handle<GameObject> kept(&keeper);
  // This object lacks the component and is the control: it must vanish, or the survival of the
  // first would prove nothing.
  const engine::Handle<GameObject> other(&world.CreateObject("Other"));
  world.Step(1.f / 60.f);
  world.LoadScene("Next");
  world.Step(1.f / 60.f);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(other);
}

TEST(SortingLayerExposer, AppliesLayerAndOrderToTheRendererAndOnEveryOrderChange) {
  engine::World world;
  GameObject& label = world.CreateObject("TimeBombText");
  auto& renderer = label.AddComponent<engine::SpriteRenderer>();
  // The object is switched off while the exposer is added and filled in, so that activation finds
  // the final layer and order instead of the defaults.
  label.SetActive(false);
  auto& exposer = label.AddComponent<SortingLayerExposer>();
  exposer.SortingLayerName = "Board";
  exposer.SortingOrder = 250;
  label.SetActive(true);
  EXPECT_EQ(renderer.sortingLayerName, "Board");
  EXPECT_EQ(renderer.sortingOrder, 250);
  exposer.SetSortingOrder(1250);
  EXPECT_EQ(renderer.sortingOrder, 1250);
  EXPECT_EQ(exposer.SortingOrder, 1250);
}

// A frame-rate label bound to its text widget.
struct FrameLabel {
  // The world owns the object and its components; frame and text only point into it and are valid
  // as long as this struct lives.
  engine::World world;
  TextFrame* frame = nullptr;
  engine::Text* text = nullptr;
  FrameLabel() {
    GameObject& object = world.CreateObject("Fps");
    text = &object.AddComponent<engine::Text>();
    frame = &object.AddComponent<TextFrame>();
    frame->_frameText = text;
  }
};

TEST(TextFrame, ShowsWholeFramesPerSecondInTheColourOfItsBand) {
  const engine::Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  struct Case {
    float frameTime;
    const char* text;
    engine::Color color;
  };
  // The rate is cut down to a whole number, not rounded: 29.9 shows as 29 and stays red. The bands
  // are red below 30, yellow from 30, blue from 40 and green from 50, and the cases sit on both
  // sides of each border.
  const Case cases[] = {
      {1.f / 29.f, "29", red},    {1.f / 30.f, "30", yellow}, {1.f / 29.9f, "29", red},
      {1.f / 39.f, "39", yellow}, {1.f / 40.f, "40", blue},   {1.f / 49.f, "49", blue},
      {1.f / 50.f, "50", green},  {1.f / 60.f, "60", green},  {0.5f, "2", red},
  };
  for (const Case& c : cases) {
    FrameLabel label;
    label.frame->Refresh(c.frameTime);
    EXPECT_EQ(label.text->text, c.text) << c.frameTime;
    EXPECT_EQ(label.text->color, c.color) << c.frameTime;
    EXPECT_EQ(label.frame->_nowFrame, std::stoi(c.text));
  }
}

// The rate is one divided by the frame time, so zero or a negative length gives no usable number.
// Such a frame must keep both the text and _nowFrame at the last good value, here 45.
TEST(TextFrame, AFrameOfNoLengthLeavesTheLabelAsItWas) {
  FrameLabel label;
  label.frame->Refresh(1.f / 45.f);
  for (const float frameTime : {0.f, -0.01f}) {
    label.frame->Refresh(frameTime);
    EXPECT_EQ(label.text->text, "45");
    EXPECT_EQ(label.frame->_nowFrame, 45);
  }
}

TEST(TextFrame, RefreshesTenTimesASecond) {
  FrameLabel label;
  label.world.Step(1.f / 60.f);
  // The first frame already fills the label; the tenth of a second is waited for only between
  // refreshes. The later 25 is 1 / 0.04, the rate of the frames since.
  EXPECT_EQ(label.text->text, "60");
  label.world.RunFrames(2, 0.04f);  // 0.08 s: not yet
  EXPECT_EQ(label.text->text, "60");
  label.world.Step(0.04f);  // 0.12 s
  EXPECT_EQ(label.text->text, "25");
}

}  // namespace
}  // namespace game
