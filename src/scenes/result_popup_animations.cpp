/*
 * Builds the animator controllers of the result popups as plain data and registers them with the
 * AnimatorSystem. States run on the configured times; triggers move a controller on, and events
 * placed on a state's timeline report back by name when a moment is reached. Trigger and event
 * names are plain strings, so a renamed one must be changed at the other end as well. The small
 * state builders at the top are shared by the controllers below them.
 */
#include "scenes/result_popup_animations.h"

#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_system.h"
#include "engine/core/world.h"
#include "scenes/animation_parts.h"
#include "screens/mission_clear_popup.h"
#include "screens/star_chest_popup.h"

namespace game {
namespace {

using anim::Appear;
using anim::At;
using anim::AtEnd;
using anim::Disappear;
using anim::OnTrigger;
using anim::Track;
using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorParameter;
using engine::AnimatorState;
using engine::StateEvent;

// Nothing to see: scaled to nothing, which also takes no press.
AnimatorState Hidden(std::string name) {
  // The curve is flat at 0 and loops, so the state keeps holding the scale down for as long as it
  // lasts.
  return {.name = std::move(name),
          .length = 1.f,
          .loop = true,
          .tracks = {Track(AnimatedProperty::LocalScale, AnimationCurve::Linear(0.f, 0.f, 1.f, 0.f))}};
}

// From nothing past full size and back, ending on an event when one is named.
AnimatorState PopIn(std::string name, float seconds, std::string endEvent = {}) {
  // The peak of 1.2 comes at 70% of the time: for 0.35 seconds the scale reaches 1.2 at about
  // 0.245 and settles to 1 at 0.35. Keys are fractions of the length, so the shape survives
  // retiming.
  AnimatorState state{.name = std::move(name),
                      .length = seconds,
                      .tracks = {Track(AnimatedProperty::LocalScale,
                                       AnimationCurve({{0.f, 0.f}, {seconds * 0.7f, 1.2f}, {seconds, 1.f}}))}};
  if (!endEvent.empty()) state.events.push_back(At(seconds, std::move(endEvent)));
  return state;
}

// Has no tracks and so animates nothing itself; it only gives a finished animation a state to rest
// in.
AnimatorState Shown(std::string name = "Shown") {
  return {.name = std::move(name), .length = 1.f, .loop = true};
}

// Hidden until the trigger, then popped in and left standing.
AnimatorController PopOnTrigger(std::string_view name, const std::vector<std::string>& triggers, float seconds,
                                std::string endEvent = {}) {
  // A trigger's name serves as parameter, state and transition target at once. With "Left" and
  // "Right" this gives four states, Idle, Shown, Left and Right, and both ways end in the same
  // Shown. Nothing leads out of Shown, so the pop plays once.
  AnimatorController c{.name = std::string(name), .states = {Hidden("Idle"), Shown()}};
  for (const std::string& trigger : triggers) {
    c.parameters.push_back(AnimatorParameter::Trigger(trigger));
    // The end event is copied, not moved, because the next trigger's state needs it too.
    c.states.push_back(PopIn(trigger, seconds, endEvent));
    c.transitions.push_back(OnTrigger("Idle", trigger, trigger));
    c.transitions.push_back(AtEnd(trigger, "Shown"));
  }
  return c;
}

// The overlay pops in with its sounds; at the end of its lead-in the ceremony starts (the end
// bonus with it), and "End" takes it away once the clear result stands.
AnimatorController CongratulationClear(const PopupTimings& t) {
  const float lead = t.clearCeremonyLead;
  // No transition leads into Open, so the controller relies on starting there. With a lead of 1.2
  // seconds the events fall at 0, 0.48 and 1.2.
  return {.name = std::string(kCongratulationClearController),
          .parameters = {AnimatorParameter::Trigger("End")},
          .states = {{.name = "Open",
                      .length = lead,
                      .events = {At(0.f, "OnSfxFirePlay"), At(lead * 0.4f, "OnBraboPlay"), At(lead, "StartCeremony")},
                      .tracks = Appear(std::min(t.popupOpen, lead))},
                     {.name = "Ceremony",
                      .length = 1.2f,
                      .loop = true,
                      .tracks = {Track(AnimatedProperty::LocalScale,
                                       AnimationCurve({{0.f, 1.f}, {0.6f, 1.04f}, {1.2f, 1.f}}))}},
                     {.name = "End",
                      .length = t.clearOverlayEnd,
                      .events = {At(t.clearOverlayEnd, "DestroyPopup")},
                      .tracks = Disappear(t.clearOverlayEnd)}},
          .transitions = {AtEnd("Open", "Ceremony"), OnTrigger(std::string(engine::kAnyState), "End", "End")}};
}

// The clear result itself: in with its sound, and once it stands the star row may play.
AnimatorController MissionClear(const PopupTimings& t) {
  // The end event sits exactly at the state's length, so the star row is released only after the
  // popup has fully appeared.
  return {.name = std::string(kMissionClearController),
          .states = {{.name = "Open",
                      .length = t.popupOpen,
                      .events = {At(0.f, "PlaySFX"), At(t.popupOpen, "ClearPopupAnimationEnd")},
                      .tracks = Appear(t.popupOpen)},
                     Shown()},
          .transitions = {AtEnd("Open", "Shown")}};
}

// The star row: its star count comes as a trigger, the popup's "Next" lets it play; each star
// lands in turn, and the row's end starts the reward box and the buttons.
AnimatorController ClearStars(const PopupTimings& t) {
  AnimatorController c{.name = std::string(kClearStarsController),
                       .parameters = {AnimatorParameter::Bool("Next"), AnimatorParameter::Bool("StarAnimEnd"),
                                      AnimatorParameter::Int("CntStar")},
                       .states = {Shown("Idle"), Shown("Done")}};
  // Builds one state per star count. There is none for zero stars, so without a star trigger the
  // row stays in Idle.
  for (int stars = 1; stars <= 3; ++stars) {
    const std::string name = "Star_" + std::to_string(stars);
    // Lead-in, one interval between neighbouring stars, then the tail. With 0.15, 0.35 and 0.3 the
    // lengths are 0.45, 0.8 and 1.15 seconds for one, two and three stars.
    const float length = t.clearStarLead + static_cast<float>(stars - 1) * t.clearStarInterval + t.clearStarTail;
    AnimatorState state{.name = name, .length = length, .behaviours = {engine::Behaviour<StageClearAnimEnd>()}};
    for (int i = 0; i < stars; ++i) {
      // For three stars the events come at 0.15, 0.5 and 0.85 seconds with the numbers 0, 1 and 2,
      // which tell the receiver which star lands. The last one leaves just the tail before the row
      // ends.
      StateEvent in = At(t.clearStarLead + static_cast<float>(i) * t.clearStarInterval, "StarIn");
      in.event.intParameter = i;
      state.events.push_back(in);
    }
    state.events.push_back(At(length, "EndStartAnimation"));
    c.parameters.push_back(AnimatorParameter::Trigger(name));
    c.states.push_back(state);
    // Both conditions must hold: the trigger chooses how many stars play, and "Next" holds the row
    // back until the popup around it is ready.
    c.transitions.push_back({.from = "Idle",
                             .to = name,
                             .conditions = {AnimatorCondition::Trigger(name), AnimatorCondition::IsTrue("Next")}});
    c.transitions.push_back(AtEnd(name, "Done"));
  }
  return c;
}

// The star gauge's chest: hidden until the gauge is full, then it pops in and bobs until taken.
AnimatorController StarChestGauge(const PopupTimings& t) {
  // Swings by 8 to either side and returns to 0 at both ends of the loop, so it repeats without a
  // jump.
  AnimatorState bob{
      .name = "Waiting",
      .length = 1.f,
      .loop = true,
      .tracks = {Track(AnimatedProperty::RotationZ,
                       AnimationCurve({{0.f, 0.f}, {0.25f, 8.f}, {0.5f, 0.f}, {0.75f, -8.f}, {1.f, 0.f}}))}};
  return {.name = std::string(kStarChestGaugeController),
          .parameters = {AnimatorParameter::Trigger("StarChestOn"), AnimatorParameter::Trigger("StarChestOff")},
          .states = {Hidden("Idle"), PopIn("StarChestOn", t.clearBoxShow), bob, Hidden("StarChestOff")},
          .transitions = {OnTrigger("Idle", "StarChestOn", "StarChestOn"), AtEnd("StarChestOn", "Waiting"),
                          OnTrigger(std::string(engine::kAnyState), "StarChestOff", "StarChestOff")}};
}

// The continue offer: as every popup, but its close ends by handing the continue on.
AnimatorController ContinueOffer(const PopupTimings& t) {
  return {.name = std::string(kContinueOfferController),
          .parameters = {AnimatorParameter::Trigger("Off")},
          .states = {{.name = "Open", .length = t.popupOpen, .tracks = Appear(t.popupOpen)},
                     Shown(),
                     {.name = "Close",
                      .length = t.popupClose,
                      .events = {At(t.popupClose, "ContinueCheck"), At(t.popupClose, "DestroyPopup")},
                      .tracks = Disappear(t.popupClose)}},
          .transitions = {AtEnd("Open", "Shown"), OnTrigger(std::string(engine::kAnyState), "Close", "Off")}};
}

// The chest comes in (and then shows its open button), waits, and shakes open on "Open"; the
// end of the opening reveals the prizes.
AnimatorController StarChest(const PopupTimings& t) {
  // The keys of the shake are fifths of the opening time. At 0.5 seconds the chest turns to 10,
  // -10, 8 and -5 at 0.1, 0.2, 0.3 and 0.4, and is upright again at 0.5, while it grows to 1.15.
  const float s = t.chestOpening;
  return {
      .name = std::string(kStarChestController),
      .parameters = {AnimatorParameter::Trigger("Open")},
      .states = {{.name = "Enter",
                  .length = t.chestEnter,
                  .tracks = {Track(AnimatedProperty::LocalScale,
                                   AnimationCurve({{0.f, 0.f}, {t.chestEnter * 0.7f, 1.15f}, {t.chestEnter, 1.f}}))},
                  .behaviours = {engine::Behaviour<StarChestOpenAnim>()}},
                 Shown("Closed"),
                 {.name = "Opening",
                  .length = s,
                  .tracks = {Track(AnimatedProperty::RotationZ, AnimationCurve({{0.f, 0.f},
                                                                                {s * 0.2f, 10.f},
                                                                                {s * 0.4f, -10.f},
                                                                                {s * 0.6f, 8.f},
                                                                                {s * 0.8f, -5.f},
                                                                                {s, 0.f}})),
                             Track(AnimatedProperty::LocalScale,
                                   AnimationCurve({{0.f, 1.f}, {s * 0.8f, 1.1f}, {s, 1.15f}}))},
                  .behaviours = {engine::Behaviour<StarChestAnim>()}},
                 {.name = "Opened",
                  .length = 1.f,
                  .loop = true,
                  .tracks = {Track(AnimatedProperty::LocalScale, AnimationCurve::Linear(0.f, 1.15f, 1.f, 1.15f))}}},
      .transitions = {AtEnd("Enter", "Closed"), OnTrigger("Closed", "Opening", "Open"), AtEnd("Opening", "Opened")}};
}

}  // namespace

// Times are worked into lengths, keys and events here, so a later change to the timings has no
// effect on the registered controllers.
void RegisterResultPopupAnimations(engine::World& world, const PopupTimings& timings) {
  auto& animators = world.GetSystem<engine::AnimatorSystem>();
  animators.RegisterController(CongratulationClear(timings));
  animators.RegisterController(MissionClear(timings));
  animators.RegisterController(ClearStars(timings));
  // A star pops in over the same interval that separates two stars, so it has settled when the
  // next one lands.
  animators.RegisterController(PopOnTrigger(kClearStarController, {"In"}, timings.clearStarInterval));
  animators.RegisterController(PopOnTrigger(kRewardBoxController, {"Open"}, timings.clearBoxShow, "EndBoxAnimation"));
  animators.RegisterController(
      PopOnTrigger(kButtonListController, {"Start"}, timings.clearButtonsShow, "EndButtonAnimation"));
  animators.RegisterController(StarChestGauge(timings));
  animators.RegisterController(ContinueOffer(timings));
  animators.RegisterController(StarChest(timings));
  // The last two reuse the pop without an end event, so nothing is reported when the chest's
  // button or its prizes have appeared.
  animators.RegisterController(PopOnTrigger(kChestButtonController, {"Start"}, timings.clearButtonsShow));
  animators.RegisterController(PopOnTrigger(kChestRewardController, {"Left", "Right"}, timings.clearBoxShow));
}

}  // namespace game
