#include "effects/animation_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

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

}  // namespace
}  // namespace game
