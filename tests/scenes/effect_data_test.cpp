// The shipped effect data (assets/effects/, the particle and mission-picture tables): it reads
// without a problem, it has every template the game asks for, and the designed stages play to
// their end without asking for a template that is not there.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/auto_stage_run.h"
#include "effects/animation_manager.h"
#include "effects/effect_templates.h"
#include "effects/particle_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_state.h"
#include "foundation/pool_template_list.h"
#include "foundation/resource_loader.h"
#include "scenes/designed_stages.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"

namespace game {
namespace {

struct ShippedAssets : ::testing::Test {
  void SetUp() override { engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets"); }
  void TearDown() override { engine::Resources::SetRoot(previous); }
  // Initialised when the fixture is constructed, which is before SetUp replaces the root, so
  // TearDown can put the old one back.
  std::filesystem::path previous = engine::Resources::Root();
  engine::SettingsStore store;
  // Declared after store because it refers to it: members are destroyed in reverse order, so the
  // scope ends while the store still exists.
  engine::SettingsStore::CurrentScope scope{store};
};

TEST_F(ShippedAssets, TheEffectFilesReadWithoutAProblem) {
  engine::LogCapture log;
  engine::World world;
  EXPECT_GT(RegisterEffectTemplates(world), 60);
  EXPECT_GT(world.TemplateNames().size(), 60u) << "every entry read";
  // Any logged line fails the test, with the line itself as the message.
  for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(ShippedAssets, EveryEffectTemplateThePlaySceneAsksForIsThere) {
  engine::LogCapture log;
  engine::World world;
  lumora::RegisterScenes(world);
  // The stage is chosen before the scene loads, and the frames that follow let the scene start
  // before its managers are looked up.
  PlayState::Of(world).StageNumber = 1;
  world.LoadScene(kGameSceneName);
  world.RunFrames(2, 1.f / 60.f);
  // Collects template names from the scene's pool list, the particle tables and the names written
  // out below; a set, since the sources may repeat a name.
  std::set<std::string> wanted;
  for (const char* pool : {"settings/pool_GameScene"}) {
    const auto list = ResourceLoader<PoolTemplateList>::LoadResource(pool);
    ASSERT_TRUE(list.has_value()) << pool;
    wanted.insert(list->_objectPrefabs.begin(), list->_objectPrefabs.end());
  }
  // The tables are read from the manager in the running scene, so the check covers the names it
  // holds after loading.
  const ParticleManager* particles = ParticleManager::GetInstance();
  ASSERT_NE(particles, nullptr);
  EXPECT_GT(particles->particles.size(), 40u) << "every obstacle kind breaks into pieces";
  for (const ParticlePrefab& row : particles->particles) {
    for (const ParticleColorMatrix& colour : row.particleColors)
      wanted.insert(colour.particleObj.begin(), colour.particleObj.end());
  }
  for (const std::string* single : {&particles->hintParticle, &particles->scoreStarParticle,
                                    &particles->activeTimeBombIce, &particles->activeTimeBombLava}) {
    wanted.insert(*single);
  }
  for (const char* scene : {"Booster_Hammer", "Booster_Cross", "Booster_Circle", "Booster_Rainbow", "RewardAdsGetItem",
                            "Particle_RainbowHit"}) {
    wanted.insert(scene);
  }
  // EXPECT rather than ASSERT, so one run reports all the missing names.
  for (const std::string& name : wanted) EXPECT_TRUE(world.HasTemplate(name)) << name;
  const AnimationManager* effects = AnimationManager::GetInstance();
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->hammerObj && effects->crossObj && effects->circleObj && effects->rainbowObj);
  // The capture was opened before the world, so it also holds what was logged while the scene
  // loaded.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("no object template"), std::string::npos) << line;
}

// The stages' own play, start to end, logs no missing template but the result screens, which
// are not in the game yet.
TEST_F(ShippedAssets, TheDesignedStagesPlayWithoutAMissingEffectTemplate) {
  for (const int stage : testing::DesignedStages()) {
    // Adds the stage number to failures inside the loop, which would otherwise look alike for all
    // stages.
    SCOPED_TRACE(stage);
    // A new log and world for each stage, so that messages and state don't carry over to the next.
    engine::LogCapture log;
    engine::World world;
    lumora::RegisterScenes(world);
    // The last argument bounds the run at 36000, so a stage that never finishes shows up as ended
    // being false instead of hanging the test.
    const StageRunResult result = PlayStageAutomatically(world, kGameSceneName, stage, 60 * 60 * 10);
    EXPECT_TRUE(result.ended);
    for (const std::string& line : log.Lines()) {
      // Skips a missing template only if its name starts with Popup_; other missing templates
      // still fail below.
      if (line.find("no object template named 'Popup_") != std::string::npos) continue;
      EXPECT_EQ(line.find("no object template"), std::string::npos) << line;
      EXPECT_EQ(line.find("no animator controller"), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace game
