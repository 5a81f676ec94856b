/*
 * Looks up effect templates and places copies of them in the world. LoadTable fills the rows and
 * the single template names, and ShowParticle picks a template from the rows by kind, colour and
 * hit points, except for NORMAL blocks, whose effects come from the object pool by name. Table
 * effects and the star and time bomb effects share PlaceCopy, while the hint pieces are
 * instantiated directly and removed with DestroyParticle.
 */
#include "effects/particle_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/json_fields.h"
#include "foundation/resource_loader.h"
#include "foundation/table_cache.h"

namespace game {
namespace {

// The table as the settings resource holds it.
struct ParticleTable {
  // Kept in file order, which matters because ParticleTemplateFor takes the first row that fits.
  std::vector<ParticlePrefab> rows;
  std::vector<std::pair<std::string, std::string>> singles;  // field name, template

  static std::optional<ParticleTable> FromJson(const nlohmann::json& json, std::string_view file,
                                               std::string& problem) {
    ParticleTable table;
    JsonFields top(json, "");
    for (const char* single : {"hintParticle", "scoreStarParticle", "activeTimeBombIce", "activeTimeBombLava"}) {
      std::string name;
      // Only names present in the file are recorded, so an absent one leaves the manager's current
      // template name in place.
      if (top.Has(single) && top.Text(single, name)) table.singles.emplace_back(single, name);
    }
    if (!top.Ok()) {
      problem = top.Problem();
      return std::nullopt;
    }
    const bool read = ReadEachEntry(json, "particles", file, problem, [&](JsonFields& entry) {
      ParticlePrefab row;
      std::string id;
      if (!entry.OnlyKeys({"name", "id", "colors"})) return false;
      entry.Text("name", row.name);
      entry.Text("id", id);
      const nlohmann::json* colors = entry.Array("colors");
      // The fields read so far are judged together here, before colors is dereferenced in the loop
      // below.
      if (!entry.Ok()) return false;
      const std::optional<EID> kind = EIDFromName(id);
      if (!kind) return entry.Fail(entry.EntryName("id"), "is no block kind");
      row.id = *kind;
      for (std::size_t i = 0; i < colors->size(); ++i) {
        // Each colour has its own reader, labelled with its index, such as "[2]" for the third, so
        // a problem points at the exact entry; Adopt passes that problem on to the row's reader.
        JsonFields c((*colors)[i], entry.EntryName("colors") + "[" + std::to_string(i) + "]");
        std::string colorName;
        ParticleColorMatrix matrix;
        if (!c.OnlyKeys({"color", "templates"})) return entry.Adopt(c);
        c.Text("color", colorName);
        c.TextArray("templates", matrix.particleObj);
        // Leaving from inside this loop skips the push_back of the row, so one bad colour drops
        // the whole row, including the colours already read.
        if (!c.Ok()) return entry.Adopt(c);
        const std::optional<EColor> color = EColorFromName(colorName);
        if (!color) return entry.Fail(c.EntryName("color"), "is no colour");
        matrix.color = *color;
        row.particleColors.push_back(std::move(matrix));
      }
      table.rows.push_back(std::move(row));
      return true;
    });
    if (!read) return std::nullopt;
    return table;
  }
};

}  // namespace

// A failed load empties particles but leaves the single template names untouched, so the star,
// hint and time bomb effects can still show.
bool ParticleManager::LoadTable(std::string_view settingsPath) {
  auto table =
      TableCache::Of(world()).Load<ParticleTable>(settingsPath, "only plain blocks show break effects", IfMissing::Log);
  // The table is this call's own copy of the kept one.
  particles = table ? std::move(table->rows) : std::vector<ParticlePrefab>{};
  if (table) {
    for (const auto& [field, name] : table->singles) {
      // The last branch takes whatever is left, which works because FromJson records just these
      // four names. A new single has to be added both there and here, or it would overwrite
      // activeTimeBombLava.
      std::string& target = field == "hintParticle"        ? hintParticle
                            : field == "scoreStarParticle" ? scoreStarParticle
                            : field == "activeTimeBombIce" ? activeTimeBombIce
                                                           : activeTimeBombLava;
      target = name;
    }
  }
  return table.has_value();
}

// A block at (2, 3) with side LEFT gets its piece at (1.6, 3), turned by 90 degrees. UP needs no
// turn, so the template is expected to be drawn for the upper side.
engine::GameObject* ParticleManager::CreateParticles(engine::Vector3 at, EDirection side) {
  engine::GameObject* piece = world().Instantiate(hintParticle);
  if (!piece) return nullptr;
  engine::Vector3 offset{};
  float angle = 0.f;
  switch (side) {
    case EDirection::UP:
      offset = {0.f, 0.4f, 0.f};
      break;
    case EDirection::LEFT:
      offset = {-0.4f, 0.f, 0.f};
      angle = 90.f;
      break;
    case EDirection::RIGHT:
      offset = {0.4f, 0.f, 0.f};
      angle = -90.f;
      break;
    case EDirection::DOWN:
      offset = {0.f, -0.4f, 0.f};
      angle = 180.f;
      break;
    default:
      return piece;  // left where the template puts it
  }
  piece->transform().SetPosition(at + offset);
  piece->transform().SetEulerAngles({0.f, 0.f, angle});
  return piece;
}

// The returned view points into particles, so it must not be kept across a LoadTable call, which
// replaces the rows.
std::string_view ParticleManager::ParticleTemplateFor(EID id, EColor color, int hp) const {
  // Clamped before the cast, since -1 as a size_t would be a huge index that no list reaches.
  const auto index = static_cast<std::size_t>(std::max(0, hp));
  for (const ParticlePrefab& row : particles) {
    if (row.id != id) continue;
    for (const ParticleColorMatrix& entry : row.particleColors) {
      // An entry with two templates serves hp 0 and 1. For hp 2 the search goes on through later
      // entries and rows of the same kind and colour instead of stopping here.
      if (entry.color == color && entry.particleObj.size() > index) return entry.particleObj[index];
    }
  }
  return {};
}

void ParticleManager::ShowParticle(EID id, EColor color, int hp, engine::Vector3 position) {
  if (id == EID::NORMAL) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // The name ends in the colour's enum number, so renumbering EColor changes which pooled effect
    // is requested.
    const std::string name = "Particle_Vossel" + std::to_string(static_cast<int>(color));
    if (engine::GameObject* effect = pool ? pool->GetObjectForType(name, true) : nullptr) {
      effect->transform().SetPosition(position);
    }
    // Plain blocks end here even without a pool or a pooled object; the table is not consulted for
    // them.
    return;
  }
  const std::string_view name = ParticleTemplateFor(id, color, hp);
  if (!name.empty()) PlaceCopy(name, position);
}

engine::GameObject* ParticleManager::PlaceCopy(std::string_view templateName, engine::Vector3 position) {
  // Checking the name first makes an empty or unknown template a quiet nullptr, with no attempt to
  // instantiate it.
  if (templateName.empty() || !world().HasTemplate(templateName)) return nullptr;
  engine::GameObject* effect =
      world().Instantiate(templateName, particleTransform ? &particleTransform->transform() : nullptr);
  // The position is set after parenting because it is a world position, which particleTransform's
  // own placement must not shift.
  if (effect) effect->transform().SetPosition(position);
  return effect;
}

void ParticleManager::DestroyParticle(engine::GameObject* obj) {
  if (obj) world().Destroy(obj);
}

void ParticleManager::CreateStarPartice(engine::Vector3 position) {
  PlaceCopy(scoreStarParticle, position);
}

void ParticleManager::CreateActiveTimeIcePartice(engine::Vector3 position) {
  PlaceCopy(activeTimeBombIce, position);
}

void ParticleManager::CreateActiveTimeLavaPartice(engine::Vector3 position) {
  PlaceCopy(activeTimeBombLava, position);
}

}  // namespace game
