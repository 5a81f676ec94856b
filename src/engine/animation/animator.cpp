/*
 * Runs a state machine one step at a time. Setters and Play only record what is wanted; Step then
 * enters, replays or advances a state, and TakeTransitions follows whatever is ready. Entering and
 * advancing write the tracks before any callback runs, so behaviours and event handlers see the
 * object already posed. A callback may reset the animator or give it another controller, so Reset
 * raises generation_, and code that goes on after a callback first compares it with the value it
 * took earlier. An animator at rest is not stepped; its time is worked out from the system's
 * recorded frame times when someone asks for it or wakes it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tintable.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Transitions taken at their exit time can each hand time on to the next state; a chain of
// states shorter than a frame stops here rather than spinning.
constexpr int kMaxTransitionsPerStep = 8;

// CurrentStateName returns a reference, so the answer for "no state" has to outlive the call.
const std::string kNoState;

}  // namespace

Animator::Animator(std::string controllerName) : controllerName_(std::move(controllerName)) {}
Animator::~Animator() = default;

void Animator::Awake() {
  if (!controllerName_.empty()) BindController();
}

void Animator::OnEnable() {
  // OnDisable resets the animator but leaves its registration, so enabling it again while the
  // system still holds it must not add a second entry.
  if (registration_) return;
  registration_ = Handle<Animator>(this);
  world().GetSystem<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
  Reset();
}

void Animator::SetController(std::string_view name) {
  controllerName_ = std::string(name);
  BindController();
}

void Animator::BindController() {
  // The old graph is moved aside, not released, because the caller may be a callback inside a step
  // that still holds references into it.
  if (graph_) retiredGraphs_.push_back(std::move(graph_));
  graph_ = gameObject().world().GetSystem<AnimatorSystem>().FindControllerOrNull(controllerName_);
  if (!graph_) {
    Log::Error("animator on '" + gameObject().Name() + "': no animator controller named '" + controllerName_ +
               "'; it stays idle");
  }
  // A behaviour may be the caller: the old ones live until the next step.
  for (auto& list : behaviours_) retiredBehaviours_.push_back(std::move(list));
  behaviours_.clear();  // sized at the first entry into a state with behaviours
  Reset();
}

void Animator::Reset() {
  // Raised before the early return for a missing graph, so a step under way stops even when the
  // new controller was not found.
  ++generation_;
  resting_ = false;
  // values_ is rebuilt in the order of the graph's parameters: the index FindParameter gives is
  // used for both lists.
  values_.clear();
  state_ = -1;
  time_ = 0.0;
  entered_ = false;
  pendingPlay_.reset();
  if (!graph_) return;
  values_.reserve(graph_->Parameters().size());
  for (const AnimatorParameter& p : graph_->Parameters()) {
    // Only a Bool takes its flag from the defaults; a trigger starts unset.
    values_.push_back({p.type == AnimatorParameterType::Bool && p.defaultBool, p.defaultInt, p.defaultFloat});
  }
  state_ = graph_->DefaultState();
}

// --- Parameters --------------------------------------------------------------------------

Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type, const char* caller) {
  Wake();  // a transition may hold now
  // The lookup and its warnings live in the const overload, which the getters call directly, so
  // reading a parameter does not end a rest. The cast only takes off the const added by as_const.
  return const_cast<Value*>(std::as_const(*this).FindValue(name, type, caller));
}

const Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type,
                                           const char* caller) const {
  // Without a controller the index is -1 too, so that case ends in the same warning and a null
  // result.
  const int index = graph_ ? graph_->FindParameter(name) : -1;
  if (index < 0) {
    Log::Warning(std::string("Animator::") + caller + " on '" + gameObject().Name() + "': no parameter '" +
                 std::string(name) + "'; ignored");
    return nullptr;
  }
  if (graph_->Parameters()[static_cast<std::size_t>(index)].type != type) {
    Log::Warning(std::string("Animator::") + caller + " on '" + gameObject().Name() + "': parameter '" +
                 std::string(name) + "' is of another type; ignored");
    return nullptr;
  }
  return &values_[static_cast<std::size_t>(index)];
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger, "SetTrigger")) v->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->flag = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Bool, "SetBool")) v->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Value* v = FindValue(name, AnimatorParameterType::Bool, "GetBool");
  return v && v->flag;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Int, "SetInteger")) v->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
  const Value* v = FindValue(name, AnimatorParameterType::Int, "GetInteger");
  return v ? v->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Float, "SetFloat")) v->real = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = FindValue(name, AnimatorParameterType::Float, "GetFloat");
  return v ? v->real : 0.f;
}

// --- States ------------------------------------------------------------------------------

void Animator::Play(std::string_view state, float normalisedTime) {
  const int index = graph_ ? graph_->FindState(state) : -1;
  if (index < 0) {
    Log::Warning("Animator::Play on '" + gameObject().Name() + "': no state '" + std::string(state) + "'; ignored");
    return;
  }
  Wake();
  // Stored in seconds: 0.5 in a state of length 2 becomes 1.0. A negative start counts as 0, and a
  // second Play before the next step replaces the first.
  pendingPlay_ = PendingPlay{index, std::max(0.f, normalisedTime) * graph_->State(index).length};
}

const std::string& Animator::CurrentStateName() const {
  return graph_ && state_ >= 0 ? graph_->State(state_).name : kNoState;
}

float Animator::NormalisedTime() const {
  if (!graph_ || state_ < 0) return 0.f;
  const float length = graph_->State(state_).length;
  // A state of length 0 reports 1, as if it had finished, which also avoids the division. At 3
  // seconds in a state of length 2 the result is 1.5.
  return length > 0.f ? static_cast<float>(RestedTime() / length) : 1.f;
}

AnimatorStateInfo Animator::Info() const {
  // Needs a graph and a valid state_; the callbacks that receive this run inside a step, after
  // Step has checked both.
  const AnimatorState& s = graph_->State(state_);
  return {s.name, s.length, NormalisedTime(), s.loop};
}

double Animator::Rate() const {
  // Clamped at 0, so a negative speed stops the state instead of running it backwards; event
  // windows and CanRest rely on time that does not decrease. An animator speed of 2 with a state
  // speed of 0.5 gives 1.
  return std::max(0.0, static_cast<double>(speed_) * graph_->State(state_).speed);
}

void Animator::SetSpeed(float speed) {
  Wake();  // the frames slept through count at the speed they had
  speed_ = speed;
}

double Animator::RestedTime() const {
  if (!resting_ || !system_) return time_;
  const std::vector<float>& deltas = system_->restDeltas_;
  std::size_t end = deltas.size();
  // A walk under way that has not reached this one yet has not given it this frame's step.
  if (system_->walking_ && listIndex_ >= system_->cursor_ && end > 0) --end;
  double time = time_;
  const double rate = Rate();
  // Each frame is scaled and added on its own, as Step does, so rounding matches an animator that
  // never rested. From 1.0 at rate 2, two frames of 0.1 give 1.4.
  for (std::size_t k = restFrom_; k < end; ++k) time += deltas[k] * rate;
  return time;
}

void Animator::Wake() {
  if (!resting_) return;
  // Must come before resting_ is cleared, since RestedTime returns the bare time_ for an animator
  // that is not resting.
  time_ = RestedTime();
  resting_ = false;
}

template <class Hook>
bool Animator::NotifyBehaviours(Hook hook) {
  // behaviours_ has no entries until a state with behaviours is entered, so an index past its end
  // means there is nobody to notify.
  if (static_cast<std::size_t>(state_) >= behaviours_.size()) return true;
  auto& list = behaviours_[static_cast<std::size_t>(state_)];
  const std::uint32_t generation = generation_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    hook(*list[i], *this, Info());
    // Tested before the loop touches `list` again: a callback that changed the controller has
    // cleared behaviours_, and the reference would dangle.
    if (WasReset(generation)) return false;
  }
  return true;
}

void Animator::Step(float deltaTime, bool mayRest) {
  retiredBehaviours_.clear();
  retiredGraphs_.clear();
  if (!graph_ || state_ < 0) return;
  // Callbacks may point the animator at another controller; the one replaced stays alive to the
  // next step, among the retired ones.
  const std::uint32_t generation = generation_;
  // Stays 0 when a state is entered in this step, which tells TakeTransitions that no frame time
  // was spent in it and none can be carried over.
  double advanced = 0.0;
  if (pendingPlay_) {
    const PendingPlay play = *pendingPlay_;
    // Cleared before any callback runs, so a Play made from an exit or enter callback is kept for
    // the next step.
    pendingPlay_.reset();
    // A Play that arrives before the first entry has nothing to leave: the default state's
    // OnStateEnter never ran, so its OnStateExit must not either.
    if (entered_) Exit();
    if (WasReset(generation)) return;
    Enter(play.state, play.time);
  } else if (!entered_) {
    Enter(state_, 0.0);
  } else {
    advanced = deltaTime * Rate();
    Advance(advanced);
  }
  if (WasReset(generation)) return;
  TakeTransitions(advanced);
  if (WasReset(generation) || !mayRest || !CanRest()) return;
  resting_ = true;
  restFrom_ = system_ ? system_->restDeltas_.size() : 0;  // from the next frame on
}

bool Animator::CanRest() const {
  if (!entered_ || pendingPlay_) return false;
  const AnimatorState& state = graph_->State(state_);
  const bool hasBehaviours =
      static_cast<std::size_t>(state_) < behaviours_.size() && !behaviours_[static_cast<std::size_t>(state_)].empty();
  if (!state.tracks.empty() || !state.events.empty() || hasBehaviours) return false;
  // The time only grows: an exit time passed stays passed, and one still ahead would need a step.
  const double length = state.length;
  const auto waitsForExitTime = [&](const AnimatorGraph::Transition& t) {
    return t.hasExitTime && length > 0.0 && time_ + kTimeSlack < t.exitTime * length;
  };
  for (const AnimatorGraph::Transition& t : graph_->AnyStateTransitions()) {
    // Checked without looking at the conditions, so a transition whose exit time is ahead keeps
    // the animator awake even if its conditions fail now.
    if (waitsForExitTime(t)) return false;
  }
  for (const AnimatorGraph::Transition& t : graph_->TransitionsFrom(state_)) {
    if (waitsForExitTime(t)) return false;
  }
  // One may still be ready here, because TakeTransitions can stop after a single transition or at
  // its limit. Resting then would leave it untaken.
  return FindReadyTransition() == nullptr;
}

void Animator::Enter(int state, double time) {
  // State and time are set before the callbacks, because Info, Rate and FireEvents read them from
  // the members.
  state_ = state;
  time_ = time;
  entered_ = true;
  const std::vector<BehaviourFactory>& factories = graph_->State(state).behaviours;
  if (!factories.empty()) {
    // Sized once for all states, so the outer vector does not grow and move the lists while one of
    // them is being walked.
    if (behaviours_.empty()) behaviours_.resize(static_cast<std::size_t>(graph_->StateCount()));
    auto& list = behaviours_[static_cast<std::size_t>(state)];
    // Behaviours are made at the first entry and reused at later ones, so they keep their own data
    // between visits. A factory that is empty or returns null is passed over.
    if (list.empty()) {
      for (const BehaviourFactory& make : factories) {
        if (auto b = make ? make() : nullptr) list.push_back(std::move(b));
      }
    }
  }
  ApplyTracks();
  if (!NotifyBehaviours(
          [](StateMachineBehaviour& b, Animator& a, const AnimatorStateInfo& i) { b.OnStateEnter(a, i); }))
    return;
  // The events at the entry time fire now; the next advance fires those after it.
  FireEvents(time - 2.0 * kTimeSlack, time);
}

void Animator::Exit() {
  NotifyBehaviours([](StateMachineBehaviour& b, Animator& a, const AnimatorStateInfo& i) { b.OnStateExit(a, i); });
}

void Animator::Advance(double seconds) {
  const std::uint32_t generation = generation_;
  const double before = time_;
  time_ += seconds;
  ApplyTracks();
  // Events come before OnStateUpdate. If a handler resets the animator, the update is skipped,
  // since state_ no longer names the state that advanced.
  FireEvents(before, time_);
  if (WasReset(generation)) return;
  NotifyBehaviours([](StateMachineBehaviour& b, Animator& a, const AnimatorStateInfo& i) { b.OnStateUpdate(a, i); });
}

void Animator::TakeTransitions(double advanced) {
  const std::uint32_t generation = generation_;
  for (int taken = 0; taken < kMaxTransitionsPerStep; ++taken) {
    const AnimatorGraph::Transition* t = FindReadyTransition();
    if (!t) return;
    // When this step crossed the exit point, the time past it (in seconds of the frame) goes on
    // in the next state, so a chain of states keeps its timing whatever the frame length.
    double carried = 0.0;
    if (t->hasExitTime) {
      const double exitAt = t->exitTime * graph_->State(state_).length;
      // Read before Enter changes state_: the time past the exit point was gained at the old
      // state's rate.
      const double rate = Rate();
      // With exitAt 1.0, rate 2 and a frame of 0.1, time_ goes from 0.9 to 1.1 and 0.1 / 2 = 0.05
      // seconds are carried. If the exit point was passed in an earlier step and only a condition
      // held things up, nothing is carried.
      if (time_ - advanced + kTimeSlack < exitAt && rate > 0.0) carried = std::max(0.0, time_ - exitAt) / rate;
    }
    // Only the triggers tested by the transition taken are used up. This happens before Exit, so a
    // trigger set again by a callback survives.
    for (const AnimatorGraph::Condition& c : t->conditions) {
      if (graph_->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
        values_[static_cast<std::size_t>(c.parameter)].flag = false;
      }
    }
    const int to = t->to;
    Exit();
    if (WasReset(generation)) return;
    Enter(to, 0.0);
    // Without time to carry, one transition ends the step, so the new state lasts at least until
    // the next one.
    if (WasReset(generation) || carried <= kTimeSlack) return;
    advanced = carried * Rate();
    Advance(advanced);
    if (WasReset(generation)) return;
  }
}

const AnimatorGraph::Transition* Animator::FindReadyTransition() const {
  // Any-state transitions go before the state's own, and within each list the first ready one
  // wins, so list order is priority.
  for (const AnimatorGraph::Transition& t : graph_->AnyStateTransitions()) {
    // Without this, a condition that keeps holding would enter the same state again at each step.
    if (t.to == state_ && !t.canTransitionToSelf) continue;
    if (IsReady(t)) return &t;
  }
  for (const AnimatorGraph::Transition& t : graph_->TransitionsFrom(state_)) {
    if (IsReady(t)) return &t;
  }
  return nullptr;
}

bool Animator::IsReady(const AnimatorGraph::Transition& transition) const {
  if (transition.hasExitTime) {
    const double length = graph_->State(state_).length;
    // Measured against the whole time in the state, not the time in the current loop: an exit time
    // of 1.5 in a looping state of length 2 is reached at 3 seconds. A state of length 0 has
    // reached any exit time.
    if (length > 0.0 && time_ + kTimeSlack < transition.exitTime * length) return false;
  }
  for (const AnimatorGraph::Condition& c : transition.conditions) {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const bool isInt = graph_->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.integer) : v.real;
    const bool holds = [&] {
      switch (c.mode) {
        case ConditionMode::If:
          return v.flag;
        case ConditionMode::IfNot:
          return !v.flag;
        case ConditionMode::Equals:
          return v.integer == static_cast<int>(c.threshold);
        case ConditionMode::NotEqual:
          return v.integer != static_cast<int>(c.threshold);
        case ConditionMode::Greater:
          return number > c.threshold;
        case ConditionMode::Less:
          return number < c.threshold;
      }
      return false;
    }();
    // All conditions must hold; a transition with none is ready on its exit time alone.
    if (!holds) return false;
  }
  return true;
}

// --- Timeline ----------------------------------------------------------------------------

void Animator::FireEvents(double after, double upTo) {
  const AnimatorState& state = graph_->State(state_);
  if (state.events.empty()) return;
  // Events fire in (after, upTo], both shifted by the slack, so that consecutive steps share
  // their boundaries and an event on one fires exactly once.
  const double lo = after + kTimeSlack;
  const double hi = upTo + kTimeSlack;
  const std::uint32_t generation = generation_;
  const double length = state.length;
  // One pass is enough when time does not wrap, and a length of 0 must not reach the division
  // below.
  if (!state.loop || length <= 0.0) {
    for (std::size_t i = 0; i < state.events.size(); ++i) {
      const double t = state.events[i].time;
      if (t > lo && t <= hi) {
        Deliver(state.events[i].event);
        if (WasReset(generation)) return;
      }
    }
    return;
  }
  // Looping: an event at e happens at k * length + e for every loop k, and a frame may pass
  // several loops. Loop by loop, in time order, the end of one loop comes before the next start.
  const double firstLoop = std::max(0.0, std::floor(lo / length) - 1.0);
  for (double k = firstLoop; k * length <= hi; k += 1.0) {
    for (const StateEvent& e : state.events) {
      const double t = k * length + e.time;
      if (t <= lo || t > hi) continue;
      Deliver(e.event);
      if (WasReset(generation)) return;
    }
  }
}

void Animator::Deliver(const AnimationEvent& event) {
  // Handlers may add components or destroy them: walk a list of handles.
  std::vector<Handle<Component>> receivers;
  for (const auto& c : gameObject().Components()) receivers.emplace_back(c.get());
  const AnimationEvent copy = event;
  for (const Handle<Component>& receiver : receivers) {
    // A reset by one handler does not stop the delivery: the receivers still alive get the event
    // too, and FireEvents checks for the reset afterwards. Components added meanwhile are not in
    // the list.
    if (Component* c = receiver.Get()) c->OnAnimationEvent(copy);
  }
}

bool Animator::HasEvent(std::string_view functionName) const {
  if (!graph_) return false;
  for (int i = 0; i < graph_->StateCount(); ++i) {
    for (const StateEvent& e : graph_->State(i).events) {
      if (e.event.functionName == functionName) return true;
    }
  }
  return false;
}

void Animator::ApplyTracks() {
  const AnimatorState& state = graph_->State(state_);
  if (state.tracks.empty()) return;
  const double length = state.length;
  double t = time_;
  if (state.loop && length > 0.0) {
    // In a loop of length 2, time 5 reads the curves at 1, and time 4 reads them at 0, not at the
    // end. Without a loop the time stops at the length, so the last pose is held.
    t = std::fmod(t, length);
  } else {
    t = std::min(t, length);
  }
  for (const PropertyTrack& track : state.tracks) {
    Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
    // A path that finds no child skips this track only.
    if (!target) continue;
    Transform& tr = *target;
    const float v = track.curve.Evaluate(static_cast<float>(t));
    switch (track.property) {
      case AnimatedProperty::LocalPositionX: {
        // Reads the whole vector and changes one axis, so separate X and Y tracks, or other code
        // moving another axis, do not undo each other.
        Vector3 p = tr.LocalPosition();
        p.x = v;
        tr.SetLocalPosition(p);
        break;
      }
      case AnimatedProperty::LocalPositionY: {
        Vector3 p = tr.LocalPosition();
        p.y = v;
        tr.SetLocalPosition(p);
        break;
      }
      case AnimatedProperty::LocalScale: {
        Vector3 s = tr.LocalScale();
        // One value drives both x and y; z keeps its scale.
        s.x = v;
        s.y = v;
        tr.SetLocalScale(s);
        break;
      }
      case AnimatedProperty::RotationZ: {
        Vector3 e = tr.LocalEulerAngles();
        e.z = v;
        tr.SetLocalEulerAngles(e);
        break;
      }
      case AnimatedProperty::Alpha: {
        if (Tintable* tint = tr.gameObject().GetComponent<Tintable>()) {
          Color c = tint->GetColor();
          c.a = v;
          tint->SetColor(c);
        }
        break;
      }
    }
  }
}

}  // namespace engine
