/*
 * Exercises DynamicObjectPool in a small world with five templates and three parent objects. A
 * template list is set first, and Init then fills each template's list of kept copies.
 * GetObjectForType hands out the oldest kept copy or makes a new one, and PoolObject finds the
 * template by the object's name and keeps or destroys the copy. Templates and parents are created
 * before the list is set, because parents are looked up at that moment. Destruction takes effect
 * in a world step, so tests step before they check it.
 */
#include "foundation/dynamic_object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

using engine::GameObject;

// Stands for whatever state a pooled block carries between uses.
class Marker : public engine::Component {
 public:
  int uses = 0;
};

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    for (const char* name : {"Block", "Tile", "Arrow", "Score", "Spark"}) {
      world.RegisterTemplate(name, [](GameObject& o) {
        o.AddComponent<Marker>();
        o.transform().SetLocalScale({2.f, 2.f, 2.f});  // copies always get scale one
      });
    }
    for (const char* name : {"BlockRoot", "TileRoot", "EffectRoot"}) world.CreateObject(name);
    pool = &world.CreateObject("Pool").AddComponent<DynamicObjectPool>();
  }

  // Sets the list without making any copies; a test that wants the lists filled calls Init
  // afterwards. With no amounts given, each template would get defaultAmount.
  void Use(std::vector<std::string> names, std::vector<std::string> parents, std::vector<int> amounts = {},
           int defaultAmount = 3) {
    PoolTemplateList list;
    list._objectPrefabs = std::move(names);
    list._objectParents = std::move(parents);
    list._amountToBuffer = std::move(amounts);
    list._defaultBufferAmount = defaultAmount;
    pool->SetTemplates(list);
  }

  // Counts in the scene rather than in the pool's lists, so copies placed under the wrong parent
  // show up.
  int Children(const char* parent) { return world.FindObject(parent)->transform().ChildCount(); }

  engine::World world;
  DynamicObjectPool* pool = nullptr;
};

TEST_F(PoolTest, InitBuffersPerTemplateWithTheDefaultBeyondTheCountList) {
  Use({"Block", "Tile", "Arrow", "Score", "Spark"}, {"BlockRoot", "TileRoot", "EffectRoot", "EffectRoot", "EffectRoot"},
      {4, 0}, 3);
  pool->Init();
  struct Case {
    const char* name;
    int kept;
  };
  // The count list covers Block and Tile, and its 0 is a real count, not a gap to fill. The other
  // three take the default 3, which puts 3 x 3 = 9 copies under EffectRoot.
  const Case cases[] = {{"Block", 4}, {"Tile", 0}, {"Arrow", 3}, {"Score", 3}, {"Spark", 3}};
  for (const Case& c : cases) EXPECT_EQ(pool->PooledCount(c.name), c.kept) << c.name;
  EXPECT_EQ(Children("BlockRoot"), 4);
  EXPECT_EQ(Children("EffectRoot"), 9);
  const GameObject& copy = world.FindObject("BlockRoot")->transform().GetChild(0)->gameObject();
  // The plain template name matters, since a copy is returned to the pool by its name.
  EXPECT_EQ(copy.Name(), "Block");
  EXPECT_FALSE(copy.ActiveSelf());
  EXPECT_EQ(copy.transform().LocalScale(), engine::Vector3::One());
}

TEST_F(PoolTest, KeptCopiesComeBackOldestFirstAndOnlyToReuseRequests) {
  Use({"Block"}, {"BlockRoot"}, {0});
  pool->Init();
  GameObject* a = pool->GetObjectForType("Block", true);
  GameObject* b = pool->GetObjectForType("Block", true);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "an empty list makes a new copy";
  EXPECT_EQ(pool->PooledCount("Block"), 0) << "requests do not grow the list";
  ASSERT_TRUE(pool->PoolObject(a, true));
  ASSERT_TRUE(pool->PoolObject(b, true));
  EXPECT_FALSE(a->ActiveSelf());

  GameObject* fresh = pool->GetObjectForType("Block", false);
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  EXPECT_EQ(pool->PooledCount("Block"), 2) << "a request without reuse leaves kept copies alone";

  // Returned as a, then b, and handed out in the same order.
  EXPECT_EQ(pool->GetObjectForType("Block", true), a);
  EXPECT_EQ(pool->GetObjectForType("Block", true), b);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(pool->PooledCount("Block"), 0);
}

TEST_F(PoolTest, ReturnWithoutKeepDestroysAndNeverFeedsTheList) {
  Use({"Spark"}, {"EffectRoot"}, {2});
  pool->Init();
  GameObject* spark = pool->GetObjectForType("Spark", false);
  // A handle can be tested after the object is gone, which the raw pointer cannot.
  const engine::Handle<GameObject> handle(spark);
  ASSERT_TRUE(pool->PoolObject(spark, false));
  EXPECT_EQ(pool->PooledCount("Spark"), 2);
  world.Step(1.f / 60.f);
  EXPECT_FALSE(handle) << "destroyed at the end of the frame";
  // Buffered copies wait for a reuse request that never comes: every request makes a new one.
  EXPECT_NE(pool->GetObjectForType("Spark", false), nullptr);
  EXPECT_EQ(pool->PooledCount("Spark"), 2);
}

TEST_F(PoolTest, ReusedCopyIsNotResetButHandlesToItReadEmpty) {
  Use({"Block"}, {"BlockRoot"}, {0});
  GameObject* block = pool->GetObjectForType("Block", true);
  // Changes the component state, position, scale and parent, to see which of them the pool puts
  // back. Just the position returns to zero, so whoever reuses a copy has to set the others.
  block->GetComponent<Marker>()->uses = 7;
  block->transform().SetLocalPosition({3.f, 4.f, 0.f});
  block->transform().SetLocalScale({0.5f, 0.5f, 1.f});
  GameObject& elsewhere = world.CreateObject("Elsewhere");
  block->transform().SetParent(&elsewhere.transform(), false);
  const engine::Handle<GameObject> formerUser(block);
  const engine::Handle<Marker> formerComponent(block->GetComponent<Marker>());

  ASSERT_TRUE(pool->PoolObject(block, true));
  EXPECT_FALSE(formerUser) << "the last user's handles read empty once the object is kept";
  EXPECT_FALSE(formerComponent);
  EXPECT_EQ(block->transform().LocalPosition(), engine::Vector3::Zero());

  GameObject* again = pool->GetObjectForType("Block", true);
  ASSERT_EQ(again, block);
  EXPECT_EQ(again->transform().Parent(), &elsewhere.transform()) << "keeps the parent it had when returned";
  EXPECT_EQ(again->GetComponent<Marker>()->uses, 7) << "keeps its components' state";
  EXPECT_EQ(again->transform().LocalScale(), (engine::Vector3{0.5f, 0.5f, 1.f}));
  // The old handle stays empty although the same object is in use again, whereas a handle made now
  // works. A former user thus cannot reach the block through its old handle.
  EXPECT_FALSE(formerUser);
  EXPECT_TRUE(engine::Handle<GameObject>(again));
}

TEST_F(PoolTest, ReturningTheSameObjectTwiceKeepsItOnce) {
  Use({"Block"}, {"BlockRoot"}, {0});
  GameObject* block = pool->GetObjectForType("Block", true);
  pool->PoolObject(block, true);
  pool->PoolObject(block, true);
  // Listed twice, the block would be handed to two callers at once; the last request below must
  // therefore get a different object.
  EXPECT_EQ(pool->PooledCount("Block"), 1);
  EXPECT_EQ(pool->GetObjectForType("Block", true), block);
  EXPECT_NE(pool->GetObjectForType("Block", true), block);
}

TEST_F(PoolTest, UnknownOrRenamedObjectsAreRefusedAndLeftAlone) {
  Use({"Block"}, {"BlockRoot"}, {0});
  const std::size_t objects = world.ObjectCount();
  EXPECT_EQ(pool->GetObjectForType("block", true), nullptr) << "names match exactly";
  EXPECT_EQ(pool->GetObjectForType("Missing", false), nullptr);
  EXPECT_EQ(world.ObjectCount(), objects);

  GameObject* block = pool->GetObjectForType("Block", true);
  // With its name changed, the object matches no template, so the pool refuses it whether it is to
  // be kept or destroyed.
  block->SetName("Block (used)");
  const engine::Handle<GameObject> handle(block);
  EXPECT_FALSE(pool->PoolObject(block, true));
  EXPECT_FALSE(pool->PoolObject(block, false));
  // A destruction that was wrongly requested would take effect in this step.
  world.Step(1.f / 60.f);
  EXPECT_TRUE(handle) << "not destroyed";
  EXPECT_TRUE(block->ActiveSelf()) << "not deactivated";
}

TEST_F(PoolTest, TemplateNamedTwiceServesFromTheFirst) {
  Use({"Block", "Block"}, {"BlockRoot", "TileRoot"}, {1, 2});
  pool->Init();
  // 1 + 2 = 3: the second template still makes its two copies under its own parent, but the name
  // leads to the first one's list.
  EXPECT_EQ(pool->PooledCount("Block"), 3) << "the second template's copies are kept in the first one's list";
  EXPECT_EQ(Children("TileRoot"), 2);
  // Uses up the three kept copies, so that the next request has to make one and shows which
  // template serves it.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(pool->GetObjectForType("Block", true));
  GameObject* made = pool->GetObjectForType("Block", true);
  EXPECT_EQ(made->transform().Parent(), &world.FindObject("BlockRoot")->transform());
}

TEST_F(PoolTest, ANewTemplateListReplacesTheNamesOfTheLast) {
  Use({"Block", "Tile"}, {"BlockRoot", "TileRoot"}, {0, 0});
  // Tile moves from the second place to the first. A name still tied to its old place would lead
  // to Arrow's entry and put the copy under TileRoot.
  Use({"Tile", "Arrow"}, {"EffectRoot", "TileRoot"}, {0, 0});
  EXPECT_EQ(pool->GetObjectForType("Block", false), nullptr) << "no longer a template of the pool";
  GameObject* tile = pool->GetObjectForType("Tile", false);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->transform().Parent(), &world.FindObject("EffectRoot")->transform()) << "found at its new place";
  GameObject* arrow = pool->GetObjectForType("Arrow", false);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(pool->PoolObject(arrow, true));
  EXPECT_EQ(pool->PooledCount("Arrow"), 1);
}

TEST_F(PoolTest, NewCopiesGoUnderTheTemplatesParentAtScaleOne) {
  Use({"Tile"}, {"TileRoot"});
  // Moves the parent off the origin; at zero, world and local placement would be equal and the
  // last check could not tell them apart.
  world.FindObject("TileRoot")->transform().SetLocalPosition({1.f, 2.f, 0.f});
  GameObject* tile = pool->GetObjectForType("Tile", false);
  EXPECT_EQ(tile->Name(), "Tile");
  EXPECT_EQ(tile->transform().Parent(), &world.FindObject("TileRoot")->transform());
  EXPECT_EQ(tile->transform().LocalScale(), engine::Vector3::One());
  EXPECT_EQ(tile->transform().Position(), engine::Vector3::Zero()) << "keeps its world placement";
}

TEST_F(PoolTest, KeptCopyDestroyedMeanwhileIsPassedOver) {
  Use({"Block"}, {"BlockRoot"}, {1});
  pool->Init();
  world.Destroy(world.FindObject("BlockRoot"));  // takes the kept copy with it
  world.Step(1.f / 60.f);
  EXPECT_EQ(pool->PooledCount("Block"), 0);
  // The template's parent is gone as well, so the new copy must also turn out active without it.
  GameObject* block = pool->GetObjectForType("Block", true);
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->ActiveInHierarchy());
}

TEST_F(PoolTest, MissingParentIsLoggedAndCopiesGoToTheSceneRoot) {
  // Opened before Use, because the missing parent is reported when the list is set, not when a
  // copy is made.
  engine::LogCapture log;
  Use({"Score"}, {"NoSuchCanvas"});
  EXPECT_TRUE(log.Contains("no object \"NoSuchCanvas\" to hold copies of \"Score\""));
  GameObject* score = pool->GetObjectForType("Score", true);
  ASSERT_TRUE(score);
  EXPECT_EQ(score->transform().Parent(), nullptr);
}

TEST_F(PoolTest, TemplateListsComeFromSettings) {
  testing::TempAssets assets;
  // One count for two templates: Block gets 2, and Arrow falls back to the default of 1.
  assets.Write("settings/pool_Test",
               R"({"_objectPrefabs": ["Block", "Arrow"], "_objectParents": ["BlockRoot", "EffectRoot"],
                   "_amountToBuffer": [2], "_defaultBufferAmount": 1})");
  ASSERT_TRUE(pool->LoadTemplates("settings/pool_Test"));
  pool->Init();
  EXPECT_EQ(pool->PooledCount("Block"), 2);
  EXPECT_EQ(pool->PooledCount("Arrow"), 1);

  struct Case {
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"_objectPrefabs": ["Block"], "_objectParents": [], "_amountToBuffer": [], "_defaultBufferAmount": 3})",
       "settings/pool_Bad: _objectParents: 0 parents for 1 templates"},
      {R"({"_objectPrefabs": [3], "_objectParents": ["X"], "_amountToBuffer": [], "_defaultBufferAmount": 3})",
       "settings/pool_Bad: _objectPrefabs[0] = 3: expected a text"},
      {R"({"_objectPrefabs": ["Block"], "_objectParents": ["X"], "_amountToBuffer": [-1], "_defaultBufferAmount": 3})",
       "settings/pool_Bad: _amountToBuffer[0] = -1"},
      {R"({"_objectPrefabs": ["Block"], "_objectParents": ["X"], "_amountToBuffer": []})",
       "settings/pool_Bad: _defaultBufferAmount: missing"},
  };
  for (const Case& c : cases) {
    assets.Write("settings/pool_Bad", c.text);
    engine::LogCapture log;
    EXPECT_FALSE(pool->LoadTemplates("settings/pool_Bad")) << c.text;
    EXPECT_TRUE(log.Contains(c.logged)) << c.text;
    EXPECT_TRUE(log.Contains("the pool knows no template")) << c.text;
    // Block was known from the good list loaded above, so a null here shows that a refused file
    // also drops the earlier templates.
    EXPECT_EQ(pool->GetObjectForType("Block", false), nullptr);
  }
}

}  // namespace
}  // namespace game
