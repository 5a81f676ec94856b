/*
 * Exercises GetInstance, which looks up the manager component of a given type in the running world
 * and remembers it. The remembered manager is given back while it lives, and after its destruction
 * the next call searches again. No call creates a manager, so a world without one yields null.
 * Tests that destroy a manager or load a scene step the world once before they look.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {
namespace {

// Each manager passes itself as the template argument, so TestManager and OtherManager have
// separate Singleton bases and finding one says nothing about the other.
class TestManager : public Singleton<TestManager> {};
class OtherManager : public Singleton<OtherManager> {};

TEST(Singleton, FindsTheSceneManagerAndKeepsIt) {
  engine::World world;
  auto& first = world.CreateObject("Manager").AddComponent<TestManager>();
  // This call must come before the second manager exists: it fixes which one is remembered.
  EXPECT_EQ(TestManager::GetInstance(), &first);
  world.CreateObject("Second").AddComponent<TestManager>();
  EXPECT_EQ(TestManager::GetInstance(), &first) << "the cached manager is kept while it lives";
  first.gameObject().SetActive(false);
  EXPECT_EQ(TestManager::GetInstance(), &first) << "only a destroyed manager is searched for again";
}

TEST(Singleton, YieldsNothingAndCreatesNothingWhenTheSceneHasNone) {
  engine::World world;
  world.CreateObject("Manager").AddComponent<TestManager>();
  const std::size_t objects = world.ObjectCount();
  EXPECT_EQ(OtherManager::GetInstance(), nullptr);
  EXPECT_EQ(world.ObjectCount(), objects);
}

TEST(Singleton, FindsAgainAfterTheManagerWasDestroyed) {
  engine::World world;
  engine::GameObject& old = world.CreateObject("Old");
  old.AddComponent<TestManager>();
  // The lookup fills the cache, so the null expected after the destruction shows that a remembered
  // manager is dropped, not merely that none was ever found.
  ASSERT_TRUE(TestManager::GetInstance());
  world.Destroy(&old);
  world.Step(1.f / 60.f);
  EXPECT_EQ(TestManager::GetInstance(), nullptr) << "never the destroyed manager";
  auto& next = world.CreateObject("New").AddComponent<TestManager>();
  EXPECT_EQ(TestManager::GetInstance(), &next);
}

TEST(Singleton, SceneWithoutTheManagerYieldsNothingAfterALoad) {
  engine::World world;
  world.RegisterScene("WithManager", [](engine::World& w) { w.CreateObject("M").AddComponent<TestManager>(); });
  world.RegisterScene("Without", [](engine::World& w) { w.CreateObject("Other"); });
  world.LoadScene("WithManager");
  world.Step(1.f / 60.f);
  ASSERT_TRUE(TestManager::GetInstance());
  world.LoadScene("Without");
  world.Step(1.f / 60.f);
  EXPECT_EQ(TestManager::GetInstance(), nullptr);
  world.LoadScene("WithManager");
  world.Step(1.f / 60.f);
  EXPECT_TRUE(TestManager::GetInstance()) << "the next scene's manager is found without registration";
}

}  // namespace
}  // namespace game
