// FindObjectsOfType through the world's type lists: creation order, base classes, and lists that
// follow components being added, destroyed and deactivated.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

// Round and Square share the base Shape, while Other derives from Component alone, so an Other
// belongs in the Component list but not in the Shape list.
struct Shape : Component {};
struct Round : Shape {};
struct Square : Shape {};
struct Other : Component {};

// Keeps the order in which FindObjectsOfType returns the components, so comparing the result
// checks order as well as membership. An object with two matching components would be named twice.
template <class T>
std::vector<std::string> Names(World& world, bool includeInactive = false) {
  std::vector<std::string> names;
  for (T* c : world.FindObjectsOfType<T>(includeInactive)) names.push_back(c->gameObject().Name());
  return names;
}

using Strings = std::vector<std::string>;

TEST(ComponentIndex, ABaseTypeListsEveryDerivedComponentInCreationOrder) {
  // With askFirst the Shape list is asked for while the world is empty and has to take in
  // components added later; without it the first question comes when they all exist. Both ways
  // must give the same answers.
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
  // Takes away the component alone: b itself lives on and is given a Round further down.
  world.Destroy(&square);
  c.SetActive(false);
  world.Step(1.f / 60.f);
  EXPECT_TRUE(Names<Shape>(world).empty());
  EXPECT_EQ(Names<Shape>(world, true), (Strings{"c"}));
  EXPECT_EQ(world.FindObjectOfType<Square>(), nullptr);

  world.CreateObject("e").AddComponent<Square>();
  c.SetActive(true);
  b.AddComponent<Round>();
  // Order follows the creation of the component, not of its object: b is older than e, but its
  // Round was added last. c is back in the place it had before it was hidden.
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

// Sequences of makes and destructions over several frames, with enough holes in one list for its
// compaction and few in another, checked after every frame against a plain walk of the objects.
TEST(ComponentIndex, ListsWithHolesStayRightThroughCompactions) {
  struct Case {
    const char* name;
    int rounds;
    int made;          // objects made each round, alternately round and square
    int destroyEvery;  // every n-th live object is destroyed each round
  };
  // Live objects after each round: the first case goes 10 - 2 = 8, 18 - 4 = 14, 24 - 5 = 19; the
  // second starts 80 - 40 = 40, 120 - 60 = 60. With destroyEvery 1 each index matches, so nothing
  // is left.
  const Case cases[] = {
      {"few holes, no compaction", 3, 10, 5},
      {"many holes, compacted", 6, 80, 2},
      {"everything destroyed each round", 4, 70, 1},
  };
  for (const Case& c : cases) {
    World world;
    std::vector<GameObject*> live;
    int serial = 0;
    for (int round = 0; round < c.rounds; ++round) {
      for (int i = 0; i < c.made; ++i) {
        GameObject& o = world.CreateObject(std::to_string(serial));
        // serial runs on across the rounds, so names stay unique within a case and the even ones
        // are the Rounds.
        if (serial++ % 2 == 0) {
          o.AddComponent<Round>();
        } else {
          o.AddComponent<Square>();
        }
        live.push_back(&o);
      }
      // Survivors are copied in their old order, so live stays in creation order and can serve as
      // the expected list.
      std::vector<GameObject*> kept;
      for (std::size_t i = 0; i < live.size(); ++i) {
        if (i % static_cast<std::size_t>(c.destroyEvery) == 0) {
          world.Destroy(live[i]);
        } else {
          kept.push_back(live[i]);
        }
      }
      live = kept;
      world.Step(1.f / 60.f);
      Strings shapes, rounds;
      for (GameObject* o : live) {
        shapes.push_back(o->Name());
        if (o->GetComponent<Round>()) rounds.push_back(o->Name());
      }
      EXPECT_EQ(Names<Shape>(world), shapes) << c.name << ", round " << round;
      EXPECT_EQ(Names<Round>(world), rounds) << c.name << ", round " << round;
    }
  }
}

}  // namespace
