#include "effects/animation_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/play_state.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

TEST(AnimationManager, DropTuningDefaults) {
  engine::World world;
  auto& effects = world.CreateObject("AnimationManager").AddComponent<AnimationManager>();
  EXPECT_EQ(effects.dropStartSpeed, 5.f);
  EXPECT_EQ(effects.dropAcc, 11.f);
  EXPECT_EQ(effects.dropMaxSpeed, 8.f);
  EXPECT_EQ(effects.movingRange, 0.1f);
  EXPECT_EQ(effects.swapSpeed, 0.2f);
  EXPECT_EQ(AnimationManager::GetInstance(), &effects);
}

constexpr float kFrame = 1.f / 60.f;

// An effects manager over a pool that knows the given templates; those in `made` exist.
class EffectScene {
 public:
  explicit EffectScene(std::vector<std::string> made) {
    std::vector<std::string> names;
    for (int c = 0; c <= 5; ++c) names.push_back("RocketH" + std::to_string(c));
    for (const char* name : {"Bomb_Bomb", "Rainbow_Rainbow"}) names.emplace_back(name);
    for (const std::string& name : made) world.RegisterTemplate(name, [](engine::GameObject&) {});
    world.CreateObject("Effects");
    pool = &world.CreateObject("Pool").AddComponent<DynamicObjectPool>();
    PoolTemplateList list;
    list._objectPrefabs = names;
    list._objectParents.assign(names.size(), "Effects");
    list._defaultBufferAmount = 0;
    pool->SetTemplates(list);
    pool->Init();
    effects = &world.CreateObject("Effects Manager").AddComponent<AnimationManager>();
    effects->notShakingObj = &world.CreateObject("NotShaking");
  }
  int Anim() { return PlayState::Of(world).AnimCount; }
  std::vector<engine::GameObject*> Placed() const {
    std::vector<engine::GameObject*> placed;
    engine::Transform& holder = effects->notShakingObj->transform();
    for (int i = 0; i < holder.ChildCount(); ++i) {
      if (holder.GetChild(i)->gameObject().ActiveSelf()) placed.push_back(&holder.GetChild(i)->gameObject());
    }
    return placed;
  }
  engine::LogCapture log;  // an unknown template is logged by the world
  engine::World world;
  DynamicObjectPool* pool = nullptr;
  AnimationManager* effects = nullptr;
};

TEST(AnimationManager, ABigBombOrADoubleRainbowHoldsAnimCountForItsLengthTemplateOrNot) {
  struct Case {
    ECombine combine;
    const char* templateName;
    bool made;
  };
  const Case cases[] = {{ECombine::BIG_RHOMBUS, "Bomb_Bomb", true},
                        {ECombine::BIG_RHOMBUS, "Bomb_Bomb", false},
                        {ECombine::RAINBOW_RAINBOW, "Rainbow_Rainbow", true},
                        {ECombine::RAINBOW_RAINBOW, "Rainbow_Rainbow", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.templateName) + (c.made ? " made" : " missing"));
    EffectScene scene(c.made ? std::vector<std::string>{c.templateName} : std::vector<std::string>{});
    const float length = scene.effects->EffectLength(c.templateName);
    scene.effects->ShowBomb(c.combine, EColor::NONE, {1.f, 2.f, 0.f}, {0.8f, 0.8f});
    EXPECT_EQ(scene.Anim(), 1) << "raised by exactly one";
    ASSERT_EQ(scene.Placed().size(), c.made ? 1u : 0u);
    if (c.made) {
      EXPECT_EQ(scene.Placed()[0]->transform().LocalPosition(), (engine::Vector3{1.f, 2.f, 0.f}));
    }
    const int frames = static_cast<int>(length / kFrame);
    for (int i = 0; i + 1 < frames; ++i) scene.world.Step(kFrame);
    EXPECT_EQ(scene.Anim(), 1) << "still playing";
    scene.world.Step(kFrame);
    scene.world.Step(kFrame);
    EXPECT_EQ(scene.Anim(), 0) << "lowered once its length has passed";
    EXPECT_TRUE(scene.Placed().empty()) << "and its copy is gone";
  }
}

TEST(AnimationManager, AnEffectManagerThatGoesLowersWhatItStillHeld) {
  EffectScene scene({});
  scene.effects->ShowBomb(ECombine::BIG_RHOMBUS, EColor::NONE, {}, {0.8f, 0.8f});
  scene.effects->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::NONE, {}, {0.8f, 0.8f});
  EXPECT_EQ(scene.Anim(), 2);
  scene.world.Destroy(&scene.effects->gameObject());
  scene.world.Step(kFrame);
  EXPECT_EQ(scene.Anim(), 0);
}

TEST(AnimationManager, RocketsByKindAndCombination) {
  using V = engine::Vector3;
  const V at{1.f, 2.f, 3.f};
  struct Case {
    const char* name;
    std::function<void(AnimationManager&)> show;
    std::vector<std::pair<V, float>> rockets;  // position and turn, in the order made
  };
  const auto id = [](EID kind) {
    return [=](AnimationManager& m) { m.ShowBomb(kind, EColor::NONE, {1.f, 2.f, 3.f}); };
  };
  const auto combo = [](ECombine c) {
    return [=](AnimationManager& m) { m.ShowBomb(c, EColor::NONE, {1.f, 2.f, 3.f}, {0.8f, 0.9f}); };
  };
  const Case cases[] = {
      {"HORIZONTAL", id(EID::HORIZONTAL), {{at, 0.f}}},
      {"VERTICAL", id(EID::VERTICAL), {{at, 90.f}}},
      {"X", id(EID::X), {{at, 45.f}, {at, 135.f}}},
      {"RHOMBUS: a burst, no rocket", id(EID::RHOMBUS), {}},
      {"CROSS", combo(ECombine::CROSS), {{at, 90.f}, {at, 0.f}}},
      {"ASTERISK", combo(ECombine::ASTERISK), {{at, 90.f}, {at, 0.f}, {at, 45.f}, {at, 135.f}}},
      {"BIG_CROSS",
       combo(ECombine::BIG_CROSS),
       {{at, 90.f},
        {at, 0.f},
        {{1.f, 2.9f, 0.f}, 0.f},
        {{1.f, 1.1f, 0.f}, 0.f},
        {{1.8f, 2.f, 0.f}, 90.f},
        {{0.2f, 2.f, 0.f}, 90.f}}},
      {"RAINBOW_NORMAL: nothing", combo(ECombine::RAINBOW_NORMAL), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectScene scene({"RocketH5"});  // colourless rockets use the template of colour 5
    c.show(*scene.effects);
    const auto placed = scene.Placed();
    ASSERT_EQ(placed.size(), c.rockets.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i]->Name(), "RocketH5");
      const V p = placed[i]->transform().LocalPosition();
      EXPECT_NEAR(p.x, c.rockets[i].first.x, 1e-5f);
      EXPECT_NEAR(p.y, c.rockets[i].first.y, 1e-5f);
      EXPECT_NEAR(p.z, c.rockets[i].first.z, 1e-5f);
      EXPECT_NEAR(placed[i]->transform().LocalEulerAngles().z, c.rockets[i].second, 1e-4f);
    }
    EXPECT_EQ(scene.Anim(), 0) << "rockets are not counted";
  }
}

TEST(AnimationManager, EffectLengthsComeFromTheSettingsAndABadEntryKeepsTheBuiltInOne) {
  testing::TempAssets assets;
  assets.Write("settings/effect_lengths",
               R"({"effects": [{"name": "Bomb_Bomb", "seconds": 0.5}, {"name": "Rainbow_Rainbow", "seconds": -1}]})");
  engine::LogCapture log;
  engine::World world;
  auto& effects = world.CreateObject("Effects Manager").AddComponent<AnimationManager>();
  EXPECT_TRUE(effects.LoadEffectLengths("settings/effect_lengths"));
  EXPECT_EQ(effects.EffectLength("Bomb_Bomb"), 0.5f);
  EXPECT_EQ(effects.EffectLength("Rainbow_Rainbow"), 1.f);
  EXPECT_TRUE(log.Contains("settings/effect_lengths: effects[1].seconds: is not 0 to 60; the entry is skipped"));
  EXPECT_FALSE(effects.LoadEffectLengths("settings/none_such"));
  EXPECT_TRUE(log.Contains("settings/none_such: missing; every counted effect holds the turn loop for 1 s"));
}

}  // namespace
}  // namespace game
