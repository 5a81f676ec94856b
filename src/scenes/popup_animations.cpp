/*
 * Describes the screens' animations as data and registers them with the world's `AnimatorSystem`.
 * Each builder turns `PopupTimings` into a controller of states, triggers, events and transitions,
 * with curve keys and event times computed from a state's length so that they move together when a
 * timing changes. Game code sets a trigger, a state plays its tracks, and its events or exit
 * behaviours call back into the game, often to remove the object. States, triggers and events are
 * tied together by plain strings, so a rename has to reach every user of the name. One-second
 * looping states without tracks serve as resting places between triggers.
 */
#include "scenes/popup_animations.h"

#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_system.h"
#include "engine/core/world.h"
#include "foundation/state_exit_behaviours.h"
#include "scenes/animation_parts.h"
#include "scenes/result_popup_animations.h"
#include "screens/get_coin_popup.h"

namespace game {
namespace {

using anim::Appear;
using anim::At;
using anim::AtEnd;
using anim::Disappear;
using anim::Flash;
using anim::OnTrigger;
using anim::Track;
using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::AnimatorController;
using engine::AnimatorParameter;
using engine::AnimatorState;

// The shared popup: opens, stays, and on "Off" closes and removes itself.
AnimatorController Popup(const PopupTimings& t) {
  // "Off" is taken from any state, so a popup can be closed while it is still opening.
  // `DestroyPopup` sits exactly at the closing state's length, which lets the fade finish before
  // the object goes; an earlier time would cut it short.
  return {.name = std::string(kPopupController),
          .parameters = {AnimatorParameter::Trigger("Off")},
          .states = {{.name = "Open", .length = t.popupOpen, .tracks = Appear(t.popupOpen)},
                     {.name = "Shown", .length = 1.f, .loop = true},
                     {.name = "Close",
                      .length = t.popupClose,
                      .events = {At(t.popupClose, "DestroyPopup")},
                      .tracks = Disappear(t.popupClose)}},
          .transitions = {AtEnd("Open", "Shown"), OnTrigger(std::string(engine::kAnyState), "Close", "Off")}};
}

// The curtain closes (fades in) over the old scene or opens (fades out) over the new one; each
// tells the curtain when it has played. The opening holds the picture a while before it fades.
AnimatorController Curtain(const PopupTimings& t) {
  // The first half of the opening holds full alpha. With `curtainOpen` at 0.8 the picture stays
  // solid until 0.4 and then fades to nothing at 0.8.
  const float hold = t.curtainOpen * 0.5f;
  // `closing` and `opening` are patterns without a name. The loops below set the name and push a
  // copy, so the image and black versions share the same timing and event.
  AnimatorState closing{
      .length = t.curtainClose,
      .events = {At(t.curtainClose, "SceneChange")},
      .tracks = {Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0.f, 0.f, t.curtainClose, 1.f))}};
  AnimatorState opening{
      .length = t.curtainOpen,
      .events = {At(t.curtainOpen, "SceneChange")},
      .tracks = {Track(AnimatedProperty::Alpha, AnimationCurve({{0.f, 1.f}, {hold, 1.f}, {t.curtainOpen, 0.f}}))}};
  AnimatorController c{.name = std::string(kCurtainController),
                       .parameters = {AnimatorParameter::Trigger("ImageIn"), AnimatorParameter::Trigger("BlackIn"),
                                      AnimatorParameter::Trigger("ImageOut"), AnimatorParameter::Trigger("BlackOut")},
                       .states = {{.name = "Idle", .length = 1.f, .loop = true}}};
  // One string serves as trigger, state and transition target, and it must also be among the
  // parameters above. The fades start only from "Idle" and no transition leads back there, so once
  // a fade has started, another trigger on the same animator finds no transition to take.
  for (const char* name : {"ImageIn", "BlackIn"}) {
    closing.name = name;
    c.states.push_back(closing);
    c.transitions.push_back(OnTrigger("Idle", name, name));
  }
  for (const char* name : {"ImageOut", "BlackOut"}) {
    opening.name = name;
    c.states.push_back(opening);
    c.transitions.push_back(OnTrigger("Idle", name, name));
  }
  return c;
}

// The stage-goal popup counts as a running animation from its opening until it has closed.
AnimatorController MissionGuid(const PopupTimings& t) {
  // `StartAnimation` at time 0 and `EndAnimation` at the end of the close form a pair that marks
  // the popup as running, so a path that removes it must still pass through "Close". Three events
  // share the closing moment; `DestroyPopup` is listed last, after the two that still concern the
  // popup's work.
  return {.name = std::string(kMissionGuidController),
          .parameters = {AnimatorParameter::Trigger("Off"), AnimatorParameter::Bool("IsRewarded")},
          .states = {{.name = "Open",
                      .length = t.goalOpen,
                      .events = {At(0.f, "StartAnimation")},
                      .tracks = Appear(t.goalOpen)},
                     {.name = "Shown", .length = 1.f, .loop = true},
                     {.name = "Close",
                      .length = t.goalClose,
                      .events = {At(t.goalClose, "SerchTutorial"), At(t.goalClose, "EndAnimation"),
                                 At(t.goalClose, "DestroyPopup")},
                      .tracks = Disappear(t.goalClose)}},
          .transitions = {AtEnd("Open", "Shown"), OnTrigger(std::string(engine::kAnyState), "Close", "Off")}};
}

// One added move per interval after the lead-in; the banner closes itself at the end.
AnimatorState MovePlusState(const PopupTimings& t, std::string name, int moves) {
  // With a lead of 0.5, an interval of 0.2, a tail of 0.4 and 3 moves, the length is 0.5 + 0.6 +
  // 0.4 = 1.5.
  const float length = t.movePlusLead + static_cast<float>(moves) * t.movePlusInterval + t.movePlusTail;
  AnimatorState state{.name = std::move(name), .length = length, .tracks = Flash(length)};
  state.events.push_back(At(0.f, "OnPopupSetting"));
  // In the same example the moves arrive at 0.5, 0.7 and 0.9. The last one is followed by a whole
  // interval and the tail, 0.6 in all, before the banner closes. With no moves the loop adds
  // nothing and only the lead and tail remain.
  for (int i = 0; i < moves; ++i) {
    state.events.push_back(At(t.movePlusLead + static_cast<float>(i) * t.movePlusInterval, "StageMovePlus"));
  }
  state.events.push_back(At(length, "OffPopupSetting"));
  return state;
}

// The two triggers play the same banner with different numbers of moves. `movePlusMovesReward` and
// `movePlusMovesContinue` set how many `StageMovePlus` events are raised, so changing them alters
// more than the banner's length.
AnimatorController MovePlus(const PopupTimings& t) {
  return {.name = std::string(kMovePlusController),
          .parameters = {AnimatorParameter::Trigger("Reward"), AnimatorParameter::Trigger("Continue")},
          .states = {{.name = "Idle", .length = 1.f, .loop = true},
                     MovePlusState(t, "Reward", t.movePlusMovesReward),
                     MovePlusState(t, "Continue", t.movePlusMovesContinue)},
          .transitions = {OnTrigger("Idle", "Reward", "Reward"), OnTrigger("Idle", "Continue", "Continue")}};
}

// Shown once and removed at its end.
AnimatorController Banner(std::string_view name, float seconds) {
  // There is a single state and no trigger, so nothing has to be set for the banner to play. The
  // fade spans the whole time and the removal falls on its last moment.
  return {.name = std::string(name),
          .states = {
              {.name = "Show", .length = seconds, .events = {At(seconds, "DestroyPopup")}, .tracks = Flash(seconds)}}};
}

// The shuffle banner closes itself at the end of its show, then fades out on "Off".
AnimatorController Shuffle(const PopupTimings& t) {
  // Closing takes two steps. The end of "Show" only raises `OffPopupSetting`; no transition
  // follows from the time running out, so the banner stays until "Off" is set. The appearing takes
  // the first quarter: with `shuffleShow` at 1.2 it is done at 0.3 and the banner stands still for
  // 0.9.
  return {.name = std::string(kShuffleController),
          .parameters = {AnimatorParameter::Trigger("Off")},
          .states = {{.name = "Show",
                      .length = t.shuffleShow,
                      .events = {At(t.shuffleShow, "OffPopupSetting")},
                      .tracks = Appear(t.shuffleShow * 0.25f)},
                     {.name = "Close",
                      .length = t.popupClose,
                      .events = {At(t.popupClose, "DestroyPopup")},
                      .tracks = Disappear(t.popupClose)}},
          .transitions = {OnTrigger(std::string(engine::kAnyState), "Close", "Off")}};
}

// The coins-gained popup: the label drops to the balance before the gain, every label counts up,
// and leaving the counting state removes the popup.
AnimatorController GetCoin(const PopupTimings& t) {
  // `GoldSetting` puts the starting balance in place at 0, and `GoldRefrash` follows after a fifth
  // of the state: with `coinCount` at 2 that is 0.4, leaving 1.6 for the counting. "Gone" looks
  // empty but is needed, since `DailyBonusEvent` acts when "Count" is left and there must be a
  // state to leave it for.
  return {.name = std::string(kGetCoinController),
          .parameters = {AnimatorParameter::Trigger("Next_Me")},
          .states = {{.name = "Idle", .length = 1.f, .loop = true, .tracks = Appear(t.popupOpen)},
                     {.name = "Count",
                      .length = t.coinCount,
                      .events = {At(0.f, "GoldSetting"), At(t.coinCount * 0.2f, "GoldRefrash")},
                      .behaviours = {engine::Behaviour<DailyBonusEvent>()}},
                     {.name = "Gone", .length = 1.f}},
          .transitions = {OnTrigger("Idle", "Count", "Next_Me"), AtEnd("Count", "Gone")}};
}

// The burst grows while it fades: halfway through, its scale is 1.05 and its alpha 0.5. As in
// `GetCoin`, the empty "Gone" state gives "Normal" an exit, and that exit is what makes
// `DestroySelf` remove the object.
AnimatorController CoinBurst(const PopupTimings& t) {
  return {
      .name = std::string(kCoinBurstController),
      .parameters = {AnimatorParameter::Trigger("Normal")},
      .states = {{.name = "Idle", .length = 1.f, .loop = true},
                 {.name = "Normal",
                  .length = t.coinBurst,
                  .tracks = {Track(AnimatedProperty::LocalScale, AnimationCurve::Linear(0.f, 0.5f, t.coinBurst, 1.6f)),
                             Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0.f, 1.f, t.coinBurst, 0.f))},
                  .behaviours = {engine::Behaviour<DestroySelf>()}},
                 {.name = "Gone", .length = 1.f}},
      .transitions = {OnTrigger("Idle", "Normal", "Normal"), AtEnd("Normal", "Gone")}};
}

// The moves counter pulses when five moves or fewer are left.
AnimatorController MoveCounter(const PopupTimings& t) {
  // With a length of 0.5 the number swells to 1.35 at 0.15, dips to 0.95 at 0.3 and is back at 1
  // at 0.5. The curve has to end at 1 because "Idle" has no track of its own to set the scale.
  // Returning to "Idle" at the end leaves the counter ready for the next warning.
  const float s = t.moveCounterWarning;
  return {.name = std::string(kMoveCounterController),
          .parameters = {AnimatorParameter::Trigger("Warring")},
          .states = {{.name = "Idle", .length = 1.f, .loop = true},
                     {.name = "Warring",
                      .length = s,
                      .tracks = {Track(AnimatedProperty::LocalScale,
                                       AnimationCurve({{0.f, 1.f}, {s * 0.3f, 1.35f}, {s * 0.6f, 0.95f}, {s, 1.f}}))}}},
          .transitions = {OnTrigger(std::string(engine::kAnyState), "Warring", "Warring"), AtEnd("Warring", "Idle")}};
}

// The in-play offer pops in on "Show" and shakes on "Impact"; hidden until then.
AnimatorController RewardOffer(const PopupTimings& t) {
  // "Hidden" holds the scale at zero with a flat curve. "Show" overshoots before it settles: with
  // `offerShow` at 0.5 it reaches 1.15 at 0.35 and 1 at 0.5. "Impact" can be entered from any
  // state, so it carries a flat scale of 1 beside the shake to keep the offer at full size. Both
  // end in "Shown", and the shake ends at angle 0 so that nothing stays tilted.
  const float s = t.offerImpact;
  return {
      .name = std::string(kRewardOfferController),
      .parameters = {AnimatorParameter::Trigger("Show"), AnimatorParameter::Trigger("Impact")},
      .states =
          {{.name = "Hidden",
            .length = 1.f,
            .loop = true,
            .tracks = {Track(AnimatedProperty::LocalScale, AnimationCurve::Linear(0.f, 0.f, 1.f, 0.f))}},
           {.name = "Show",
            .length = t.offerShow,
            .tracks = {Track(AnimatedProperty::LocalScale,
                             AnimationCurve({{0.f, 0.f}, {t.offerShow * 0.7f, 1.15f}, {t.offerShow, 1.f}}))}},
           {.name = "Shown", .length = 1.f, .loop = true},
           {.name = "Impact",
            .length = s,
            .tracks = {Track(AnimatedProperty::LocalScale, AnimationCurve::Linear(0.f, 1.f, s, 1.f)),
                       Track(AnimatedProperty::RotationZ,
                             AnimationCurve(
                                 {{0.f, 0.f}, {s * 0.25f, 12.f}, {s * 0.5f, -12.f}, {s * 0.75f, 6.f}, {s, 0.f}}))}}},
      .transitions = {OnTrigger(std::string(engine::kAnyState), "Show", "Show"), AtEnd("Show", "Shown"),
                      OnTrigger(std::string(engine::kAnyState), "Impact", "Impact"), AtEnd("Impact", "Shown")}};
}

// The tutorial's hand: on "Click" it presses down and lifts again, over and over; the four
// direction flags choose no other gesture yet.
AnimatorController TutorialHand(const PopupTimings& t) {
  // With a length of 1 the hand is down at 0.3, held until 0.5, up again at 0.8 and still until
  // the loop restarts. The first and last keys are equal, so the repeat does not jump.
  const float s = t.tutorialHandClick;
  return {
      .name = std::string(kTutorialHandController),
      .parameters = {AnimatorParameter::Trigger("Click"), AnimatorParameter::Bool("Up"),
                     AnimatorParameter::Bool("Down"), AnimatorParameter::Bool("Left"),
                     AnimatorParameter::Bool("Right")},
      .states = {{.name = "Idle", .length = 1.f, .loop = true},
                 {.name = "Click",
                  .length = s,
                  .loop = true,
                  .tracks = {Track(
                      AnimatedProperty::LocalScale,
                      AnimationCurve({{0.f, 1.f}, {s * 0.3f, 0.8f}, {s * 0.5f, 0.8f}, {s * 0.8f, 1.f}, {s, 1.f}}))}}},
      .transitions = {OnTrigger(std::string(engine::kAnyState), "Click", "Click")}};
}

// The guide: a bob while it talks, a lean while it points, a jump when it cheers.
AnimatorController TutorialCharacter(const PopupTimings& t) {
  // Every gesture curve starts and ends on the same value, so it loops without a jump and hands
  // over from a neutral pose when it is let run to its end.
  const float s = t.tutorialCharacterGesture;
  AnimatorController c{
      .name = std::string(kTutorialCharacterController),
      .parameters = {AnimatorParameter::Trigger("Talk"), AnimatorParameter::Trigger("Point"),
                     AnimatorParameter::Trigger("Cheer")},
      .states = {
          {.name = "Idle", .length = 1.f, .loop = true},
          {.name = "Talk",
           .length = s,
           .loop = true,
           .tracks = {Track(AnimatedProperty::LocalScale, AnimationCurve({{0.f, 1.f}, {s * 0.5f, 1.04f}, {s, 1.f}}))}},
          {.name = "Point",
           .length = s,
           .loop = true,
           .tracks = {Track(AnimatedProperty::RotationZ, AnimationCurve({{0.f, 0.f}, {s * 0.5f, -6.f}, {s, 0.f}}))}},
          {.name = "Cheer",
           .length = s,
           .loop = true,
           .tracks = {Track(AnimatedProperty::LocalScale,
                            AnimationCurve({{0.f, 1.f}, {s * 0.3f, 1.12f}, {s * 0.6f, 0.96f}, {s, 1.f}}))}}}};
  // Gestures can follow one another directly, as each is reached from any state. No transition
  // returns to "Idle", so a gesture repeats until another trigger is set. A new gesture needs an
  // entry in the parameters, in the states and in this list.
  for (const char* gesture : {"Talk", "Point", "Cheer"}) {
    c.transitions.push_back(OnTrigger(std::string(engine::kAnyState), gesture, gesture));
  }
  return c;
}

}  // namespace

// The timings are turned into plain numbers here, so later changes to them do not reach
// controllers that are already registered. Objects pick a controller by its name constant, as
// `BuildTopBand` does for the moves counter.
void RegisterPopupAnimations(engine::World& world, const PopupTimings& timings) {
  auto& animators = world.GetSystem<engine::AnimatorSystem>();
  animators.RegisterController(Popup(timings));
  animators.RegisterController(Curtain(timings));
  animators.RegisterController(MissionGuid(timings));
  animators.RegisterController(MovePlus(timings));
  // The moves warning is an ordinary banner that also needs `OnPopupSetting` when it appears. The
  // event goes in at the front so that the list stays in time order, ahead of the closing
  // `DestroyPopup`. Taking `front()` relies on `Banner` returning one state.
  AnimatorController warning = Banner(kMoveWarringController, timings.moveWarningShow);
  warning.states.front().events.insert(warning.states.front().events.begin(), At(0.f, "OnPopupSetting"));
  animators.RegisterController(std::move(warning));
  animators.RegisterController(Banner(kComboController, timings.comboShow));
  animators.RegisterController(Shuffle(timings));
  animators.RegisterController(GetCoin(timings));
  animators.RegisterController(CoinBurst(timings));
  animators.RegisterController(MoveCounter(timings));
  animators.RegisterController(RewardOffer(timings));
  animators.RegisterController(TutorialHand(timings));
  animators.RegisterController(TutorialCharacter(timings));
  RegisterResultPopupAnimations(world, timings);
}

}  // namespace game
