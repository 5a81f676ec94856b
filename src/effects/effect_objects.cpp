/*
 * Turns the JSON description of an effect object into a recipe, and a recipe into live game
 * objects. Reading checks the values and packs each renderer, animator or component into a Step, a
 * function that holds copies of its settings and adds them to an object later; building runs those
 * steps and never goes back to the JSON. An entry with an "each" list is first expanded into
 * several objects by replacing marks in its texts, and children go through the same expansion and
 * reading recursively. A nested part is read with its own JsonFields, whose problem is adopted by
 * the one above until it reaches the caller.
 */
#include "effects/effect_objects.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "effects/effect_components.h"
#include "effects/effect_fields.h"
#include "engine/animation/animator.h"
#include "engine/core/excerpt.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace game::effect_data {
namespace {

// The settings that the sprite, particle, line and text readers have in common. Each of their
// steps holds a copy and applies it to the renderer it has just added.
struct RendererBase {
  std::string layer{engine::SortingLayers::kDefault};
  int order = 0;
  engine::SpriteMaskInteraction mask = engine::SpriteMaskInteraction::None;

  void ApplyTo(engine::Renderer& r) const {
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    r.maskInteraction = mask;
  }
};

// Called after a reader's own fields and before its step is made. The readers above it ignore the
// results of their single calls, and the f.Ok() test in here is what stops them when any of those
// fields was bad.
bool ReadRendererBase(JsonFields& f, RendererBase& out) {
  std::string mask = "none";
  ReadName(f, "layer", out.layer, false);
  OptInt(f, "order", out.order, -100000, 100000);
  OptText(f, "mask", mask);
  if (!f.Ok()) return false;
  if (mask == "none") {
    out.mask = engine::SpriteMaskInteraction::None;
  } else if (mask == "inside") {
    out.mask = engine::SpriteMaskInteraction::VisibleInsideMask;
  } else if (mask == "outside") {
    out.mask = engine::SpriteMaskInteraction::VisibleOutsideMask;
  } else {
    return f.Fail(f.EntryName("mask"), "is not \"none\", \"inside\" or \"outside\"");
  }
  return true;
}

// A sprite by name, looked up each time an object is built: a name the library lacks yet still
// reaches the drawer, which shows its placeholder. A sprite cannot be changed, so every copy of a
// template shares one placeholder instead of making its own.
class SpriteNamed {
 public:
  // The placeholder is made from name_, not from the parameter, which has been moved from by then.
  // With no name there is no placeholder, and the renderer gets a null sprite.
  explicit SpriteNamed(std::string name)
      : name_(std::move(name)),
        placeholder_(name_.empty() ? nullptr : std::make_shared<engine::Sprite>(engine::Sprite{.name = name_})) {}
  // The library comes first on every call, so a sprite registered after the file was read is used
  // by the next object built.
  engine::SpritePtr operator()() const {
    if (name_.empty()) return nullptr;
    if (engine::SpritePtr sprite = engine::SpriteLibrary::Get(name_)) return sprite;
    return placeholder_;
  }

 private:
  // Must stay declared before placeholder_: members are initialised in the order of declaration,
  // and the placeholder reads this one.
  std::string name_;
  engine::SpritePtr placeholder_;  // shared by the copies of the template's step
};

bool ReadSprite(JsonFields& f, Step& out) {
  if (!f.OnlyKeys({"name", "color", "size", "flipX", "flipY", "layer", "order", "mask"})) return false;
  RendererBase base;
  std::string name;
  engine::Color color = engine::Color::White();
  engine::Vector2 size{};
  bool flipX = false, flipY = false;
  ReadName(f, "name", name, false);
  OptColor(f, "color", color);
  OptVector2(f, "size", size);
  OptBool(f, "flipX", flipX);
  OptBool(f, "flipY", flipY);
  if (!ReadRendererBase(f, base)) return false;
  // Everything is captured by value, because the step runs long after these locals are gone.
  // SpriteNamed is made once here, and copies of the step share its placeholder through the shared
  // pointer.
  out = [=, sprite = SpriteNamed(name)](engine::GameObject& obj) {
    auto& r = obj.AddComponent<engine::SpriteRenderer>();
    base.ApplyTo(r);
    r.sprite = sprite();
    r.color = color;
    r.size = size;
    r.flipX = flipX;
    r.flipY = flipY;
  };
  return true;
}

bool ReadParticles(JsonFields& f, Step& out) {
  if (!f.OnlyKeys({"duration", "looping",  "playOnAwake", "startDelay", "lifetime", "speed",  "speedSpread",  "size",
                   "endSize",  "endAlpha", "color",       "gravity",    "rate",     "bursts", "maxParticles", "radius",
                   "space",    "sprite",   "stopAction",  "layer",      "order",    "mask"})) {
    return false;
  }
  // The engine's defaults, but for looping: an effect's burst plays once unless it says so.
  struct Settings {
    float duration = 5.f, startDelay = 0.f, startLifetime = 5.f, startSpeed = 5.f, speedSpread = 0.f;
    float startSize = 1.f, endSize = 1.f, endAlpha = 1.f, gravityModifier = 0.f, emissionRate = 10.f;
    float shapeRadius = 0.f;
    bool looping = false, playOnAwake = true;
    int maxParticles = 1000;
    engine::Color startColor = engine::Color::White();
  } p;
  std::string space = "local", stop = "none", sprite;
  RendererBase base;
  OptFloat(f, "duration", p.duration, 0.f, 60.f);
  OptBool(f, "looping", p.looping);
  OptBool(f, "playOnAwake", p.playOnAwake);
  OptFloat(f, "startDelay", p.startDelay, 0.f, 60.f);
  OptFloat(f, "lifetime", p.startLifetime, 0.f, 60.f);
  OptFloat(f, "speed", p.startSpeed);
  OptFloat(f, "speedSpread", p.speedSpread, 0.f, 1.f);
  OptFloat(f, "size", p.startSize, 0.f, 100.f);
  OptFloat(f, "endSize", p.endSize, 0.f, 100.f);
  OptFloat(f, "endAlpha", p.endAlpha, 0.f, 1.f);
  OptColor(f, "color", p.startColor);
  OptFloat(f, "gravity", p.gravityModifier, -100.f, 100.f);
  OptFloat(f, "rate", p.emissionRate, 0.f, 1000.f);
  OptInt(f, "maxParticles", p.maxParticles, 0, 10000);
  OptFloat(f, "radius", p.shapeRadius, 0.f, 100.f);
  OptText(f, "space", space);
  OptText(f, "stopAction", stop);
  ReadName(f, "sprite", sprite, false);
  std::vector<engine::ParticleBurst> bursts;
  // The bursts are skipped when an earlier field has already failed; ReadRendererBase below then
  // returns false for it.
  if (const nlohmann::json* list = f.Find("bursts"); list && f.Ok()) {
    if (!list->is_array()) return f.Fail(f.EntryName("bursts"), "is not an array of [time, count]");
    for (std::size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& b = (*list)[i];
      engine::ParticleBurst burst;
      // The order of the tests matters: the size comes before the elements are read, and is_number
      // before get<double>, which throws on another type. [0.5, 20] passes as 20 particles at 0.5,
      // while [61, 20] and [0.5, -1] are refused. The time test is written as "not within", so
      // that a NaN would be refused too.
      if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !JsonToInt(b[1], burst.count) || burst.count < 0 ||
          burst.count > 10000 || !(b[0].get<double>() >= 0.0 && b[0].get<double>() <= 60.0)) {
        return f.Fail(Element(f, "bursts", i), "is not [time from 0 to 60, count from 0 to 10000]");
      }
      burst.time = b[0].get<float>();
      bursts.push_back(burst);
    }
  }
  if (!ReadRendererBase(f, base)) return false;
  // The words are compared only after ReadRendererBase has found `f` in order, so a value of the
  // wrong type is reported as such and not as an unknown word.
  if (space != "local" && space != "world") return f.Fail(f.EntryName("space"), "is not \"local\" or \"world\"");
  if (stop != "none" && stop != "disable" && stop != "destroy") {
    return f.Fail(f.EntryName("stopAction"), "is not \"none\", \"disable\" or \"destroy\"");
  }
  const auto simulation =
      space == "world" ? engine::ParticleSimulationSpace::World : engine::ParticleSimulationSpace::Local;
  // `stop` is known to be one of the three words here, so the last branch can only mean "none".
  const auto action = stop == "destroy"   ? engine::ParticleSystemStopAction::Destroy
                      : stop == "disable" ? engine::ParticleSystemStopAction::Disable
                                          : engine::ParticleSystemStopAction::None;
  // The enums are worked out once while reading, so building only copies values. Each system gets
  // its own copy of the burst list.
  out = [=, named = SpriteNamed(sprite)](engine::GameObject& obj) {
    auto& s = obj.AddComponent<engine::ParticleSystem>();
    base.ApplyTo(s);
    s.duration = p.duration;
    s.looping = p.looping;
    s.playOnAwake = p.playOnAwake;
    s.startDelay = p.startDelay;
    s.startLifetime = p.startLifetime;
    s.startSpeed = p.startSpeed;
    s.speedSpread = p.speedSpread;
    s.startSize = p.startSize;
    s.endSize = p.endSize;
    s.endAlpha = p.endAlpha;
    s.startColor = p.startColor;
    s.gravityModifier = p.gravityModifier;
    s.emissionRate = p.emissionRate;
    s.maxParticles = p.maxParticles;
    s.shapeRadius = p.shapeRadius;
    s.bursts = bursts;
    s.simulationSpace = simulation;
    s.stopAction = action;
    s.sprite = named();
  };
  return true;
}

bool ReadLine(JsonFields& f, Step& out) {
  if (!f.OnlyKeys({"startWidth", "endWidth", "startColor", "endColor", "widthCurve", "gradient", "material",
                   "worldSpace", "layer", "order", "mask"})) {
    return false;
  }
  RendererBase base;
  float startWidth = 0.1f, endWidth = 0.1f;
  engine::Color startColor = engine::Color::White(), endColor = engine::Color::White();
  engine::AnimationCurve widthCurve;
  engine::Gradient gradient;
  std::string material;
  bool worldSpace = true;
  OptFloat(f, "startWidth", startWidth, 0.f, 100.f);
  OptFloat(f, "endWidth", endWidth, 0.f, 100.f);
  OptColor(f, "startColor", startColor);
  OptColor(f, "endColor", endColor);
  OptCurve(f, "widthCurve", widthCurve);
  OptGradient(f, "gradient", gradient);
  ReadName(f, "material", material, false);
  OptBool(f, "worldSpace", worldSpace);
  if (!ReadRendererBase(f, base)) return false;
  // The curve and the gradient are assigned even when the file gives none; the renderer then
  // receives default-constructed ones.
  out = [=](engine::GameObject& obj) {
    auto& line = obj.AddComponent<engine::LineRenderer>();
    base.ApplyTo(line);
    line.startWidth = startWidth;
    line.endWidth = endWidth;
    line.startColor = startColor;
    line.endColor = endColor;
    line.widthCurve = widthCurve;
    line.colorGradient = gradient;
    line.useWorldSpace = worldSpace;
    // A line starts with two points. The file has no key for their positions, so whatever uses the
    // line has to place them.
    line.SetPositionCount(2);
    // The material is looked up while building, because the library is reached through the
    // object's world, which is not known while reading. Without a name the renderer keeps the
    // material it was created with.
    if (!material.empty()) line.material = engine::MaterialLibrary::Of(obj.world()).Get(material);
  };
  return true;
}

bool ReadText(JsonFields& f, Step& out) {
  if (!f.OnlyKeys({"text", "characterSize", "fontSize", "anchor", "color", "layer", "order", "mask"})) return false;
  RendererBase base;
  std::string text, anchor = "MiddleCenter";
  float characterSize = 1.f;
  int fontSize = 0;
  engine::Color color = engine::Color::White();
  OptText(f, "text", text);
  OptFloat(f, "characterSize", characterSize, 0.f, 100.f);
  OptInt(f, "fontSize", fontSize, 0, 1000);
  OptText(f, "anchor", anchor);
  OptColor(f, "color", color);
  if (!ReadRendererBase(f, base)) return false;
  static constexpr const char* kAnchors[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                             "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  // The index found in kAnchors is cast straight to engine::TextAnchor in the step, so the table
  // must keep the order of that enum. "MiddleCenter" gives 4, and a word not in the table leaves
  // -1, which is refused.
  int anchorIndex = -1;
  for (int i = 0; i < 9; ++i) anchorIndex = anchor == kAnchors[i] ? i : anchorIndex;
  if (anchorIndex < 0) return f.Fail(f.EntryName("anchor"), "is not a text anchor (\"MiddleCenter\", ...)");
  out = [=](engine::GameObject& obj) {
    auto& mesh = obj.AddComponent<engine::TextMesh>();
    base.ApplyTo(mesh);
    mesh.text = text;
    mesh.characterSize = characterSize;
    mesh.fontSize = fontSize;
    mesh.anchor = static_cast<engine::TextAnchor>(anchorIndex);
    // The file has no key for alignment; lines of text are centred whatever the anchor.
    mesh.alignment = engine::TextAlignment::Center;
    mesh.color = color;
  };
  return true;
}

// Reads one optional part with the reader given for it. The step is added only when the reader
// succeeds, so `parts` never holds an empty function, which would throw when Build calls it.
template <class Reader>
bool ReadPart(JsonFields& f, std::string_view key, Reader read, std::vector<Step>& parts) {
  const nlohmann::json* field = f.Find(key);
  if (!field || !f.Ok()) return f.Ok();
  JsonFields inner(*field, f.EntryName(key));
  Step step;
  // The problem is recorded in `inner`, so it must be adopted here or the caller's f.Ok() would
  // not show it.
  if (!inner.Ok() || !read(inner, step)) return f.Adopt(inner);
  parts.push_back(std::move(step));
  return true;
}

}  // namespace

// Every "{key}" of the variant in the texts of `value`, in place; a text that is one mark and
// nothing else takes the replacement as it stands (a number stays a number).
// A template's texts are short and its objects a few levels deep; past these a file is damaged
// (and would otherwise grow without end, or walk the stack down).
constexpr std::size_t kLongestText = 4096;
// Bounds the nesting of the JSON as well as the levels of children. The messages below spell out
// 32 and 4096, so they must change along with these constants.
constexpr int kDeepest = 32;

// Every "{key}" of the variant in the texts of `value`, in place; false for a value nested too
// deep or a text grown too long.
bool Substitute(nlohmann::json& value, const nlohmann::json& variant, int depth = 0) {
  if (depth > kDeepest) return false;
  if (value.is_string()) {
    // Most texts hold no mark at all.
    if (value.get_ref<const std::string&>().find('{') == std::string::npos) return true;
    std::string text = value.get<std::string>();
    // A text such as "{count}" with count 3 becomes the number 3, while "x{count}" becomes the
    // text "x3" further down. "{a}{b}" also starts and ends with braces, but there is no key
    // "a}{b", so it falls through to the loop.
    if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
      const auto whole = variant.find(text.substr(1, text.size() - 2));
      if (whole != variant.end()) {
        // The value is taken over as it is and not walked again, so marks inside it stay.
        value = *whole;
        return true;
      }
    }
    // The keys come in sorted order, and a later key also sees what earlier ones put in. With a =
    // "{b}" and b = "2", "x{a}" becomes "x{b}" and then "x2"; with a = "1" and b = "{a}", "x{b}"
    // ends as "x{a}".
    for (const auto& [key, replacement] : variant.items()) {
      const std::string mark = "{" + key + "}";
      if (text.find(mark) == std::string::npos) continue;
      // A value that is not a string is written as its JSON text: 1.5 gives "1.5" and true gives
      // "true".
      const std::string with = replacement.is_string() ? replacement.get<std::string>() : replacement.dump();
      // The search goes on behind the inserted text, so a replacement that contains its own mark
      // is not replaced again without end. The length is checked after each replacement, which
      // stops a growing text early.
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
        text.replace(at, mark.size(), with);
        if (text.size() > kLongestText) return false;
      }
    }
    value = text;
  } else if (value.is_array() || value.is_object()) {
    // For an object this visits the values only; marks in its keys are left alone.
    for (auto& element : value) {
      if (!Substitute(element, variant, depth + 1)) return false;
    }
  }
  return true;
}

// Walked with a list of its own, not the stack: a damaged file may nest thousands deep, and
// even copying such a value recurses once a level.
bool NestedDeeperThan(const nlohmann::json& value, int deepest) {
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
  while (!pending.empty()) {
    // Copied, not referenced, because pop_back destroys the element on the next line.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    // The value itself counts as depth 0, so with a limit of 32 a node at depth 32 passes and one
    // at 33 is refused.
    if (depth > deepest) return true;
    if (node->is_array() || node->is_object()) {
      for (const auto& element : *node) pending.emplace_back(&element, depth + 1);
    }
  }
  return false;
}

bool EachVariant(const nlohmann::json& entry, JsonFields& f, const std::function<bool(JsonFields& variant)>& read) {
  // Has to come before anything else: the copying, the substitution and the reading below all
  // recurse once a level. The entries of "each" are part of `entry` and are measured with it.
  if (NestedDeeperThan(entry, kDeepest)) return f.Fail(f.Path(), "is nested deeper than 32");
  const nlohmann::json* each = f.Find("each");
  if (!each) {
    if (!f.Ok()) return false;
    // Read where it stands: only a variant needs a copy of its own.
    JsonFields variant(entry, f.Path());
    return read(variant);
  }
  if (!each->is_array() || each->empty()) return f.Fail(f.EntryName("each"), "is not an array of replacements");
  // Every variant is made before the first is read, so a bad one leaves out all of them.
  std::vector<nlohmann::json> variants;
  variants.reserve(each->size());
  for (std::size_t i = 0; i < each->size(); ++i) {
    if (!(*each)[i].is_object()) return f.Fail(Element(f, "each", i), "is not an object of replacements");
    // The copy leaves out "each", so the replacements are not themselves substituted. An entry
    // named "coin_{n}" with [{"n": 1}, {"n": 2}] becomes two objects, "coin_1" and "coin_2".
    nlohmann::json& copy = variants.emplace_back(nlohmann::json::object());
    for (const auto& [key, value] : entry.items()) {
      if (key != "each") copy.emplace(key, value);
    }
    if (!Substitute(copy, (*each)[i])) {
      return f.Fail(Element(f, "each", i), "makes texts longer than 4096 characters or objects nested deeper than 32");
    }
  }
  // The path ends in "each[i]", so a problem tells which variant it came from. The first failure
  // ends the loop, but the variants before it have already been handed to `read`.
  for (std::size_t i = 0; i < variants.size(); ++i) {
    JsonFields variant(variants[i], Element(f, "each", i));
    if (!read(variant)) return false;
  }
  return true;
}

// Applies the substitution to the name alone and records no problem anywhere. Names are appended
// as they are made, so after false the list may hold some of them and should not be used.
bool VariantNames(const nlohmann::json& entry, std::vector<std::string>& names) {
  if (!entry.is_object()) return false;
  const auto name = entry.find("name");
  if (name == entry.end() || !name->is_string()) return false;
  const auto each = entry.find("each");
  if (each == entry.end()) {
    names.push_back(name->get<std::string>());
    return true;
  }
  if (!each->is_array() || each->empty()) return false;
  for (const nlohmann::json& variant : *each) {
    if (!variant.is_object()) return false;
    nlohmann::json made = *name;
    // A name that is a single mark can turn into another type: "{n}" with n 3 becomes the number
    // 3, which is no name.
    if (!Substitute(made, variant) || !made.is_string()) return false;
    names.push_back(made.get<std::string>());
  }
  return true;
}

// Fills the recipe as it goes, so after false it may be half filled and has to be thrown away, as
// the recipe of a failed child is below. The depth is 0 for a template and grows by one with each
// level of children.
bool ReadObject(JsonFields& f, ObjectRecipe& out, int depth) {
  if (depth > kDeepest) return f.Fail(f.EntryName("children"), "are nested deeper than 32");
  if (!f.OnlyKeys({"name", "each", "position", "rotation", "scale", "active", "sprite", "particles", "line", "text",
                   "animator", "components", "children"})) {
    return false;
  }
  ReadName(f, "name", out.name, true);
  OptVector(f, "position", out.position);
  OptFloat(f, "rotation", out.rotation, -3600.f, 3600.f);
  // One number scales x and y alike and keeps z at 1, so 2 gives (2, 2, 1). Anything else goes to
  // OptVector, which also reports a value that is neither form.
  if (const nlohmann::json* scale = f.Find("scale"); scale && scale->is_number()) {
    float s = 1.f;
    OptFloat(f, "scale", s, -100.f, 100.f);
    out.scale = {s, s, 1.f};
  } else {
    OptVector(f, "scale", out.scale);
  }
  OptBool(f, "active", out.active);
  if (!f.Ok()) return false;
  // The steps run in the order they are added here, whatever order the file has the keys in.
  // Results are not looked at one by one, since a failure stays in `f` and the f.Ok() test below
  // catches it.
  ReadPart(f, "sprite", ReadSprite, out.parts);
  ReadPart(f, "particles", ReadParticles, out.parts);
  ReadPart(f, "line", ReadLine, out.parts);
  ReadPart(f, "text", ReadText, out.parts);
  std::string controller;
  ReadName(f, "animator", controller, false);
  if (!f.Ok()) return false;
  if (!controller.empty()) {
    // Holds only the controller's name; the Animator is made anew for each object built, after the
    // renderers.
    out.parts.push_back([controller](engine::GameObject& obj) { obj.AddComponent<engine::Animator>(controller); });
  }
  if (const nlohmann::json* children = f.Find("children")) {
    if (!children->is_array()) return f.Fail(f.EntryName("children"), "is not an array of objects");
    for (std::size_t i = 0; i < children->size(); ++i) {
      JsonFields entry((*children)[i], Element(f, "children", i));
      const bool read = EachVariant((*children)[i], entry, [&](JsonFields& child) {
        // A new recipe for each variant: optional fields leave their targets untouched, so a
        // reused one would carry values over from the variant before.
        ObjectRecipe recipe;
        // A child's problem climbs in two steps, from `child` to `entry` here and from `entry` to
        // `f` after EachVariant returns. Leaving out either would lose the message.
        if (!ReadObject(child, recipe, depth + 1)) return entry.Adopt(child);
        out.children.push_back(std::move(recipe));
        return true;
      });
      if (!read) return f.Adopt(entry);
    }
  }
  if (const nlohmann::json* components = f.Find("components")) {
    JsonFields list(*components, f.EntryName("components"));
    if (!list.Ok()) return f.Adopt(list);
    // Components are walked in the sorted order of their names, not in the order of the file, and
    // are later added to the object in that order.
    for (const auto& [name, fields] : components->items()) {
      // The name is checked before its fields are read, so ReadComponent is called only for names
      // that IsEffectComponent accepts.
      if (!IsEffectComponent(name)) return f.Fail(list.EntryName(engine::Excerpt(name)), "is no effect component");
      JsonFields c(fields, list.EntryName(name));
      Step step;
      if (!c.Ok() || !ReadComponent(name, c, step)) return f.Adopt(c);
      out.components.push_back(std::move(step));
    }
  }
  return true;
}

// Leaves the recipe unchanged, so one recipe can build any number of objects. The root's own name
// is not applied, since the caller has already created `obj`; names are used only for the
// children.
void Build(const ObjectRecipe& recipe, engine::GameObject& obj) {
  engine::Transform& t = obj.transform();
  t.SetLocalPosition(recipe.position);
  t.SetLocalEulerAngles({0.f, 0.f, recipe.rotation});
  t.SetLocalScale(recipe.scale);
  for (const Step& part : recipe.parts) part(obj);
  // Each child is finished, with its own children and components, before the next one starts. All
  // of them must exist before the loop below, because this object's components may refer to them.
  for (const ObjectRecipe& child : recipe.children) Build(child, obj.world().CreateObject(child.name, &t));
  for (const Step& component : recipe.components) component(obj);
  // Comes last, so the parts, children and components are all added while this object has not yet
  // been switched off by its recipe.
  if (!recipe.active) obj.SetActive(false);
}

}  // namespace game::effect_data
