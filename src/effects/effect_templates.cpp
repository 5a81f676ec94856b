#include "effects/effect_templates.h"

#include <deque>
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
    const auto it = top.find(key);
    if (it == top.end()) return;
    if (!it->is_array()) {
      log.Write(file + ": " + key + " is not an array; it is ignored");
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      JsonFields entry((*it)[i], std::string(key) + "[" + std::to_string(i) + "]");
      if (!entry.Ok() || !read((*it)[i], entry)) Skip(entry);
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

  int Templates(const json& top) {
    int registered = 0;
    Each(top, "templates", [&](const json& value, JsonFields& entry) {
      return effect_data::EachVariant(value, entry, [&](JsonFields& f) {
        effect_data::ObjectRecipe recipe;
        if (!effect_data::ReadObject(f, recipe)) return entry.Adopt(f);
        if (world.HasTemplate(recipe.name)) {
          return entry.Fail(f.EntryName("name"), engine::QuotedExcerpt(recipe.name) + " is a template the game builds");
        }
        world.RegisterTemplate(recipe.name, [recipe](engine::GameObject& obj) { effect_data::Build(recipe, obj); });
        ++registered;
        return true;
      });
    });
    return registered;
  }
};

struct LoadedFile {
  std::string file;
  json top;
};

int RegisterFiles(engine::World& world, const std::vector<LoadedFile>& files) {
  std::deque<FileReader> readers;
  for (const LoadedFile& loaded : files) {
    FileReader& reader = readers.emplace_back(world, loaded.file);
    for (const auto& [key, value] : loaded.top.items()) {
      if (key != "controllers" && key != "materials" && key != "templates") {
        reader.log.Write(loaded.file + ": " + engine::Excerpt(key) + " is not a list of effect data; it is ignored");
      }
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) readers[i].Controllers(files[i].top);
  for (std::size_t i = 0; i < files.size(); ++i) readers[i].Materials(files[i].top);
  int registered = 0;
  for (std::size_t i = 0; i < files.size(); ++i) registered += readers[i].Templates(files[i].top);
  return registered;
}

// The file's JSON object, or nothing with a log line.
std::optional<LoadedFile> Parse(std::string_view file, std::string_view text) {
  std::optional<json> parsed = ParseResourceJson(file, text, "its effects are not made");
  if (!parsed) return std::nullopt;
  if (!parsed->is_object()) {
    engine::Log::Error(std::string(file) + ": the file is not a JSON object; its effects are not made");
    return std::nullopt;
  }
  return LoadedFile{std::string(file), std::move(*parsed)};
}

}  // namespace

int RegisterEffectText(engine::World& world, std::string_view file, std::string_view text) {
  std::optional<LoadedFile> loaded = Parse(file, text);
  if (!loaded) return 0;
  // Moved, never copied: copying a damaged file's tree recurses once a level.
  std::vector<LoadedFile> files;
  files.push_back(std::move(*loaded));
  return RegisterFiles(world, files);
}

int RegisterEffectTemplates(engine::World& world, std::string_view folder) {
  std::vector<LoadedFile> files;
  for (const std::string& file : engine::Resources::List(folder)) {
    const std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) continue;
    if (std::optional<LoadedFile> loaded = Parse(file, *text)) files.push_back(std::move(*loaded));
  }
  if (files.empty()) engine::Log::Error(std::string(folder) + ": no effect files; the board shows no effects");
  return RegisterFiles(world, files);
}

}  // namespace game
