// FindObjectsOfType through the world's type lists: creation order, base classes, and lists that
// follow components being added, destroyed and deactivated.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Square : Shape {};
struct Other : Component {};

template <class T>
std::vector<std::string> Names(World& world, bool includeInactive = false) {
  std::vector<std::string> names;
  for (T* c : world.FindObjectsOfType<T>(includeInactive)) names.push_back(c->gameObject().Name());
  return names;
}

using Strings = std::vector<std::string>;

TEST(ComponentIndex, ABaseTypeListsEveryDerivedComponentInCreationOrder) {
  for (const bool askFirst : {false, true}) {
    World world;
    if (askFirst) {
      EXPECT_TRUE(Names<Shape>(world).empty());  // the list exists before its members
    }
    world.CreateObject("a").AddComponent<Round>();
    world.CreateObject("b").AddComponent<Other>();
    world.CreateObject("c").AddComponent<Square>();
    world.CreateObject("d").AddComponent<Round>();
    EXPECT_EQ(Names<Shape>(world), (Strings{"a", "c", "d"})) << askFirst;
    EXPECT_EQ(Names<Round>(world), (Strings{"a", "d"})) << askFirst;
    EXPECT_EQ(Names<Component>(world), (Strings{"a", "b", "c", "d"})) << askFirst;
    EXPECT_EQ(world.FindObjectOfType<Square>()->gameObject().Name(), "c");
  }
}

TEST(ComponentIndex, ListsFollowDestructionDeactivationAndNewComponents) {
  World world;
  GameObject& a = world.CreateObject("a");
  a.AddComponent<Round>();
  GameObject& b = world.CreateObject("b");
  Square& square = b.AddComponent<Square>();
  GameObject& c = world.CreateObject("c");
  c.AddComponent<Round>();
  EXPECT_EQ(Names<Shape>(world), (Strings{"a", "b", "c"}));

  world.Destroy(&a);
  EXPECT_EQ(Names<Shape>(world), (Strings{"b", "c"}));  // pending: already not found
  world.Destroy(&square);
  c.SetActive(false);
  world.Step(1.f / 60.f);
  EXPECT_TRUE(Names<Shape>(world).empty());
  EXPECT_EQ(Names<Shape>(world, true), (Strings{"c"}));
  EXPECT_EQ(world.FindObjectOfType<Square>(), nullptr);

  world.CreateObject("e").AddComponent<Square>();
  c.SetActive(true);
  b.AddComponent<Round>();
  EXPECT_EQ(Names<Shape>(world), (Strings{"c", "e", "b"}));
  EXPECT_EQ(Names<Round>(world), (Strings{"c", "b"}));
}

TEST(ComponentIndex, AFreedSceneLeavesNoEntries) {
  World world;
  world.RegisterScene("next", [](World& w) { w.CreateObject("new").AddComponent<Round>(); });
  for (int i = 0; i < 100; ++i) world.CreateObject("old").AddComponent<Round>();
  EXPECT_EQ(Names<Round>(world).size(), 100u);
  world.LoadScene("next");
  world.Step(1.f / 60.f);
  EXPECT_EQ(Names<Shape>(world), (Strings{"new"}));
}

}  // namespace
