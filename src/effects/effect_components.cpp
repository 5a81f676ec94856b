/*
 * Turns the JSON fields of a named component into a step that later adds the component to an
 * object. A table maps the name to a reader, which refuses unknown keys, lets given fields replace
 * its defaults and hands out a lambda holding the values. Bad data is thus rejected before an
 * object is touched, while paths and neighbouring components are looked up only when the step
 * runs. A reader that returns false leaves its step unset. Callers check that a name is known
 * before they read it.
 */
#include "effects/effect_components.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "effects/anim_event_listener.h"
#include "effects/animation_listener.h"
#include "effects/double_rainbow_controll.h"
#include "effects/dummy_object.h"
#include "effects/effect_fields.h"
#include "effects/lightning_anim_script.h"
#include "effects/lightning_line.h"
#include "effects/line_renderer_manager.h"
#include "effects/mission_item_rooting.h"
#include "effects/mission_item_rooting_script.h"
#include "effects/moving.h"
#include "effects/particle_units.h"
#include "effects/reward_ads_get_item.h"
#include "effects/score_movement.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "foundation/auto_destroy.h"
#include "foundation/highlight.h"

namespace game::effect_data {
namespace {

using Reader = std::function<bool(JsonFields&, Step&)>;

// The object at `path` below `obj` (the object itself for an empty path), or nullptr.
engine::GameObject* At(engine::GameObject& obj, const std::string& path) {
  // Because an empty path answers with obj, readers whose reference must stay unset when it is not
  // named test for an empty string before they call this.
  if (path.empty()) return &obj;
  engine::Transform* t = obj.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

// Gives nullptr both when the path leads nowhere and when the object found has no T; the caller
// cannot tell the two apart.
template <class T>
T* ComponentAt(engine::GameObject& obj, const std::string& path) {
  engine::GameObject* at = At(obj, path);
  return at ? at->GetComponent<T>() : nullptr;
}

// A component without fields.
template <class T>
Reader Plain() {
  // The empty key list refuses a field of whatever name, so a setting put on a component that
  // takes none fails the read instead of being ignored.
  return [](JsonFields& f, Step& out) {
    if (!f.OnlyKeys({})) return false;
    out = [](engine::GameObject& obj) { obj.AddComponent<T>(); };
    return true;
  };
}

// The checks are chained with ||, so reading stops at the first bad field. With only Timer given
// as 2, the step sets Timer to 2 and reuse to false.
bool ReadParticleUnit(JsonFields& f, Step& out) {
  float timer = 0.5f;
  bool reuse = false;
  if (!f.OnlyKeys({"Timer", "reuse"}) || !OptFloat(f, "Timer", timer, 0.f, 60.f) || !OptBool(f, "reuse", reuse)) {
    return false;
  }
  // Captured by value, as in the other readers: the step runs after this function has returned,
  // when references to its locals would dangle.
  out = [=](engine::GameObject& obj) {
    auto& unit = obj.AddComponent<ParticleUnit>();
    unit.Timer = timer;
    unit.reuse = reuse;
  };
  return true;
}

bool ReadAutoDestroy(JsonFields& f, Step& out) {
  float least = 0.f, most = 1.f;
  if (!f.OnlyKeys({"minTime", "maxTime"}) || !OptFloat(f, "minTime", least, 0.f, 60.f) ||
      !OptFloat(f, "maxTime", most, 0.f, 60.f)) {
    return false;
  }
  out = [=](engine::GameObject& obj) {
    auto& timer = obj.AddComponent<AutoDestroy>();
    timer.minTime = least;
    timer.maxTime = most;
  };
  return true;
}

bool ReadItemParticleUnit(JsonFields& f, Step& out) {
  if (!f.OnlyKeys({})) return false;
  out = [](engine::GameObject& obj) {
    auto& unit = obj.AddComponent<ItemParticleUnit>();
    // The list is filled once, from the particle systems below the object when the step runs; one
    // added later is not in it.
    for (engine::ParticleSystem* p : obj.GetComponentsInChildren<engine::ParticleSystem>(true))
      unit.particles.emplace_back(p);
  };
  return true;
}

bool ReadDummyObject(JsonFields& f, Step& out) {
  if (!f.OnlyKeys({})) return false;
  out = [](engine::GameObject& obj) {
    // Taken from the same object, so the sprite renderer has to be added before this step runs, or
    // the overlay has nothing to draw with.
    obj.AddComponent<DummyObject>().renderer = obj.GetComponent<engine::SpriteRenderer>();
  };
  return true;
}

bool ReadLightningLine(JsonFields& f, Step& out) {
  float moveTime = 0.4f;
  std::string particle, child;
  if (!f.OnlyKeys({"moveTime", "rainbowParticle", "childLine"}) || !OptFloat(f, "moveTime", moveTime, 0.f, 60.f) ||
      !ReadName(f, "rainbowParticle", particle, false) || !ReadName(f, "childLine", child, false)) {
    return false;
  }
  out = [=](engine::GameObject& obj) {
    auto& line = obj.AddComponent<LightningLine>();
    line.moveTime = moveTime;
    line.rainbowParticle = particle;
    line.mLineRenderer = obj.GetComponent<engine::LineRenderer>();
    // Looked up only for a given name: an empty path would yield the object's own line renderer,
    // and the child line would be the same one as mLineRenderer.
    if (!child.empty()) line.mLineRenderer_Child = ComponentAt<engine::LineRenderer>(obj, child);
  };
  return true;
}

bool ReadLineRendererManager(JsonFields& f, Step& out) {
  float delay = 0.07f;
  std::string spriteBlock;
  std::vector<std::string> materials;
  // DelayTime starts at 0.001, not at 0 like the other times here, so a delay of zero is refused.
  if (!f.OnlyKeys({"DelayTime", "LightningMat", "spriteBlock"}) || !OptFloat(f, "DelayTime", delay, 0.001f, 60.f) ||
      !ReadName(f, "spriteBlock", spriteBlock, false)) {
    return false;
  }
  // The list may be left out, which leaves no materials, but once present it has to be an array of
  // texts.
  if (f.Has("LightningMat") && !f.TextArray("LightningMat", materials)) return false;
  for (std::size_t i = 0; i < materials.size(); ++i) {
    if (materials[i].empty() || materials[i].size() > kLongestName) {
      // The message names the entry by its index, so one bad name in a long list can be found.
      return f.Fail(Element(f, "LightningMat", i), "is not a material name");
    }
  }
  out = [=](engine::GameObject& obj) {
    auto& holder = obj.AddComponent<LineRendererManager>();
    holder.DelayTime = delay;
    // Names become materials only here, because the library belongs to the object's world and the
    // reader has none. The order of the file is kept, and a name listed twice is added twice.
    for (const std::string& name : materials)
      holder.LightningMat.push_back(engine::MaterialLibrary::Of(obj.world()).Get(name));
    if (!spriteBlock.empty()) holder.spriteBlock = ComponentAt<engine::SpriteRenderer>(obj, spriteBlock);
  };
  return true;
}

bool ReadRainbow(JsonFields& f, Step& out) {
  std::string path;
  if (!f.OnlyKeys({"renderer"}) || !ReadName(f, "renderer", path, false)) return false;
  out = [=](engine::GameObject& obj) {
    // Without a renderer path this is the sprite renderer on the object itself.
    obj.AddComponent<Rainbow>().renderer = ComponentAt<engine::SpriteRenderer>(obj, path);
  };
  return true;
}

bool ReadScoreMovement(JsonFields& f, Step& out) {
  float time = 0.5f, speed = 1.f, height = 10.f;
  // Only movingTime is given a range here; _preSpeed and heightValue fall under OptFloat's default
  // limits.
  if (!f.OnlyKeys({"movingTime", "_preSpeed", "heightValue"}) || !OptFloat(f, "movingTime", time, 0.f, 60.f) ||
      !OptFloat(f, "_preSpeed", speed) || !OptFloat(f, "heightValue", height)) {
    return false;
  }
  out = [=](engine::GameObject& obj) {
    auto& score = obj.AddComponent<ScoreMovement>();
    score.movingTime = time;
    score._preSpeed = speed;
    score.heightValue = height;
    score._score = obj.GetComponent<engine::TextMesh>();
  };
  return true;
}

bool ReadMoving(JsonFields& f, Step& out) {
  float time = 0.4f;
  if (!f.OnlyKeys({"MoveTime"}) || !OptFloat(f, "MoveTime", time, 0.f, 60.f)) return false;
  out = [=](engine::GameObject& obj) { obj.AddComponent<Moving>().MoveTime = time; };
  return true;
}

bool ReadMissionItemRooting(JsonFields& f, Step& out) {
  float time = 0.8f;
  std::string image;
  engine::AnimationCurve scale;
  if (!f.OnlyKeys({"_moveTime", "_ItemRootingScale", "image"}) || !OptFloat(f, "_moveTime", time, 0.f, 60.f) ||
      !OptCurve(f, "_ItemRootingScale", scale) || !ReadName(f, "image", image, false)) {
    return false;
  }
  out = [=](engine::GameObject& obj) {
    auto& item = obj.AddComponent<MissionItemRooting>();
    item._moveTime = time;
    item._ItemRootingScale = scale;
    // With no image named, the object's own sprite renderer is used.
    item._mImage = ComponentAt<engine::SpriteRenderer>(obj, image);
    // AnimationListener is itself a component from this table, so its step has to run before this
    // one; otherwise the lookup finds no listener.
    item._listener = obj.GetComponent<AnimationListener>();
  };
  return true;
}

bool ReadRewardAdsGetItem(JsonFields& f, Step& out) {
  float moveTime = 0.5f, startScale = 1.7f, speed1 = 0.004f, speed2 = 0.0015f;
  engine::AnimationCurve grow, land;
  std::string sound;
  if (!f.OnlyKeys({"moveTime", "StartScale", "scaleCurve", "scaleCurve_End", "addSpeed_1", "addSpeed_2", "endSound"}) ||
      !OptFloat(f, "moveTime", moveTime, 0.f, 60.f) || !OptFloat(f, "StartScale", startScale, 0.f, 100.f) ||
      !OptCurve(f, "scaleCurve", grow) || !OptCurve(f, "scaleCurve_End", land) ||
      !OptFloat(f, "addSpeed_1", speed1, 0.0001f, 1.f) || !OptFloat(f, "addSpeed_2", speed2, 0.f, 1.f) ||
      !ReadName(f, "endSound", sound, false)) {
    return false;
  }
  out = [=](engine::GameObject& obj) {
    auto& item = obj.AddComponent<RewardAdsGetItem>();
    item.moveTime = moveTime;
    item.StartScale = startScale;
    item.scaleCurve = grow;
    item.scaleCurve_End = land;
    item.addSpeed_1 = speed1;
    item.addSpeed_2 = speed2;
    item.endSound = sound;
    item.spriteRenderer = obj.GetComponent<engine::SpriteRenderer>();
  };
  return true;
}

bool ReadDoubleRainbowControll(JsonFields& f, Step& out) {
  float time = 0.15f;
  std::string first, second;
  if (!f.OnlyKeys({"rainbowPart_0", "rainbowPart_1", "moveTime"}) || !ReadName(f, "rainbowPart_0", first, false) ||
      !ReadName(f, "rainbowPart_1", second, false) || !OptFloat(f, "moveTime", time, 0.f, 60.f)) {
    return false;
  }
  out = [=](engine::GameObject& obj) {
    auto& pair = obj.AddComponent<DoubleRainbowControll>();
    // A part without a path is the object itself, and a path that finds nothing leaves the part
    // empty, which StartAnimation and Glide skip.
    pair.rainbowPart_0 = At(obj, first);
    pair.rainbowPart_1 = At(obj, second);
    pair.moveTime = time;
  };
  return true;
}

bool ReadLightningAnimScript(JsonFields& f, Step& out) {
  float speed = 10.f, end = 0.f;
  std::string particle;
  if (!f.OnlyKeys({"Speed", "Particle", "ParticleEndTime"}) || !OptFloat(f, "Speed", speed) ||
      !ReadName(f, "Particle", particle, false) || !OptFloat(f, "ParticleEndTime", end, 0.f, 60.f)) {
    return false;
  }
  out = [=](engine::GameObject& obj) {
    auto& spark = obj.AddComponent<LightningAnimScript>();
    spark.Speed = speed;
    spark.ParticleEndTime = end;
    // An unnamed particle stays unset; At would otherwise answer with the object that carries this
    // component.
    if (!particle.empty()) spark.Particle = At(obj, particle);
  };
  return true;
}

bool ReadMissionItemRootingScript(JsonFields& f, Step& out) {
  float time = 1.f;
  if (!f.OnlyKeys({"MoveTime"}) || !OptFloat(f, "MoveTime", time, 0.f, 60.f)) return false;
  out = [=](engine::GameObject& obj) { obj.AddComponent<MissionItemRootingScript>().MoveTime = time; };
  return true;
}

bool ReadHighlight(JsonFields& f, Step& out) {
  int depth = 10;
  // Read as an integer within 100000 either side of zero; 10 stands when depth is left out.
  if (!f.OnlyKeys({"depth"}) || !OptInt(f, "depth", depth, -100000, 100000)) return false;
  out = [=](engine::GameObject& obj) { obj.AddComponent<Highlight>().depth = depth; };
  return true;
}

// The one list of names: a new component needs a reader and an entry here. The table is built on
// the first call, which avoids depending on the order of static initialisation, and std::less<>
// lets a string_view be looked up without making a string of it.
const std::map<std::string, Reader, std::less<>>& Readers() {
  static const std::map<std::string, Reader, std::less<>> readers{
      {"AnimEventListener", Plain<AnimEventListener>()},
      {"AnimationListener", Plain<AnimationListener>()},
      {"AutoDestroy", ReadAutoDestroy},
      {"DoubleRainbowControll", ReadDoubleRainbowControll},
      {"DummyObject", ReadDummyObject},
      {"Highlight", ReadHighlight},
      {"ItemParticleUnit", ReadItemParticleUnit},
      {"LightningAnimScript", ReadLightningAnimScript},
      {"LightningLine", ReadLightningLine},
      {"LineRendererManager", ReadLineRendererManager},
      {"MissionItemRooting", ReadMissionItemRooting},
      {"MissionItemRootingScript", ReadMissionItemRootingScript},
      {"Moving", ReadMoving},
      {"ParticleUnit", ReadParticleUnit},
      {"Rainbow", ReadRainbow},
      {"RewardAdsGetItem", ReadRewardAdsGetItem},
      {"ScoreMovement", ReadScoreMovement},
  };
  return readers;
}

}  // namespace

// Asks the same table that ReadComponent uses, so a name accepted here has a reader there.
bool IsEffectComponent(std::string_view name) {
  return Readers().count(name) > 0;
}

// The result of find is used without a comparison with end(), so an unknown name is undefined
// behaviour, not a reported error; call IsEffectComponent first.
bool ReadComponent(std::string_view name, JsonFields& f, Step& out) {
  return Readers().find(name)->second(f, out);
}

}  // namespace game::effect_data
