/*
 * Checks how a collected mission item gets its picture and flies from the board to its goal. The
 * table tests look sprites up by kind and index, in rows set by hand or loaded from settings. The
 * flight tests take an item from the pool and start it with a hold on the play state's counter and
 * a landing callback. Animation events then drive it: one begins the movement, one reports the
 * landing and one hides the item. Landing has to call back once and release the hold, also when
 * the item is destroyed on its way or the world never draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/animation_listener.h"
#include "effects/effect_scene.h"
#include "effects/mission_collect_container.h"
#include "effects/mission_item_rooting.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

using testing::EffectScene;

// Makes a sprite with nothing but a name and does not add it to the library. Each call gives a new
// object, so the tests compare names, not pointers.
engine::SpritePtr Named(const std::string& name) {
  return std::make_shared<engine::Sprite>(engine::Sprite{.name = name});
}

TEST(MissionCollectContainer, TheFirstRowOfTheKindWithEnoughSpritesGivesTheOne) {
  engine::World world;
  auto& table = world.CreateObject("MissionCollectContainer").AddComponent<MissionCollectContainer>();
  // Two rows share kind 2. Index 1 fits the first row, which has two sprites, and index 3 only
  // fits the second. Index 5 is one past the end of the longer row, so it gives null, as do a
  // negative index and a kind without a row.
  table.missionSprites = {{"two", 2, {Named("a0"), Named("a1")}},
                          {"five", 2, {Named("b0"), Named("b1"), Named("b2"), Named("b3"), Named("b4")}},
                          {"other", 7, {Named("c0")}}};
  EXPECT_EQ(table.GetSpriteOrNull(2, 1)->name, "a1");
  EXPECT_EQ(table.GetSpriteOrNull(2, 3)->name, "b3") << "the first row has too few and is passed over";
  EXPECT_EQ(table.GetSpriteOrNull(2, 5), nullptr);
  EXPECT_EQ(table.GetSpriteOrNull(2, -1), nullptr);
  EXPECT_EQ(table.GetSpriteOrNull(9, 0), nullptr);
}

TEST(MissionCollectContainer, TheTableComesFromTheSettingsAndABadRowIsLeftOut) {
  testing::TempAssets assets;
  engine::SpriteLibrary::Add(engine::Sprite{.name = "Mission_GOLD"});
  // The first row is good but names one picture that does not exist. The second has an unknown
  // kind, and the third has a number where a name belongs; either mistake drops the whole row.
  assets.Write("settings/mission_sprites", R"({"missionSprites": [
      {"name": "gold", "ID": "GOLD", "values": ["Mission_GOLD", "No_Such_Sprite"]},
      {"name": "bad", "ID": "GOLDEN", "values": []},
      {"name": "bad value", "ID": "GOLD", "values": [3]}]})");
  // The capture has to exist before the table loads, or the messages about the skipped rows would
  // be missed.
  engine::LogCapture log;
  engine::World world;
  auto& table = world.CreateObject("MissionCollectContainer").AddComponent<MissionCollectContainer>();
  EXPECT_TRUE(table.LoadTable("settings/mission_sprites"));
  ASSERT_EQ(table.missionSprites.size(), 1u);
  EXPECT_EQ(table.GetSpriteOrNull(static_cast<int>(EID::GOLD), 0)->name, "Mission_GOLD");
  // The missing picture keeps its place in the row, so the indexes of the others do not shift.
  EXPECT_EQ(table.GetSpriteOrNull(static_cast<int>(EID::GOLD), 1), nullptr) << "a missing picture: none";
  EXPECT_TRUE(log.Contains("no sprite \"No_Such_Sprite\"; that item flies without a picture"));
  EXPECT_TRUE(log.Contains("missionSprites[1].ID: is no block kind; the entry is skipped"));
  EXPECT_TRUE(log.Contains("missionSprites[2].values[0]: is 3, expected a text; the entry is skipped"));
}

TEST(MissionCollectContainer, APictureTheLibraryMakesIsAskedForWhenTheItemFirstFlies) {
  std::vector<std::string> asked;
  // The fallback notes each name it is asked for, which shows when the table turns to the library
  // and how often.
  engine::SpriteLibrary::SetFallback([&](std::string_view name) -> engine::SpritePtr {
    asked.emplace_back(name);
    return Named(std::string(name));
  });
  testing::TempAssets assets;
  assets.Write("settings/mission_sprites", R"({"missionSprites": [
      {"name": "box", "ID": "BOX", "values": ["Mission_Made_0", "Mission_Made_1"]}]})");
  engine::World world;
  auto& table = world.CreateObject("MissionCollectContainer").AddComponent<MissionCollectContainer>();
  ASSERT_TRUE(table.LoadTable("settings/mission_sprites"));
  EXPECT_TRUE(asked.empty());
  // Loading asked for nothing. The first lookup asks for this one picture and the second reuses
  // it, so the name is noted once, and Mission_Made_0 is not asked for at all.
  EXPECT_EQ(table.GetSpriteOrNull(static_cast<int>(EID::BOX), 1)->name, "Mission_Made_1");
  EXPECT_EQ(table.GetSpriteOrNull(static_cast<int>(EID::BOX), 1)->name, "Mission_Made_1");
  EXPECT_EQ(asked, std::vector<std::string>{"Mission_Made_1"});
  // The fallback belongs to the library, not to this test, and it refers to the local list, so it
  // is taken out before that list goes.
  engine::SpriteLibrary::SetFallback(nullptr);
}

TEST(MissionItemRooting, AnItemsFlightTimeAndTriggerFollowItsKind) {
  struct Case {
    int kind;
    float asked;
    float time;
    const char* trigger;
  };
  // Kind 0 flies for at least 1 s: 0.5 is raised to 1, while 1.5 stays. The other kinds here keep
  // the time they ask for. Kind 2 has a trigger of its own, and kind 7 shares the one of kind 1.
  const Case cases[] = {{0, 0.5f, 1.f, "Normal"},
                        {0, 1.5f, 1.5f, "Normal"},
                        {1, 0.5f, 0.5f, "Oscillate"},
                        {2, 0.5f, 0.5f, "Picture"},
                        {7, 0.8f, 0.8f, "Oscillate"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MissionItemRooting::FlightTime(c.kind, c.asked), c.time) << c.kind;
    EXPECT_STREQ(MissionItemRooting::Trigger(c.kind), c.trigger);
  }
}

// A trigger takes the item from Ready to Appear, whose event at 0.1 s starts the movement. Flying
// loops until End leads to Land, which reports the landing at its start and hides the item 0.1 s
// later. Land cannot be entered from itself, so a second End does not replay the landing.
constexpr std::string_view kItem = R"({
  "controllers": [{"name": "Item", "parameters": {"Normal": "trigger", "Oscillate": "trigger", "Picture": "trigger", "End": "trigger"},
    "states": [{"name": "Ready", "loop": true},
               {"name": "Appear", "length": 0.1, "events": [[0.1, "MovingStart"]]},
               {"name": "Flying", "loop": true},
               {"name": "Land", "length": 0.1, "events": [[0, "MovingEnd"], [0.1, "SetActiveFalse"]]}],
    "transitions": [{"from": "Ready", "to": "Appear", "trigger": "Normal"},
                    {"from": "Ready", "to": "Appear", "trigger": "Oscillate"},
                    {"from": "Ready", "to": "Appear", "trigger": "Picture"},
                    {"from": "Appear", "to": "Flying", "exitTime": 1},
                    {"from": "Any State", "to": "Land", "trigger": "End", "canTransitionToSelf": false}]}],
  "templates": [{"name": "MissionItemRootingOb", "animator": "Item", "sprite": {"layer": "AboveInterface"},
                 "components": {"AnimEventListener": {}, "AnimationListener": {}, "MissionItemRooting": {}}}]})";

// One item flying from the board to its goal, with its landings counted.
class ItemFlight : public ::testing::Test {
 protected:
  ItemFlight() : scene(kItem, {"MissionItemRootingOb"}) {
    obj = scene.pool->GetObjectForType("MissionItemRootingOb", false);
    item = obj->GetComponent<MissionItemRooting>();
  }
  // Starts the item for slot 2, the number the callback must hand back. The hold raises the
  // collect count at once and travels with the item, which lowers the count by letting go of it.
  void Start(engine::Vector2 from, engine::Vector2 to, int kind = 0, float time = 1.5f) {
    item->StartAnim(Named("NORMAL_RED_1"), from, to, 2, kind, true, time,
                    CounterHold::Raise(scene.Play().CollectAnimCount), [this](int slot) { landed.push_back(slot); });
  }
  // Before the scene: an item still flying when the scene goes lands into it.
  std::vector<int> landed;
  EffectScene scene;
  engine::GameObject* obj = nullptr;
  MissionItemRooting* item = nullptr;
};

TEST_F(ItemFlight, ItShootsOutSidewaysTowardItsGoalAndDipsBeforeRising) {
  struct Case {
    engine::Vector2 from, to;
    float out, in;
  };
  // The two cases mirror each other. In the first the goal lies to the left: x leaves at -6,
  // toward the goal, but arrives with slope 2, so the item swings a little past -1 and comes back
  // to it.
  const Case cases[] = {{{2.f, -3.f}, {-1.f, 5.f}, -6.f, 2.f}, {{-2.f, -3.f}, {1.f, 5.f}, 6.f, -2.f}};
  for (const Case& c : cases) {
    Start(c.from, c.to);
    // Called directly in place of the animation event, so the curves can be read without stepping
    // any frames.
    item->MovingStart();
    const auto& x = item->_ItemRootingPosition_X.Keys();
    const auto& y = item->_ItemRootingPosition_Y.Keys();
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0].outTangent, c.out);
    EXPECT_EQ(x[1].inTangent, c.in);
    EXPECT_EQ(x[1].time, 1.5f);
    EXPECT_EQ(x[1].value, c.to.x);
    ASSERT_EQ(y.size(), 3u);
    // The dip comes a quarter of the way through, at 0.375 s. Its height is -3 + (-3 - 5) * 0.15 =
    // -4.2, below the start although the goal is above.
    EXPECT_EQ(y[1].time, 1.5f * 0.25f);
    EXPECT_NEAR(y[1].value, -3.f + (-3.f - 5.f) * 0.15f, 1e-5f) << "away from the goal by 15 % of the height";
    EXPECT_EQ(y[2].value, 5.f);
    for (const auto& k : y) EXPECT_EQ(k.inTangent + k.outTangent, 0.f);
  }
}

TEST_F(ItemFlight, ItLandsOnItsGoalOnceAndLowersTheCountItHeld) {
  Start({2.f, -3.f}, {-1.f, 5.f}, 0, 0.5f);  // a "Normal" flight takes at least 1 s
  EXPECT_EQ(scene.Play().CollectAnimCount, 1);
  EXPECT_EQ(obj->transform().Position(), (engine::Vector3{2.f, -3.f, 0.f}));
  int frames = 0;
  // The frame limit keeps an item that never lands from hanging the test.
  while (landed.empty() && frames < 300) {
    scene.Frames(1);
    ++frames;
  }
  EXPECT_EQ(landed, std::vector<int>{2});
  EXPECT_EQ(scene.Play().CollectAnimCount, 0);
  EXPECT_GE(frames, 60 + 6) << "its appearing, then a flight of 1 s";
  // The three spare frames allow for the changes from one animation state to the next.
  EXPECT_LE(frames, 60 + 6 + 3);
  EXPECT_EQ(obj->transform().Position(), (engine::Vector3{-1.f, 5.f, 0.f}));
  // Twenty frames outlast the 0.1 s landing animation, so the item has hidden itself, and a second
  // landing or a count lowered twice would show.
  scene.Frames(20);
  EXPECT_EQ(landed.size(), 1u);
  EXPECT_EQ(scene.Play().CollectAnimCount, 0);
  EXPECT_EQ(scene.CountActive("MissionItemRootingOb"), 0) << "it removes itself";
}

TEST_F(ItemFlight, AnItemTakenAwayBeforeItLandsLandsAtOnce) {
  Start({0.f, 0.f}, {0.f, 5.f});
  // Six frames of appearing and about fourteen of a 1.5 s flight leave the item in the air.
  scene.Frames(20);
  // Destroying the item has to run the callback and release the hold, or the count would stay
  // raised for an item that no longer exists.
  scene.world.Destroy(obj);
  scene.Frames(1);
  EXPECT_EQ(landed, std::vector<int>{2});
  EXPECT_EQ(scene.Play().CollectAnimCount, 0);
}

// A world that never draws does not move the item on its way, but lands it on its goal in the same
// frame and lets it go in the same frame, for each kind of flight.
TEST(MissionItemRooting, AWorldThatNeverDrawsLandsItsItemsInTheSameFrames) {
  // A value of -1 means not yet. The defaulted comparison covers both frames and the landing
  // position.
  struct Seen {
    int landedAt = -1;
    int goneAt = -1;
    engine::Vector3 landedOn;
    bool operator==(const Seen&) const = default;
  };
  for (const int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    Seen seen[2];
    for (const bool draws : {true, false}) {
      std::vector<int> landed;
      EffectScene scene(kItem, {"MissionItemRootingOb"});
      scene.world.SetDraws(draws);
      // The landing list is declared before the scene, so it still exists if an item lands while
      // the scene is being torn down.
      engine::GameObject* obj = scene.pool->GetObjectForType("MissionItemRootingOb", false);
      // The 0.7 s asked for becomes 1 s for kind 0 and stays 0.7 s for kinds 1 and 2, so the runs
      // cover both rules for the flight time.
      obj->GetComponent<MissionItemRooting>()->StartAnim(Named("NORMAL_RED_1"), {2.f, -3.f}, {-1.f, 5.f}, 2, kind, true,
                                                         0.7f, CounterHold::Raise(scene.Play().CollectAnimCount),
                                                         [&](int slot) { landed.push_back(slot); });
      Seen& s = seen[draws ? 0 : 1];
      for (int frame = 1; frame <= 200 && s.goneAt < 0; ++frame) {
        scene.Frames(1);
        // The position is taken in the landing frame itself, while the item is still active.
        if (s.landedAt < 0 && !landed.empty()) {
          s.landedAt = frame;
          s.landedOn = obj->transform().Position();
        }
        if (scene.CountActive("MissionItemRootingOb") == 0) s.goneAt = frame;
      }
      EXPECT_EQ(landed, std::vector<int>{2});
    }
    EXPECT_EQ(seen[0], seen[1]);
    // Two runs that never landed would compare equal at -1, so these checks make sure that both
    // events happened, and in the right order.
    EXPECT_GT(seen[0].landedAt, 0);
    EXPECT_GT(seen[0].goneAt, seen[0].landedAt);
    EXPECT_EQ(seen[0].landedOn, (engine::Vector3{-1.f, 5.f, 0.f}));
  }
}

// The landing's sound goes through the item's listener; an item set up without one still lands.
TEST_F(ItemFlight, AnItemWithoutItsSoundListenerStillLands) {
  // The listener is cleared before the start, so the whole flight runs without it.
  item->_listener.Reset();
  Start({0.f, 0.f}, {0.f, 5.f}, 2, 0.3f);
  // Kind 2 keeps its 0.3 s, so with 0.1 s of appearing the landing is due after about 24 frames,
  // well within 60.
  scene.Frames(60);
  EXPECT_EQ(landed, std::vector<int>{2});
}

}  // namespace
}  // namespace game
