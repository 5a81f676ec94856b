#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/effect_scene.h"
#include "effects/moving.h"
#include "effects/reward_ads_get_item.h"
#include "effects/score_movement.h"
#include "engine/core/time.h"
#include "engine/render/text_mesh.h"

namespace game {
namespace {

using testing::EffectScene;
using testing::kFrame;
using V = engine::Vector3;

constexpr std::string_view kFlights = R"({"templates": [
  {"name": "ScoreText", "text": {"order": 2400}, "components": {"ScoreMovement": {}}},
  {"name": "RemainMoveParticle", "components": {"Moving": {}}}]})";

TEST(ScoreMovement, TheScoreIsTintedByTheClearedBlocksColour) {
  struct Case {
    EColor color;
    int r, g, b;
  };
  const Case cases[] = {{EColor::RED, 241, 162, 159}, {EColor::YELLOW, 255, 254, 140}, {EColor::GREEN, 234, 254, 143},
                        {EColor::BLUE, 96, 204, 231}, {EColor::PURPLE, 189, 70, 246},  {EColor::ORANGE, 232, 109, 46},
                        {EColor::NONE, 254, 238, 192}};
  for (const Case& c : cases) {
    const engine::Color color = ScoreMovement::ScoreColor(c.color);
    EXPECT_NEAR(color.r * 255.f, static_cast<float>(c.r), 1e-3f) << static_cast<int>(c.color);
    EXPECT_NEAR(color.g * 255.f, static_cast<float>(c.g), 1e-3f);
    EXPECT_NEAR(color.b * 255.f, static_cast<float>(c.b), 1e-3f);
    EXPECT_EQ(color.a, 1.f);
  }
}

// It appears 10 canvas units (0.1) above its cell, rises 1 unit a second and fades by three
// times the step time a step; after 0.5 s of fixed steps it goes back to the pool, and a new
// Setting starts its time again.
TEST(ScoreMovement, ItRisesAndFadesForHalfASecondAndGoes) {
  EffectScene scene(kFlights, {"ScoreText"});
  engine::GameObject* obj = scene.pool->GetObjectForType("ScoreText", true);
  engine::Handle<engine::GameObject> held(obj);
  auto& score = *obj->GetComponent<ScoreMovement>();
  auto& text = *obj->GetComponent<engine::TextMesh>();
  score.Setting({1.6f, -0.8f, 0.f}, EDirection::UP, 50, EColor::BLUE);
  EXPECT_EQ(text.text, "50");
  EXPECT_NEAR(obj->transform().Position().y, -0.7f, 1e-5f);
  const float step = engine::Time::FixedDeltaTime();
  scene.world.Step(step);  // a new object takes its first fixed step in the frame after it starts
  float alpha = 1.f;
  for (int i = 0; i < 10; ++i) {
    scene.world.Step(step);
    alpha += (0.f - alpha) * std::min(1.f, 3.f * step);
  }
  EXPECT_NEAR(text.color.a, alpha, 1e-5f);
  EXPECT_NEAR(obj->transform().Position().y, -0.7f + 10 * step, 1e-4f);
  score.Setting({0.f, 0.f, 0.f}, EDirection::UP, 25, EColor::NONE);  // its time starts again
  for (int i = 0; i < 24; ++i) scene.world.Step(step);
  EXPECT_TRUE(held) << "0.48 s since the second Setting";
  scene.world.Step(step);
  scene.world.Step(step);
  EXPECT_FALSE(held) << "gone after 0.5 s: handed back to the pool";
  EXPECT_FALSE(obj->ActiveSelf());
  EXPECT_EQ(scene.pool->PooledCount("ScoreText"), 1);

  // The next score takes the kept copy and shows as a new one would.
  ASSERT_EQ(scene.pool->GetObjectForType("ScoreText", true), obj);
  score.Setting({1.6f, -0.8f, 0.f}, EDirection::UP, 75, EColor::RED);
  EXPECT_TRUE(obj->ActiveSelf());
  EXPECT_EQ(text.text, "75");
  EXPECT_EQ(text.color.a, 1.f);
  EXPECT_NEAR(obj->transform().Position().y, -0.7f, 1e-5f);
  EXPECT_EQ(scene.pool->PooledCount("ScoreText"), 0);
}

// A world that never draws neither lifts nor fades a score, and hands it back to the pool in the
// same step as one that draws.
TEST(ScoreMovement, AWorldThatNeverDrawsHandsTheScoreBackInTheSameStep) {
  int backAt[2] = {-1, -1};
  for (const bool draws : {true, false}) {
    EffectScene scene(kFlights, {"ScoreText"});
    scene.world.SetDraws(draws);
    engine::GameObject* obj = scene.pool->GetObjectForType("ScoreText", true);
    engine::Handle<engine::GameObject> held(obj);
    obj->GetComponent<ScoreMovement>()->Setting({1.6f, -0.8f, 0.f}, EDirection::UP, 50, EColor::BLUE);
    const auto& text = *obj->GetComponent<engine::TextMesh>();
    for (int step = 1; step <= 60 && held; ++step) {
      scene.world.Step(engine::Time::FixedDeltaTime());
      if (!held) backAt[draws ? 0 : 1] = step;
      if (!draws && held) {
        EXPECT_NEAR(obj->transform().Position().y, -0.7f, 1e-5f) << "step " << step;
        EXPECT_EQ(text.color.a, 1.f);
      }
    }
    EXPECT_EQ(scene.pool->PooledCount("ScoreText"), 1);
  }
  EXPECT_EQ(backAt[0], backAt[1]);
  EXPECT_GT(backAt[0], 20);
}

// 35 points from t = 0 in growing steps (0.004, then 0.0015 more each), the last at 0.9775; the
// path bends to the side the vector from the end to the start turns to, a quarter clockwise.
TEST(RewardAdsGetItem, ThePathIs35PointsOnACurveBentByTheFlightsDirection) {
  engine::World world;
  auto& item = world.CreateObject("RewardAdsGetItem").AddComponent<RewardAdsGetItem>();
  const auto right = item.BuildPath({0.f, 0.4f}, {2.4f, 0.4f});
  ASSERT_EQ(right.size(), 35u);
  EXPECT_EQ(right.front().at.x, 0.f);
  EXPECT_NEAR(right.front().size, 1.7f, 1e-6f);
  const float last = 0.9775f;
  EXPECT_NEAR(right.back().size, (1.f - last) * 1.7f + last * 1.2f, 1e-4f);
  // Flying right, the push is (0, 2.4 * 0.856): the path bows upward; flying left, downward.
  EXPECT_GT(right[17].at.y, 0.4f + 0.5f);
  const auto left = item.BuildPath({0.f, 0.4f}, {-2.4f, 0.4f});
  EXPECT_LT(left[17].at.y, 0.4f - 0.5f);
  // The middle of the quadratic curve lies halfway between the midpoint and the control point.
  const auto straight = item.BuildPath({0.f, 0.f}, {0.f, -2.f});
  const float t = straight[17].at.y / -2.f;
  EXPECT_GT(t, 0.f);
  EXPECT_NEAR(straight[17].at.x, 2.f * (1.f - t) * t * (2.f * 0.856f), 1e-4f) << "pushed to the right going down";
  EXPECT_EQ(RewardAdsGetItem::Lerp(2.f, 4.f, 0.25f), 2.5f);
}

TEST(RewardAdsGetItem, TapsAreOffFromTheStartAndTheLandingIsToldOnce) {
  engine::World world;
  engine::GameObject& obj = world.CreateObject("RewardAdsGetItem");
  obj.SetActive(false);
  auto& item = obj.AddComponent<RewardAdsGetItem>();
  item.scaleCurve = engine::AnimationCurve::Linear(0.f, 0.f, 0.2f, 1.7f);
  item.scaleCurve_End = engine::AnimationCurve::Linear(0.f, 1.2f, 0.1f, 1.f);
  std::vector<bool> taps;
  int landed = 0;
  engine::GameObject* landedOn = nullptr;
  item.setTaps = [&](bool on) { taps.push_back(on); };
  item.land = [&](engine::GameObject* target, EID id) {
    ++landed;
    landedOn = target;
    EXPECT_EQ(id, EID::RHOMBUS);
  };
  engine::GameObject& block = world.CreateObject("Block");
  item.SetProperty(&block, EID::RHOMBUS, EColor::RED);
  item.StartAnim(nullptr, {0.f, 0.4f}, {1.6f, -2.4f}, 0.5f);
  EXPECT_TRUE(obj.ActiveSelf());
  EXPECT_EQ(taps, std::vector<bool>{false}) << "off at once, before the picture has grown in";
  EXPECT_EQ(obj.transform().Position(), (V{0.f, 0.4f, 0.f}));
  int frames = 0;
  while (landed == 0 && frames < 300) {
    world.Step(kFrame);
    ++frames;
  }
  // 0.1 s, 0.2 s growing in, 0.4 s, then a point a frame and 0.1 s landing.
  EXPECT_GE(frames, 6 + 12 + 24 + 35 + 6);
  EXPECT_EQ(landedOn, &block);
  EXPECT_EQ(taps, (std::vector<bool>{false, true}));
  EXPECT_EQ(obj.transform().Position(), (V{1.6f, -2.4f, 0.f}));
  EXPECT_FALSE(obj.ActiveSelf()) << "hidden again for the next reward";
  // A flight cut short gives the taps back, and lands nothing.
  item.StartAnim(nullptr, {0.f, 0.4f}, {1.6f, -2.4f}, 0.5f);
  world.Step(kFrame);
  obj.SetActive(false);
  EXPECT_EQ(taps, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(landed, 1);
}

// The missile eases out of its start and into its end in MoveTime, lands where the end object
// is by then, and runs the arrival action once, a frame later.
TEST(Moving, TheMissileFliesInItsTimeToWhereItsTargetIsNow) {
  EffectScene scene(kFlights, {"RemainMoveParticle"});
  engine::GameObject& from = scene.world.CreateObject("MoveCounter");
  engine::GameObject& to = scene.world.CreateObject("Block");
  from.transform().SetPosition({-2.f, 4.f, 0.f});
  to.transform().SetPosition({1.f, -1.f, 0.f});
  engine::GameObject* missile = scene.pool->GetObjectForType("RemainMoveParticle", false);
  int arrived = 0;
  missile->GetComponent<Moving>()->StartAnim(
      from.transform().Position(), &to, [&] { ++arrived; }, 0.4f);
  EXPECT_EQ(missile->transform().Position(), (V{-2.f, 4.f, 0.f}));
  scene.Frames(1);
  const V early = missile->transform().Position();
  EXPECT_LT(early.x - (-2.f), 3.f / 24.f) << "eases out of the start";
  to.transform().SetPosition({1.8f, -1.f, 0.f});  // the block moves meanwhile
  scene.Frames(23);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(missile->transform().Position(), (V{1.8f, -1.f, 0.f})) << "on the block where it is now";
  scene.Frames(1);
  EXPECT_EQ(arrived, 1);
  scene.Frames(10);
  EXPECT_EQ(arrived, 1);
}

}  // namespace
}  // namespace game
