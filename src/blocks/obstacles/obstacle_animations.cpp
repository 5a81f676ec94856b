/*
 * Registers the state machines that obstacle templates refer to by controller name. Game code sets
 * a parameter, a transition reacts to it, and the behaviours attached to the state then run the
 * matching block code. The lava spread and the colour change return to Idle when their state has
 * played out, while the duck pond's step from Box to Duck has no way back.
 */
#include "blocks/obstacles/obstacle_animations.h"

#include "blocks/obstacles/obstacle_state_behaviours.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_system.h"

namespace game {

using engine::AnimatorCondition;
using engine::AnimatorParameter;

void RegisterObstacleAnimations(engine::World& world) {
  auto& animators = world.GetSystem<engine::AnimatorSystem>();
  engine::AnimatorController obstacle{
      .name = "Obstacle",
      .parameters = {AnimatorParameter::Trigger("Around"), AnimatorParameter::Trigger("Damage"),
                     AnimatorParameter::Trigger("Scale"), AnimatorParameter::Trigger("TimeBomb"),
                     AnimatorParameter::Trigger("Soap"), AnimatorParameter::Int("HP"), AnimatorParameter::Bool("UP"),
                     AnimatorParameter::Bool("DOWN"), AnimatorParameter::Bool("LEFT"),
                     AnimatorParameter::Bool("RIGHT")},
      .states = {{.name = "Idle", .loop = true},
                 {.name = "Spread", .length = kLavaSpreadSeconds, .behaviours = {engine::Behaviour<LavaController>()}}},
  };
  // The four transitions differ only in their bool, so any one side set by SpreadLava starts the
  // same state; LavaController reads the bools again to find the direction.
  for (const char* side : {"UP", "DOWN", "LEFT", "RIGHT"}) {
    obstacle.transitions.push_back({.from = "Idle", .to = "Spread", .conditions = {AnimatorCondition::IsTrue(side)}});
  }
  // Exit time is a share of the state's length, so 1 leaves Spread after the full 0.3 seconds,
  // when the slide has reached its cell.
  obstacle.transitions.push_back({.from = "Spread", .to = "Idle", .hasExitTime = true, .exitTime = 1.f});
  animators.RegisterController(std::move(obstacle));

  // Change carries two behaviours that split the work: BlockAnimationControll prepares the colour
  // change on entry, and ChameleonController finishes it on exit. "Move" drives no transition
  // here, but being declared it passes the HasParameter test and is reset by the former.
  animators.RegisterController({
      .name = "Chameleon",
      .parameters = {AnimatorParameter::Trigger("Chameleon"), AnimatorParameter::Trigger("Move")},
      .states = {{.name = "Idle", .loop = true},
                 {.name = "Change",
                  .length = kChameleonChangeSeconds,
                  .behaviours = {engine::Behaviour<BlockAnimationControll>(),
                                 engine::Behaviour<ChameleonController>()}}},
      .transitions = {{.from = "Idle", .to = "Change", .conditions = {AnimatorCondition::Trigger("Chameleon")}},
                      {.from = "Change", .to = "Idle", .hasExitTime = true, .exitTime = 1.f}},
  });

  // The duck pond: the box while it has two hit points or more, the duck once it is down to its
  // last; each state re-sorts the duck when it starts.
  animators.RegisterController({
      .name = "DuckPond",
      .parameters = {AnimatorParameter::Trigger("Damage"), AnimatorParameter::Int("HP")},
      .states = {{.name = "Box", .loop = true, .behaviours = {engine::Behaviour<DuckController>()}},
                 {.name = "Duck", .loop = true, .behaviours = {engine::Behaviour<DuckController>()}}},
      .transitions = {{.from = "Box", .to = "Duck", .conditions = {AnimatorCondition::Equals("HP", 1)}}},
  });
}

}  // namespace game
