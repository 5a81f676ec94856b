/*
 * Runs an animator past the end of a state and checks what the behaviour attached to that state
 * does to the effect object or its parent. Effect builds the small world both tests use; stepping
 * it for more than 0.5 s leaves "Play" and triggers the behaviour. The first test covers an effect
 * under a holder, the second an effect with no parent.
 */
#include "foundation/state_exit_behaviours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {
namespace {

using engine::GameObject;

// An effect object under a holder, playing "Play" for 0.5 s and then "Done", with the given
// behaviour on "Play".
struct Effect {
  engine::World world;
  GameObject* holder = nullptr;
  GameObject* effect = nullptr;
  explicit Effect(engine::BehaviourFactory behaviour) {
    // Exit time 1 is the full length of "Play", so the move to "Done" comes after 0.5 s with no
    // parameter to set.
    world.GetSystem<engine::AnimatorSystem>().RegisterController(engine::AnimatorController{
        .name = "Effect",
        .states = {{.name = "Play", .length = 0.5f, .behaviours = {std::move(behaviour)}},
                   {.name = "Done", .loop = true}},
        .transitions = {{.from = "Play", .to = "Done", .hasExitTime = true, .exitTime = 1.f}},
    });
    holder = &world.CreateObject("Holder");
    effect = &world.CreateObject("Effect", &holder->transform());
    effect->AddComponent<engine::Animator>("Effect");
  }
};

TEST(StateExitBehaviours, EachTidiesUpItsObjectWhenTheStateIsLeft) {
  struct Case {
    const char* name;
    engine::BehaviourFactory behaviour;
    bool holderAlive, holderActive, effectActive;
  };
  // Switching the holder off leaves the effect's own flag on, hence effectActive is true in those
  // rows. For DestroyParent the last two values are not compared.
  const Case cases[] = {
      {"DestroyParent", engine::Behaviour<DestroyParent>(), false, false, false},
      {"SetActiveParent", engine::Behaviour<SetActiveParent>(), true, false, true},
      {"SetActivePerrent", engine::Behaviour<SetActivePerrent>(), true, false, true},
      {"SubPartActive", engine::Behaviour<SubPartActive>(), true, true, false},
  };
  for (const Case& c : cases) {
    Effect e(c.behaviour);
    // The handle turns false once the holder is destroyed, whereas the raw pointer in e.holder
    // would dangle; it is tested before that pointer is used again.
    const engine::Handle<GameObject> holder(e.holder);
    e.world.RunFrames(20, 1.f / 60.f);  // 0.33 s: still playing
    EXPECT_TRUE(e.holder->ActiveSelf()) << c.name;
    EXPECT_TRUE(e.effect->ActiveSelf()) << c.name;
    e.world.RunFrames(20, 1.f / 60.f);  // 0.67 s: the state was left
    EXPECT_EQ(static_cast<bool>(holder), c.holderAlive) << c.name;
    if (!holder) continue;
    EXPECT_EQ(e.holder->ActiveSelf(), c.holderActive) << c.name;
    EXPECT_EQ(e.effect->ActiveSelf(), c.effectActive) << c.name;
  }
}

TEST(StateExitBehaviours, AnObjectWithoutParentIsLeftAlone) {
  for (engine::BehaviourFactory behaviour :
       {engine::Behaviour<DestroyParent>(), engine::Behaviour<SetActiveParent>()}) {
    Effect e(behaviour);
    // Detached before the first frame, so the behaviour finds no parent when "Play" ends.
    e.effect->transform().SetParent(nullptr);
    const engine::Handle<GameObject> effect(e.effect);
    e.world.RunFrames(40, 1.f / 60.f);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(e.effect->ActiveSelf());
  }
}

}  // namespace
}  // namespace game
