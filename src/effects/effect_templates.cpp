#include "effects/effect_templates.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "effects/effect_controllers.h"
#include "effects/effect_fields.h"
#include "effects/effect_objects.h"
#include "engine/animation/animator_system.h"
#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"
#include "foundation/json_fields.h"
#include "foundation/resource_loader.h"

namespace game {
namespace {

using nlohmann::json;

struct FileReader {
  FileReader(engine::World& w, std::string name)
      : world(w), file(std::move(name)), log(engine::LogLevel::Error, file) {}

  engine::World& world;
  std::string file;
  engine::BoundedLog log;

  void Skip(const JsonFields& entry) { log.Write(file + ": " + entry.Problem() + "; the entry is skipped"); }

  // Calls `read` on each object of the top-level list `key`, if there is one.
  template <class Read>
  void Each(const json& top, const char* key, Read read) {
    const json* list = List(top, key);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
      JsonFields entry((*list)[i], std::string(key) + "[" + std::to_string(i) + "]");
      if (!entry.Ok() || !read((*list)[i], entry)) Skip(entry);
    }
  }

  void Controllers(const json& top) {
    Each(top, "controllers", [&](const json&, JsonFields& entry) {
      engine::AnimatorController controller;
      if (!effect_data::ReadController(entry, controller)) return false;
      world.GetSystem<engine::AnimatorSystem>().RegisterController(std::move(controller));
      return true;
    });
  }

  void Materials(const json& top) {
    Each(top, "materials", [&](const json&, JsonFields& entry) {
      std::string name, texture;
      engine::Vector2 scale{1.f, 1.f}, offset{};
      if (!entry.OnlyKeys({"name", "texture", "scale", "offset"})) return false;
      effect_data::ReadName(entry, "name", name, true);
      effect_data::ReadName(entry, "texture", texture, false);
      effect_data::OptVector2(entry, "scale", scale);
      effect_data::OptVector2(entry, "offset", offset);
      if (!entry.Ok()) return false;
      engine::MaterialPtr material = engine::MaterialLibrary::Of(world).Get(name);
      material->mainTexture = engine::SpriteLibrary::Get(texture);
      if (!material->mainTexture && !texture.empty()) {
        material->mainTexture = std::make_shared<engine::Sprite>(engine::Sprite{.name = texture});
      }
      material->mainTextureScale = scale;
      material->mainTextureOffset = offset;
      return true;
    });
  }

  // The top-level list `key`, or nullptr (with a log line when it is there but no array).
  const json* List(const json& top, const char* key) {
    const auto it = top.find(key);
    if (it == top.end()) return nullptr;
    if (!it->is_array()) {
      log.Write(file + ": " + key + " is not an array; it is ignored");
      return nullptr;
    }
    return &*it;
  }

  // Reads template entry `i` and registers its objects; the number registered. A name the world
  // already holds refuses the entry, unless the entry was put off while its names were free: a
  // name registered since then is the game's own and keeps its template.
  int Template(const json& value, std::size_t i, bool putOff) {
    int registered = 0;
    JsonFields entry(value, "templates[" + std::to_string(i) + "]");
    const bool read =
        entry.Ok() && effect_data::EachVariant(value, entry, [&](JsonFields& f) {
          effect_data::ObjectRecipe recipe;
          if (!effect_data::ReadObject(f, recipe)) return entry.Adopt(f);
          if (!putOff && world.HasTemplate(recipe.name)) {
            return entry.Fail(f.EntryName("name"),
                              engine::QuotedExcerpt(recipe.name) + " is a template the game builds");
          }
          world.RegisterTemplate(recipe.name, [recipe](engine::GameObject& obj) { effect_data::Build(recipe, obj); });
          ++registered;
          return true;
        });
    if (!read) Skip(entry);
    return registered;
  }
};

// A file's reader and its JSON, kept while any of its template entries waits to be read.
struct EffectFile {
  EffectFile(engine::World& world, std::string name, json parsed)
      : reader(world, std::move(name)), top(std::move(parsed)) {}
  FileReader reader;
  json top;
};
using EffectFilePtr = std::shared_ptr<EffectFile>;

// Whether every name is new to the world and to the entry itself (a taken name makes the
// entry fail, and where it fails decides which of its objects are kept).
bool NamesFree(engine::World& world, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (world.HasTemplate(names[i])) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (names[j] == names[i]) return false;
    }
  }
  return true;
}

// Registers the file's templates; with `putOff`, an entry whose names are all free is read when
// one of them is first asked for (most effects a run never plays), the others at once. The
// number of templates registered or put off.
int Templates(const EffectFilePtr& file, bool putOff) {
  engine::World& world = file->reader.world;
  const json* list = file->reader.List(file->top, "templates");
  if (!list) return 0;
  int count = 0;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& value = (*list)[i];
    std::vector<std::string> names;
    if (putOff && effect_data::VariantNames(value, names) && NamesFree(world, names)) {
      count += static_cast<int>(names.size());
      world.RegisterTemplateSource(std::move(names), [file, &value, i] { file->reader.Template(value, i, true); });
    } else {
      count += file->reader.Template(value, i, false);
    }
  }
  return count;
}

int RegisterFiles(const std::vector<EffectFilePtr>& files, bool putOff) {
  for (const EffectFilePtr& loaded : files) {
    for (const auto& [key, value] : loaded->top.items()) {
      if (key != "controllers" && key != "materials" && key != "templates") {
        loaded->reader.log.Write(loaded->reader.file + ": " + engine::Excerpt(key) +
                                 " is not a list of effect data; it is ignored");
      }
    }
  }
  for (const EffectFilePtr& loaded : files) loaded->reader.Controllers(loaded->top);
  for (const EffectFilePtr& loaded : files) loaded->reader.Materials(loaded->top);
  int registered = 0;
  for (const EffectFilePtr& loaded : files) registered += Templates(loaded, putOff);
  return registered;
}

// The file's JSON object, or nothing with a log line.
EffectFilePtr Parse(engine::World& world, std::string_view file, std::string_view text) {
  std::optional<json> parsed = ParseResourceJson(file, text, "its effects are not made");
  if (!parsed) return nullptr;
  if (!parsed->is_object()) {
    engine::Log::Error(std::string(file) + ": the file is not a JSON object; its effects are not made");
    return nullptr;
  }
  // Moved, never copied: copying a damaged file's tree recurses once a level.
  return std::make_shared<EffectFile>(world, std::string(file), std::move(*parsed));
}

}  // namespace

int RegisterEffectText(engine::World& world, std::string_view file, std::string_view text) {
  EffectFilePtr loaded = Parse(world, file, text);
  if (!loaded) return 0;
  return RegisterFiles({loaded}, false);
}

int RegisterEffectTemplates(engine::World& world, std::string_view folder) {
  std::vector<EffectFilePtr> files;
  for (const std::string& file : engine::Resources::List(folder)) {
    const std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) continue;
    if (EffectFilePtr loaded = Parse(world, file, *text)) files.push_back(std::move(loaded));
  }
  if (files.empty()) engine::Log::Error(std::string(folder) + ": no effect files; the board shows no effects");
  return RegisterFiles(files, true);
}

}  // namespace game
