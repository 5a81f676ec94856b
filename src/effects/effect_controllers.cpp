/*
 * Builds an animator controller from JSON: parameters first, then states, then transitions, and
 * last the check of the default state. The order matters, because transitions are checked against
 * the parameters and states already collected in the result. A missing optional section counts as
 * valid and adds nothing, while the states must be there and hold at least one. A problem inside a
 * nested object is passed up to the outer reader, where the caller finds it. After a failure the
 * controller may be partly filled, so it must not be used.
 */
#include "effects/effect_controllers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "effects/effect_behaviours.h"
#include "effects/effect_fields.h"
#include "engine/core/excerpt.h"
#include "foundation/state_exit_behaviours.h"

namespace game::effect_data {
namespace {

// Holds factories and not behaviour objects, so one entry can serve many states. A name that is
// missing here is refused when a state is read.
const std::map<std::string, engine::BehaviourFactory, std::less<>>& Behaviours() {
  static const std::map<std::string, engine::BehaviourFactory, std::less<>> behaviours{
      {"DestroyParent", engine::Behaviour<DestroyParent>()},
      {"DestroySelf", engine::Behaviour<DestroySelf>()},
      {"DropRelicSoundPlay", engine::Behaviour<DropRelicSoundPlay>()},
      {"EventAnim", engine::Behaviour<EventAnim>()},
      {"NormalRainbowControll", engine::Behaviour<NormalRainbowControll>()},
      {"SetActiveParent", engine::Behaviour<SetActiveParent>()},
      {"SetActivePerrent", engine::Behaviour<SetActivePerrent>()},
      {"SubPartActive", engine::Behaviour<SubPartActive>()},
  };
  return behaviours;
}

bool ReadParameters(JsonFields& f, engine::AnimatorController& out) {
  const nlohmann::json* params = f.Find("parameters");
  if (!params) return true;
  if (!params->is_object()) return f.Fail(f.EntryName("parameters"), "is not an object of names and types");
  // The names are the keys of a JSON object and so cannot repeat in the parsed data; that is why
  // duplicates are not checked here, unlike the names of states.
  for (const auto& [name, type] : params->items()) {
    if (name.empty() || name.size() > kLongestName) {
      return f.Fail(f.EntryName("parameters"), "names a parameter of more than 64 characters, or none");
    }
    // A type that is not text becomes an empty string and ends in the same error as an unknown
    // word.
    const std::string t = type.is_string() ? type.get<std::string>() : "";
    if (t == "trigger") {
      out.parameters.push_back(engine::AnimatorParameter::Trigger(name));
    } else if (t == "bool") {
      out.parameters.push_back(engine::AnimatorParameter::Bool(name));
    } else if (t == "int") {
      out.parameters.push_back(engine::AnimatorParameter::Int(name));
    } else if (t == "float") {
      out.parameters.push_back(engine::AnimatorParameter::Float(name));
    } else {
      return f.Fail(f.EntryName("parameters") + "." + engine::Excerpt(name),
                    "is not \"trigger\", \"bool\", \"int\" or \"float\"");
    }
  }
  return true;
}

// An entry [0.25, "Hit", 3, 1.5] becomes an event at 0.25 that calls Hit with the integer 3 and
// the float 1.5. The last two may be left out, but the float can only follow an integer.
bool ReadEvents(JsonFields& f, engine::AnimatorState& state) {
  const nlohmann::json* events = f.Find("events");
  if (!events) return true;
  if (!events->is_array()) return f.Fail(f.EntryName("events"), "is not an array of [time, name]");
  for (std::size_t i = 0; i < events->size(); ++i) {
    const nlohmann::json& e = (*events)[i];
    engine::StateEvent event;
    // Decided before an element is read: the later lines index e[0] and e[1] and rely on the size
    // and types checked here.
    const bool shape = e.is_array() && e.size() >= 2 && e.size() <= 4 && e[0].is_number() && e[1].is_string();
    const double time = shape ? e[0].get<double>() : -1.0;
    // The range is tested in its negated form, so a time that compares false with everything is
    // refused too. JsonToInt writes the integer straight into the event, which is dropped if the
    // entry fails.
    if (!shape || !(time >= 0.0 && time <= 60.0) || (e.size() > 2 && !JsonToInt(e[2], event.event.intParameter)) ||
        (e.size() > 3 && !e[3].is_number())) {
      return f.Fail(Element(f, "events", i), "is not [time from 0 to 60, name] with an integer and a number after it");
    }
    event.time = static_cast<float>(time);
    event.event.functionName = e[1].get<std::string>();
    if (e.size() > 3) event.event.floatParameter = e[3].get<float>();
    state.events.push_back(std::move(event));
  }
  return true;
}

bool ReadTracks(JsonFields& f, engine::AnimatorState& state) {
  const nlohmann::json* tracks = f.Find("tracks");
  if (!tracks) return true;
  if (!tracks->is_array()) return f.Fail(f.EntryName("tracks"), "is not an array of tracks");
  static const std::map<std::string, engine::AnimatedProperty, std::less<>> kProperties{
      {"LocalPositionX", engine::AnimatedProperty::LocalPositionX},
      {"LocalPositionY", engine::AnimatedProperty::LocalPositionY},
      {"LocalScale", engine::AnimatedProperty::LocalScale},
      {"RotationZ", engine::AnimatedProperty::RotationZ},
      {"Alpha", engine::AnimatedProperty::Alpha},
  };
  for (std::size_t i = 0; i < tracks->size(); ++i) {
    JsonFields t((*tracks)[i], Element(f, "tracks", i));
    engine::PropertyTrack track;
    std::string property;
    // Unknown keys end the read at once; the reads that follow note their problems in t and are
    // judged together by one Ok().
    if (!t.OnlyKeys({"path", "property", "curve"})) return f.Adopt(t);
    ReadName(t, "path", track.path, false);
    t.Text("property", property);
    // Makes the curve required: OptCurve by itself accepts a missing one and would leave the track
    // with an empty curve.
    t.Array("curve");
    OptCurve(t, "curve", track.curve);
    if (!t.Ok()) return f.Adopt(t);
    // Looked up only after Ok(), so a missing property is reported as such and not as an unknown
    // one.
    const auto it = kProperties.find(property);
    if (it == kProperties.end()) {
      // Recorded directly in f under the name of t's entry, so there is nothing to adopt from t.
      return f.Fail(t.EntryName("property"), "is not LocalPositionX, LocalPositionY, LocalScale, RotationZ or Alpha");
    }
    track.property = it->second;
    state.tracks.push_back(std::move(track));
  }
  return true;
}

bool ReadBehaviours(JsonFields& f, engine::AnimatorState& state) {
  const nlohmann::json* list = f.Find("behaviours");
  if (!list) return true;
  if (!list->is_array()) return f.Fail(f.EntryName("behaviours"), "is not an array of behaviour names");
  for (std::size_t i = 0; i < list->size(); ++i) {
    // An entry that is not text is given the end iterator and so shares the error for an unknown
    // name.
    const auto it = (*list)[i].is_string() ? Behaviours().find((*list)[i].get<std::string>()) : Behaviours().end();
    if (it == Behaviours().end()) return f.Fail(Element(f, "behaviours", i), "is no state behaviour");
    // Copies the factory into the state; a name listed twice is added twice, in the order of the
    // file.
    state.behaviours.push_back(it->second);
  }
  return true;
}

bool ReadStates(JsonFields& f, engine::AnimatorController& out) {
  const nlohmann::json* states = f.Array("states");
  if (!states) return false;
  if (states->empty()) return f.Fail(f.EntryName("states"), "is empty");
  std::set<std::string> names;
  for (std::size_t i = 0; i < states->size(); ++i) {
    JsonFields s((*states)[i], Element(f, "states", i));
    engine::AnimatorState state;
    if (!s.OnlyKeys({"name", "length", "loop", "speed", "events", "tracks", "behaviours"})) return f.Adopt(s);
    ReadName(s, "name", state.name, true);
    // Fields that are left out keep the values a new AnimatorState starts with.
    OptFloat(s, "length", state.length, 0.f, 60.f);
    OptBool(s, "loop", state.loop);
    OptFloat(s, "speed", state.speed, 0.f, 100.f);
    // Ok() comes first, so the nested lists are read only when the plain fields are good. The
    // three readers report into s, and Adopt carries the problem up to f.
    if (!s.Ok() || !ReadEvents(s, state) || !ReadTracks(s, state) || !ReadBehaviours(s, state)) return f.Adopt(s);
    // Transitions and the default refer to states by name, so a second state of the same name
    // would make those references ambiguous.
    if (!names.insert(state.name).second) return f.Fail(s.EntryName("name"), "names a state twice");
    out.states.push_back(std::move(state));
  }
  return true;
}

// Reads one condition: ["Combo", "Greater", 2] gives the parameter Combo, the mode Greater and the
// threshold 2, while ["Go", "If"] gets the threshold 0. The parameter has to be in the controller
// already, so parameters must be read before this is called.
bool ReadCondition(JsonFields& f, const std::string& entry, const nlohmann::json& c,
                   const engine::AnimatorController& controller, engine::AnimatorCondition& out) {
  static const std::map<std::string, engine::ConditionMode, std::less<>> kModes{
      {"If", engine::ConditionMode::If},           {"IfNot", engine::ConditionMode::IfNot},
      {"Equals", engine::ConditionMode::Equals},   {"NotEqual", engine::ConditionMode::NotEqual},
      {"Greater", engine::ConditionMode::Greater}, {"Less", engine::ConditionMode::Less},
  };
  const bool shape = c.is_array() && (c.size() == 2 || c.size() == 3) && c[0].is_string() && c[1].is_string() &&
                     (c.size() == 2 || c[2].is_number());
  // A wrong shape is mapped to end() without touching the elements, so it shares one message with
  // an unknown mode.
  const auto mode = shape ? kModes.find(c[1].get<std::string>()) : kModes.end();
  if (mode == kModes.end()) return f.Fail(entry, "is not [parameter, If|IfNot|Equals|NotEqual|Greater|Less, value]");
  out.parameter = c[0].get<std::string>();
  out.mode = mode->second;
  out.threshold = c.size() == 3 ? c[2].get<float>() : 0.f;
  for (const engine::AnimatorParameter& p : controller.parameters) {
    if (p.name == out.parameter) return true;
  }
  return f.Fail(entry, "names no parameter of the controller");
}

bool ReadTransitions(JsonFields& f, engine::AnimatorController& out) {
  const nlohmann::json* list = f.Find("transitions");
  if (!list) return true;
  if (!list->is_array()) return f.Fail(f.EntryName("transitions"), "is not an array of transitions");
  // Searches the states collected so far, which is why ReadStates has to finish before the
  // transitions are read.
  const auto hasState = [&](const std::string& name) {
    for (const engine::AnimatorState& s : out.states) {
      if (s.name == name) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < list->size(); ++i) {
    JsonFields t((*list)[i], Element(f, "transitions", i));
    engine::AnimatorTransition transition;
    std::string trigger;
    if (!t.OnlyKeys({"from", "to", "trigger", "conditions", "exitTime", "canTransitionToSelf"})) return f.Adopt(t);
    t.Text("from", transition.from);
    t.Text("to", transition.to);
    OptText(t, "trigger", trigger);
    // The presence of the key raises hasExitTime, whatever its value: an exitTime of 0 still
    // counts as an exit time and satisfies the check below that a transition has something to wait
    // for.
    if (t.Has("exitTime")) {
      transition.hasExitTime = true;
      OptFloat(t, "exitTime", transition.exitTime, 0.f, 100.f);
    }
    OptBool(t, "canTransitionToSelf", transition.canTransitionToSelf);
    if (!t.Ok()) return f.Adopt(t);
    // Only the start may be the any-state marker; the target has to be a real state.
    if (transition.from != engine::kAnyState && !hasState(transition.from)) {
      return f.Fail(t.EntryName("from"), "names no state of the controller");
    }
    if (!hasState(transition.to)) return f.Fail(t.EntryName("to"), "names no state of the controller");
    if (!trigger.empty()) {
      engine::AnimatorCondition c;
      // A trigger is a short form of a condition: "Go" is rewritten as ["Go", "If"] and takes the
      // same path, so it too must name a parameter of the controller.
      if (!ReadCondition(t, t.EntryName("trigger"), nlohmann::json::array({trigger, "If"}), out, c)) return f.Adopt(t);
      transition.conditions.push_back(c);
    }
    // These are added after the trigger's condition and do not replace it: a trigger with one
    // listed condition gives the transition two.
    if (const nlohmann::json* conditions = t.Find("conditions")) {
      if (!conditions->is_array()) return f.Fail(t.EntryName("conditions"), "is not an array of conditions");
      for (std::size_t k = 0; k < conditions->size(); ++k) {
        engine::AnimatorCondition c;
        if (!ReadCondition(t, Element(t, "conditions", k), (*conditions)[k], out, c)) return f.Adopt(t);
        transition.conditions.push_back(c);
      }
    }
    if (transition.conditions.empty() && !transition.hasExitTime) {
      return f.Fail(t.EntryName("to"),
                    "has neither a condition nor an exit time: it would be taken at once, every step");
    }
    out.transitions.push_back(std::move(transition));
  }
  return true;
}

}  // namespace

bool ReadController(JsonFields& f, engine::AnimatorController& out) {
  if (!f.OnlyKeys({"name", "parameters", "default", "states", "transitions"})) return false;
  ReadName(f, "name", out.name, true);
  OptText(f, "default", out.defaultState);
  if (!f.Ok() || !ReadParameters(f, out) || !ReadStates(f, out) || !ReadTransitions(f, out)) return false;
  // Can be checked only now that the states are known. An empty default is accepted and left empty
  // in the result.
  if (!out.defaultState.empty()) {
    bool found = false;
    for (const engine::AnimatorState& s : out.states) found = found || s.name == out.defaultState;
    if (!found) return f.Fail(f.EntryName("default"), "names no state of the controller");
  }
  return true;
}

}  // namespace game::effect_data
