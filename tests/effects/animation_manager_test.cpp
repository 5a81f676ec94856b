/*
 * Checks what the effect manager puts on the board and how long the turn loop is held for it. Each
 * show call takes a template by name, places it under a holder, sets its turn and trigger, and for
 * the large effects raises AnimCount. The effect's animation later sends events to its
 * AnimEventListener, which lowers the count, makes bursts, shakes the board or ends the effect.
 * Most tests build an EffectScene from the small set of controllers and templates below, step it
 * at 60 frames a second and read the counter and the placed objects. The order matters: a trigger
 * takes effect in the first frame, not in the call.
 */
#include "effects/animation_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/anim_event_listener.h"
#include "effects/effect_scene.h"
#include "effects/effect_sounds.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/highlight.h"

namespace game {
namespace {

using testing::EffectScene;
using testing::kFrame;
using V = engine::Vector3;

// Needs neither templates nor a pool: adding the component to a bare world is enough for its
// defaults and for GetInstance to find it.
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

// Rockets take their trigger into a state of that name; the counted effects fire EndAnim at
// 0.8 s and go at 1 s; "Quiet" never fires EndAnim.
constexpr std::string_view kEffects = R"({
  "controllers": [
    {"name": "Fly", "parameters": {"NotX": "trigger", "X": "trigger"},
     "states": [{"name": "Ready", "loop": true},
                {"name": "Straight", "length": 0.6, "events": [[0.6, "SetActiveFalse"]]},
                {"name": "Diagonal", "length": 0.6, "events": [[0.6, "SetActiveFalse"]]}],
     "transitions": [{"from": "Ready", "to": "Straight", "trigger": "NotX"},
                     {"from": "Ready", "to": "Diagonal", "trigger": "X"}]},
    {"name": "Counted", "states": [{"name": "Play", "length": 1, "events": [[0.8, "EndAnim"], [1, "SetActiveFalse"]]}]},
    {"name": "Quiet", "states": [{"name": "Play", "length": 1, "events": [[1, "SetActiveFalse"]]}]}
  ],
  "templates": [
    {"name": "RocketH{c}", "each": [{"c": "0"}, {"c": "1"}, {"c": "2"}, {"c": "3"}, {"c": "4"}, {"c": "5"}],
     "animator": "Fly", "sprite": {"order": 2300, "mask": "inside"},
     "components": {"AnimEventListener": {}, "Highlight": {"depth": 0}}},
    {"name": "Bomb_Bomb", "animator": "Counted", "components": {"AnimEventListener": {}}},
    {"name": "Rainbow_Rainbow", "animator": "Counted", "sprite": {"order": 2300, "mask": "inside"},
     "components": {"AnimEventListener": {}, "Highlight": {"depth": 0}}},
    {"name": "Quiet_Bomb", "animator": "Quiet", "components": {"AnimEventListener": {}}},
    {"name": "Booster", "animator": "Counted", "components": {"AnimEventListener": {}}},
    {"name": "BigBombParticle"},
    {"name": "Particle_DoubleRainbow"}
  ]})";

// Lists the templates the pool may hand out. Quiet_Bomb is left out because its own test pools it,
// and Booster because it is made straight from the world as a scene object.
std::vector<std::string> Pooled() {
  std::vector<std::string> names;
  for (int c = 0; c <= 5; ++c) names.push_back("RocketH" + std::to_string(c));
  for (const char* name : {"Bomb_Bomb", "Rainbow_Rainbow", "BigBombParticle", "Particle_DoubleRainbow"}) {
    names.emplace_back(name);
  }
  return names;
}

struct Placed {
  std::string name;
  V at;
  // In degrees: 0 leaves a rocket lying along the row, 90 stands it up, and 45 and 135 are used
  // with the diagonal state.
  float turn;
  std::string state;  // the animator's state after the first frame
};

// What each special and combination places, in the order made: template, local position under
// the holder, turn about the view axis, and the state its trigger starts.
TEST(AnimationManager, TheEffectsOfEverySpecialAndCombination) {
  // The z of 3 differs from 0 on purpose: it shows which rockets keep the depth they were given
  // and which are put at z 0.
  const V at{1.f, 2.f, 3.f};
  // These follow from the cell size of 0.8 by 0.9 passed to the combinations: up is 2 + 0.9 = 2.9,
  // down 2 - 0.9 = 1.1, right 1 + 0.8 = 1.8 and left 1 - 0.8 = 0.2.
  const V up{1.f, 2.9f, 0.f}, down{1.f, 1.1f, 0.f}, right{1.8f, 2.f, 0.f}, left{0.2f, 2.f, 0.f};
  using Show = std::function<void(AnimationManager&)>;
  // The returned functions run after this helper has returned, so they hold the kind and colour by
  // value.
  const auto id = [](EID kind, EColor color) {
    return [=](AnimationManager& m) { m.ShowBomb(kind, color, {1.f, 2.f, 3.f}); };
  };
  const auto combo = [](ECombine c, EColor color) {
    return [=](AnimationManager& m) { m.ShowBomb(c, color, {1.f, 2.f, 3.f}, {0.8f, 0.9f}); };
  };
  const auto straight = [](const char* n, V p, float turn) { return Placed{n, p, turn, "Straight"}; };
  const auto diagonal = [](const char* n, V p, float turn) { return Placed{n, p, turn, "Diagonal"}; };
  struct Case {
    const char* name;
    Show show;
    std::vector<Placed> placed;
    int animCount;
  };
  // The rocket's template number is the colour's own number, RED 0 to ORANGE 5, and a colourless
  // one shares 5 with ORANGE. The list order matters, since the placed objects are compared one by
  // one in the order they were made.
  const Case cases[] = {
      {"HORIZONTAL, colourless: template 5", id(EID::HORIZONTAL, EColor::NONE), {straight("RocketH5", at, 0)}, 0},
      {"VERTICAL", id(EID::VERTICAL, EColor::RED), {straight("RocketH0", at, 90)}, 0},
      {"X", id(EID::X, EColor::GREEN), {diagonal("RocketH2", at, 45), diagonal("RocketH2", at, 135)}, 0},
      {"RHOMBUS: a burst, no rocket", id(EID::RHOMBUS, EColor::BLUE), {}, 0},
      {"FISH: nothing", id(EID::FISH, EColor::BLUE), {}, 0},
      {"CROSS", combo(ECombine::CROSS, EColor::YELLOW), {straight("RocketH1", at, 90), straight("RocketH1", at, 0)}, 0},
      {"ASTERISK",
       combo(ECombine::ASTERISK, EColor::PURPLE),
       {straight("RocketH4", at, 90), straight("RocketH4", at, 0), diagonal("RocketH4", at, 45),
        diagonal("RocketH4", at, 135)},
       0},
      {"X_X",
       combo(ECombine::X_X, EColor::ORANGE),
       {straight("RocketH5", at, 90), straight("RocketH5", at, 0), diagonal("RocketH5", at, 45),
        diagonal("RocketH5", at, 135)},
       0},
      {"BIG_CROSS: the four off the cell at z 0",
       combo(ECombine::BIG_CROSS, EColor::RED),
       {straight("RocketH0", at, 90), straight("RocketH0", at, 0), straight("RocketH0", up, 0),
        straight("RocketH0", down, 0), straight("RocketH0", right, 90), straight("RocketH0", left, 90)},
       0},
      {"BIG_X",
       combo(ECombine::BIG_X, EColor::BLUE),
       {diagonal("RocketH3", at, 45), diagonal("RocketH3", at, 135), diagonal("RocketH3", up, 45),
        diagonal("RocketH3", up, 135), diagonal("RocketH3", down, 45), diagonal("RocketH3", down, 135),
        diagonal("RocketH3", right, 45), diagonal("RocketH3", right, 135), diagonal("RocketH3", left, 45),
        diagonal("RocketH3", left, 135)},
       0},
      {"BIG_RHOMBUS", combo(ECombine::BIG_RHOMBUS, EColor::RED), {{"Bomb_Bomb", at, 0, "Play"}}, 1},
      {"RAINBOW_RAINBOW", combo(ECombine::RAINBOW_RAINBOW, EColor::NONE), {{"Rainbow_Rainbow", at, 0, "Play"}}, 1},
      {"RAINBOW_NORMAL: nothing", combo(ECombine::RAINBOW_NORMAL, EColor::RED), {}, 0},
      {"RAINBOW_RHOMBUS: nothing", combo(ECombine::RAINBOW_RHOMBUS, EColor::RED), {}, 0},
      {"NONE: nothing", combo(ECombine::NONE, EColor::RED), {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps the rockets and the counter of the case before out of the
    // comparison.
    EffectScene scene(kEffects, Pooled());
    c.show(scene.Effects());
    // Read before any frame runs: the raise has to happen inside the show call, or the turn loop
    // could find the counter at 0 and go on before the effect has begun.
    EXPECT_EQ(scene.Anim(), c.animCount);
    // One frame lets the animator take its trigger and leave Ready; it is far shorter than the 0.6
    // s after which a rocket is gone.
    scene.Frames(1);
    const auto placed = scene.Placed();
    // Stops the case on a wrong number of objects, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(placed.size(), c.placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i]->Name(), c.placed[i].name);
      const V p = placed[i]->transform().LocalPosition();
      EXPECT_NEAR(p.x, c.placed[i].at.x, 1e-5f);
      EXPECT_NEAR(p.y, c.placed[i].at.y, 1e-5f);
      EXPECT_NEAR(p.z, c.placed[i].at.z, 1e-5f);
      EXPECT_NEAR(placed[i]->transform().LocalEulerAngles().z, c.placed[i].turn, 1e-4f);
      EXPECT_EQ(placed[i]->GetComponent<engine::Animator>()->CurrentStateName(), c.placed[i].state);
    }
  }
}

// The tutorial lifts a red rocket standing up, and the double rainbow, above its cover.
TEST(AnimationManager, TheTutorialSpotlightsARedVerticalRocketAndTheDoubleRainbow) {
  struct Case {
    const char* name;
    bool tutorial;
    std::function<void(AnimationManager&)> show;
    bool lit;
  };
  const Case cases[] = {
      {"red vertical", true, [](AnimationManager& m) { m.ShowBomb(EID::VERTICAL, EColor::RED, {}); }, true},
      {"yellow vertical", true, [](AnimationManager& m) { m.ShowBomb(EID::VERTICAL, EColor::YELLOW, {}); }, false},
      {"red vertical, no tutorial", false, [](AnimationManager& m) { m.ShowBomb(EID::VERTICAL, EColor::RED, {}); },
       false},
      {"red horizontal", true, [](AnimationManager& m) { m.ShowBomb(EID::HORIZONTAL, EColor::RED, {}); }, false},
      {"double rainbow", true,
       [](AnimationManager& m) {
         m.ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::NONE, {}, {0.8f, 0.8f});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectScene scene(kEffects, Pooled());
    // The manager asks this function whether the tutorial is showing, so the test can switch the
    // answer without building a tutorial.
    scene.Effects().isTutorialShowing = [&] { return c.tutorial; };
    c.show(scene.Effects());
    const auto placed = scene.Placed();
    ASSERT_EQ(placed.size(), 1u);
    const auto* sprite = placed[0]->GetComponent<engine::SpriteRenderer>();
    // Lit means 1000 above the template's order of 2300. No frame has run yet, so the lift must
    // come with the show call itself.
    EXPECT_EQ(sprite->sortingOrder, c.lit ? 3300 : 2300);
    // With the mask left on, a lifted sprite would still be cut off at the mask's edge, so both
    // settings have to change together.
    EXPECT_EQ(sprite->maskInteraction,
              c.lit ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask);
  }
}

// Every raise of AnimCount an effect makes is lowered exactly once, whichever way the effect
// ends, and a lower never takes the counter below zero.
TEST(AnimationManager, ACountedEffectLowersAnimCountExactlyOnceHoweverItEnds) {
  struct Case {
    const char* name;
    // The templates the pool knows in this case; with none of them the effect cannot be made, and
    // its raise must be undone at once.
    std::vector<std::string> pooled;
    std::function<void(EffectScene&, engine::GameObject* effect)> interfere;
    int framesHeld;  // frames until AnimCount is 0 again
  };
  const auto none = [](EffectScene&, engine::GameObject*) {};
  // An animation starts in the frame after it was made, so its EndAnim at 0.8 s comes in the
  // 49th frame.
  const Case cases[] = {
      {"its animation's EndAnim at 0.8 s", Pooled(), none, 49},
      {"destroyed early", Pooled(), [](EffectScene& s, engine::GameObject* e) { s.world.Destroy(e); }, 1},
      {"hidden early", Pooled(), [](EffectScene&, engine::GameObject* e) { e->SetActive(false); }, 0},
      {"no template", {}, none, 0},
      {"a new play starts meanwhile", Pooled(), [](EffectScene& s, engine::GameObject*) { s.Play().Init(); }, 0},
      {"the effects are cleared meanwhile", Pooled(), [](EffectScene& s, engine::GameObject*) { s.Effects().Clear(); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectScene scene(kEffects, c.pooled);
    scene.Effects().ShowBomb(ECombine::BIG_RHOMBUS, EColor::NONE, {}, {0.8f, 0.8f});
    const auto placed = scene.Placed();
    // Without a template nothing was placed, so null is passed on; the function used in that case
    // ignores it.
    c.interfere(scene, placed.empty() ? nullptr : placed[0]);
    int frames = 0;
    // The limit of 600 frames turns a counter that never comes down into a failed check instead of
    // an endless loop.
    while (scene.Anim() != 0 && frames < 600) {
      scene.Frames(1);
      ++frames;
    }
    // Hiding lowers the counter in the call itself, while a destroyed object lets go when the
    // frame removes it, hence 0 frames against 1.
    EXPECT_EQ(frames, c.framesHeld);
    // The effect's end (EndAnim, its removal) comes after the counter is down: nothing lowers
    // it again (a debug build would stop on a lower below zero).
    scene.Frames(90);
    EXPECT_EQ(scene.Anim(), 0);
    // The 90 frames run past the end of the animation at 1 s, so by now an effect that was left to
    // play has also been taken off the board.
    EXPECT_TRUE(scene.Placed().empty());
  }
}

// A hold that waits for EndAnim would never be let go here, and the turn loop would stand still.
// HandCountedEffect therefore looks for the event first, releases the hold at once when it is
// missing, and logs the effect's name.
TEST(AnimationManager, AnEffectWhoseAnimationNeverFiresEndAnimHoldsNothing) {
  EffectScene scene(kEffects, {"Quiet_Bomb"});
  CounterHold hold = CounterHold::Raise(scene.Play().AnimCount);
  // The hold is moved in, so from here on the callee alone decides when the counter goes down.
  HandCountedEffect(scene.pool->GetObjectForType("Quiet_Bomb", false), std::move(hold), "Quiet_Bomb");
  EXPECT_EQ(scene.Anim(), 0);
  EXPECT_TRUE(scene.log.Contains("Quiet_Bomb: its animation never fires EndAnim; the turn loop does not wait for it"));
}

TEST(AnimationManager, ASceneChangeLowersWhatTheEffectsHeld) {
  EffectScene scene(kEffects, Pooled());
  // An empty scene is enough: what counts is that leaving the old one removes its effects.
  scene.world.RegisterScene("Next", [](engine::World&) {});
  scene.Effects().ShowBomb(ECombine::BIG_RHOMBUS, EColor::NONE, {}, {0.8f, 0.8f});
  scene.Effects().ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::NONE, {}, {0.8f, 0.8f});
  EXPECT_EQ(scene.Anim(), 2);
  scene.world.LoadScene("Next");
  // A single frame is far from the 0.8 s of EndAnim, so the drop from 2 to 0 can come from nothing
  // but the scene change.
  scene.Frames(1);
  EXPECT_EQ(scene.Anim(), 0);
}

// A booster's animation stands at the cell, counted from the caller's raise to its EndAnim; it
// is a scene object, only hidden at its end, and shows again for the next use.
TEST(AnimationManager, ABoosterAnimationHoldsTheCallersRaiseUntilItsEnd) {
  EffectScene scene(kEffects);
  using Show = void (AnimationManager::*)(CounterHold, engine::Vector3);
  // The four shows have the same signature, so one loop runs them through a member pointer with
  // the same expectations.
  for (Show show : {&AnimationManager::ShowHammer, &AnimationManager::ShowCross, &AnimationManager::ShowCircle,
                    &AnimationManager::ShowRainbow}) {
    engine::GameObject* booster = scene.world.Instantiate("Booster");
    // A booster waits hidden in the scene; the show has to switch it on.
    booster->SetActive(false);
    AnimationManager& effects = scene.Effects();
    // All four fields point to the same object, so whichever show runs finds it.
    effects.hammerObj = effects.crossObj = effects.circleObj = effects.rainbowObj = booster;
    // The second round proves that the object can be used again: its animation starts over and
    // holds the counter for the full time once more.
    for (int use = 0; use < 2; ++use) {
      (effects.*show)(CounterHold::Raise(scene.Play().AnimCount), {0.8f, -1.6f, 0.f});
      EXPECT_TRUE(booster->ActiveSelf());
      EXPECT_EQ(booster->transform().Position(), (V{0.8f, -1.6f, 0.f}));
      // 0.8 s is 48 frames, and the animation starts one frame after the show, so the counter is
      // still up after 48 and comes down in the 49th.
      scene.Frames(48);
      EXPECT_EQ(scene.Anim(), 1);
      scene.Frames(1);
      EXPECT_EQ(scene.Anim(), 0) << "EndAnim at 0.8 s, from the frame after the show";
      // Together with the 49 before, this makes 69 frames, past the hide event at 1 s.
      scene.Frames(20);
      EXPECT_FALSE(booster->ActiveSelf()) << "hidden, not destroyed";
    }
    scene.world.Destroy(booster);
  }
  // Without the booster's animation in the scene the raise is let go at once.
  scene.Effects().hammerObj.Reset();
  scene.Effects().ShowHammer(CounterHold::Raise(scene.Play().AnimCount), {});
  EXPECT_EQ(scene.Anim(), 0);
}

TEST(AnimationManager, TheBigBurstsStandWhereTheyAreAsked) {
  EffectScene scene(kEffects, Pooled());
  scene.Effects().ShowDoubleRhombus({1.f, -2.f, 0.f});
  scene.Effects().ShowDoubleRainbowPop({-3.f, 4.f, 0.f});
  engine::GameObject& effects = *scene.world.FindObject("Effects");
  // Both bursts are children of the Effects object and come back in the order they were made,
  // which the checks by index rely on.
  const auto made = EffectScene::ActiveChildren(effects);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->Name(), "BigBombParticle");
  EXPECT_EQ(made[0]->transform().Position(), (V{1.f, -2.f, 0.f}));
  EXPECT_EQ(made[1]->Name(), "Particle_DoubleRainbow");
  EXPECT_EQ(made[1]->transform().Position(), (V{-3.f, 4.f, 0.f}));
}

TEST(AnimationManager, ClearPutsBothCountersToZero) {
  EffectScene scene(kEffects, Pooled());
  // The raises are made by hand, without effects behind them, so the zeros below come from Clear
  // itself and not from effects letting go.
  scene.Play().AnimCount.Raise(3);
  scene.Play().RainbowCount.Raise(2);
  scene.Effects().Clear();
  EXPECT_EQ(scene.Anim(), 0);
  EXPECT_EQ(scene.Play().RainbowCount, 0);
}

// The events effect animations send: each big burst is made where the effect stands, and each
// asks for its shake.
TEST(AnimEventListener, TheBurstEventsMakeTheirBurstAndShakeTheBoard) {
  struct Case {
    const char* event;
    const char* burst;  // nullptr: none
    int shakenFrames;   // the shake's time at 60 frames a second, rounded up
    // The furthest the board may move along either axis, in world units.
    float strength;
  };
  const Case cases[] = {{"RocketPop", nullptr, 9, 0.1f},
                        {"BigBombPop", "BigBombParticle", 18, 0.15f},
                        {"BigRainPop", "Particle_DoubleRainbow", 24, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    EffectScene scene(kEffects, Pooled());
    engine::GameObject& effect = scene.world.CreateObject("Effect");
    effect.transform().SetPosition({2.f, 1.f, 0.f});
    // The event is sent by hand, so no animator or timing takes part, and the shake starts from
    // the next frame on.
    effect.AddComponent<AnimEventListener>().OnAnimationEvent({.functionName = c.event});
    if (c.burst) {
      ASSERT_EQ(scene.CountActive(c.burst), 1);
      EXPECT_EQ(scene.world.FindObject(c.burst)->transform().Position(), (V{2.f, 1.f, 0.f}));
    }
    int shaken = 0;
    float largest = 0.f;
    // 60 frames outlast the longest shake of 24, so a shake that runs on too long is counted as
    // well.
    for (int f = 0; f < 60; ++f) {
      scene.Frames(1);
      const V at = scene.shaken->transform().Position();
      // The board rests at the origin, so a frame counts as shaken as soon as either axis is off
      // 0.
      if (at.x != 0.f || at.y != 0.f) ++shaken;
      largest = std::max({largest, std::fabs(at.x), std::fabs(at.y)});
    }
    EXPECT_EQ(shaken, c.shakenFrames);
    EXPECT_LE(largest, c.strength);
    // The upper bound alone would also pass for a board that never moved.
    EXPECT_GT(largest, 0.f);
  }
}

// One call has two outcomes: an object the pool handed out is given back to it and destroyed,
// while one made directly in the world is switched off and kept for its next use.
TEST(AnimEventListener, SetActiveFalseHandsBackWhatThePoolKnowsAndOnlyHidesTheRest) {
  EffectScene scene(kEffects, Pooled());
  engine::GameObject* pooled = scene.pool->GetObjectForType("Bomb_Bomb", false);
  // The handle turns empty once its object is gone, so it can be asked after the frame in which
  // the plain pointer is no longer valid.
  engine::Handle<engine::GameObject> held(pooled);
  pooled->GetComponent<AnimEventListener>()->SetActiveFalse();
  scene.Frames(1);
  EXPECT_FALSE(held) << "destroyed by the pool";
  engine::GameObject& scenic = scene.world.CreateObject("Booster_Hammer");
  scenic.AddComponent<AnimEventListener>().SetActiveFalse();
  scene.Frames(1);
  EXPECT_FALSE(scenic.ActiveSelf());
  // Being inactive is not enough: a pending destroy would remove the object later and leave the
  // scene without it.
  EXPECT_FALSE(scenic.IsDestroyPending());
}

// Counts its starts instead of drawing anything, so the test can tell which child was asked and
// how often.
class Shine : public ShineTarget {
 public:
  void StartShine() override { ++started; }
  int started = 0;
};

TEST(AnimEventListener, ShineItemStartsTheShineOfTheFirstChild) {
  engine::World world;
  engine::GameObject& reward = world.CreateObject("Reward");
  Shine& first = world.CreateObject("First", &reward.transform()).AddComponent<Shine>();
  Shine& second = world.CreateObject("Second", &reward.transform()).AddComponent<Shine>();
  // The listener looks among the children of its own object, so the order in which First and
  // Second were made decides which one shines.
  reward.AddComponent<AnimEventListener>().ShineItem();
  EXPECT_EQ(first.started, 1);
  EXPECT_EQ(second.started, 0);
  world.CreateObject("Alone").AddComponent<AnimEventListener>().ShineItem();  // no child: nothing
}

// The clip is chosen by a plain integer, so the lookup has to bear numbers such as -1; the number
// is printed when a name differs.
TEST(AnimationListener, TheSoundNumbersNameTheirClips) {
  const std::pair<int, std::string_view> table[] = {
      {0, "DailyBonus"}, {13, "BlockDestroy"}, {22, "BombRainbow"},  {24, "ComboMatch"}, {25, ""},
      {26, "Hint"},      {63, "RelicDrop"},    {71, "RouletteClap"}, {72, ""},           {-1, ""}};
  for (const auto& [number, clip] : table) EXPECT_EQ(NumberedSoundName(number), clip) << number;
}

}  // namespace
}  // namespace game
