/*
 * Turns the JSON sprite tables into rows of slots and answers look-ups over them by linear search.
 * LoadTables has the table cache build a SpriteTables through FromJson, then replaces the
 * component's three vectors with its contents. Until that has succeeded the tables give nullptr or
 * empty lists. Slots defer fallback pictures, so even a const look-up may be the moment one is
 * made. Loading and searching depend on each other: the place of a sprite in its row is its hit
 * points, and the first colour row doubles as the default look.
 */
#include "foundation/sprite_container.h"

#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "foundation/json_fields.h"
#include "foundation/resource_loader.h"
#include "foundation/table_cache.h"

namespace game {
namespace {

// A colour by member name ("RED"), or by number for rows whose colour slot carries a tile kind
// or a drop direction.
bool ReadColor(JsonFields& fields, const nlohmann::json& row, EColor& out) {
  // A number is stored by a plain cast, so a row for tile kind 3 holds EColor value 3 and is found
  // by passing that same cast value as the colour.
  const auto it = row.find("color");
  if (it == row.end()) return fields.Fail(fields.EntryName("color"), "missing (expected a colour)");
  if (it->is_string()) {
    const auto color = EColorFromName(it->get<std::string>());
    if (!color) return fields.Fail(fields.EntryName("color"), DescribeJson(*it) + " names no colour");
    out = *color;
    return true;
  }
  int value = 0;
  if (!JsonToInt(*it, value) || value < 0 || value > 9) {
    return fields.Fail(fields.EntryName("color"), "is " + DescribeJson(*it) + ", expected a colour name or 0 to 9");
  }
  out = static_cast<EColor>(value);
  return true;
}

// A sprite the library lacks stays in its place as nullptr, so later hit points keep theirs.
// One its fallback would make (a picture read from its file) is left to the first look-up.
// `entry` names the field for the log line; it is only called when there is one to write.
template <class EntryName>
SpriteSlot Sprite(std::string_view file, const EntryName& entry, std::string name, engine::BoundedLog& log) {
  // The name is copied, not moved, because the log line below still needs it. A slot waiting for
  // the fallback is not Missing, so nothing is logged for it here.
  SpriteSlot slot = SpriteSlot::ForName(name);
  if (slot.Missing()) {
    log.Write(std::string(file) + ": " + entry() + ": no sprite " + engine::QuotedExcerpt(name) +
              " in the sprite library; it shows nothing");
  }
  return slot;
}

// Appends to `out` as it goes, so a failure can leave earlier colour rows in it; the callers drop
// their whole row on false.
bool ReadColorRows(JsonFields& fields, std::string_view file, std::vector<HpColorMatrix>& out,
                   engine::BoundedLog& log) {
  const nlohmann::json* colors = fields.Array("colors");
  if (!colors) return false;
  for (std::size_t c = 0; c < colors->size(); ++c) {
    const std::string path = fields.EntryName("colors") + "[" + std::to_string(c) + "]";
    JsonFields colorFields((*colors)[c], path);
    HpColorMatrix matrix;
    std::vector<std::string> names;
    const nlohmann::json* hp = colorFields.Array("hp");
    // The nested reader collects its own failures, so they must be handed to `fields`, the only
    // reader the caller sees. Testing Ok first also covers a failed read of "hp".
    if (!colorFields.Ok() || !ReadColor(colorFields, (*colors)[c], matrix.color) || !hp) {
      return fields.Adopt(colorFields);
    }
    // The entry's name is made only for a log line: the table names a few hundred sprites.
    for (std::size_t k = 0; k < hp->size(); ++k) {
      const auto entry = [&] { return path + ".hp[" + std::to_string(k) + "]"; };
      // A place that is not a string fails the whole row, while a string that names no sprite is
      // only logged and keeps its place.
      if (!(*hp)[k].is_string()) {
        return fields.Fail(entry(), "is " + DescribeJson((*hp)[k]) + ", expected a sprite name");
      }
      matrix.hp.push_back(Sprite(file, entry, (*hp)[k].get<std::string>(), log));
    }
    out.push_back(std::move(matrix));
  }
  return true;
}

// A row whose first colour row is empty has no default look for colours and hit points that
// have no row of their own; such lookups show nothing.
void WarnWithoutDefault(std::string_view file, const std::string& entry, const std::vector<HpColorMatrix>& colors,
                        engine::BoundedLog& log) {
  if (colors.empty() || colors.front().hp.empty()) {
    log.Write(std::string(file) + ": " + entry +
              ": its first colour row holds no sprite, so colours and "
              "hit points without a row of their own show nothing");
  }
}

// The tables are gathered here, apart from the component, so a failure in a later section cannot
// leave the component half filled.
struct SpriteTables {
  std::vector<BlockSpriteInfo> list;
  std::vector<ExceptionSpriteInfo> exceptions;
  std::vector<MissionImage> MissionImages;

  static std::optional<SpriteTables> FromJson(const nlohmann::json& json, std::string_view file, std::string& problem) {
    SpriteTables tables;
    engine::BoundedLog missingSprites(engine::LogLevel::Error, std::string(file));
    engine::BoundedLog noDefaults(engine::LogLevel::Warning, std::string(file));
    // The sections are read in order and the first that fails ends the chain. A callback returning
    // false rejects its one entry: each row is built locally and pushed only after its last check.
    const bool read =
        ReadEachEntry(json, "list", file, problem,
                      [&](JsonFields& entry) {
                        BlockSpriteInfo row;
                        std::string id;
                        if (!entry.Text("id", id)) return false;
                        const auto kind = EIDFromName(id);
                        if (!kind)
                          return entry.Fail(entry.EntryName("id"), engine::QuotedExcerpt(id) + " names no block kind");
                        row.id = *kind;
                        if (!ReadColorRows(entry, file, row.colors, missingSprites)) return false;
                        WarnWithoutDefault(file, entry.EntryName("colors") + " of " + id, row.colors, noDefaults);
                        tables.list.push_back(std::move(row));
                        return true;
                      }) &&
        ReadEachEntry(json, "exceptions", file, problem,
                      [&](JsonFields& entry) {
                        ExceptionSpriteInfo row;
                        std::string key;
                        if (!entry.Text("Examples", key)) return false;
                        // The key is one of these two or the entry fails, so ExceptionList::NONE,
                        // the field's initial value, never enters the table.
                        if (key == "IDTILE") {
                          row.Examples = ExceptionList::IDTILE;
                        } else if (key == "IDGRAVITY") {
                          row.Examples = ExceptionList::IDGRAVITY;
                        } else {
                          return entry.Fail(entry.EntryName("Examples"),
                                            engine::QuotedExcerpt(key) + " is neither IDTILE nor IDGRAVITY");
                        }
                        if (!ReadColorRows(entry, file, row.colors, missingSprites)) return false;
                        WarnWithoutDefault(file, entry.EntryName("colors") + " of " + key, row.colors, noDefaults);
                        tables.exceptions.push_back(std::move(row));
                        return true;
                      }) &&
        ReadEachEntry(json, "MissionImages", file, problem, [&](JsonFields& entry) {
          MissionImage row;
          std::string id, sprite;
          entry.Text("eID", id);
          entry.Text("MissionSprite", sprite);
          // One check covers both reads above, and it has to come before `id` is turned into a
          // kind.
          if (!entry.Ok()) return false;
          const auto kind = EIDFromName(id);
          if (!kind) return entry.Fail(entry.EntryName("eID"), engine::QuotedExcerpt(id) + " names no block kind");
          row.eID = *kind;
          // A row whose sprite is missing is still kept; GetMissionImage then falls back to the
          // block sprite.
          row.MissionSprite = Sprite(
              file, [&] { return entry.EntryName("MissionSprite"); }, std::move(sprite), missingSprites);
          tables.MissionImages.push_back(std::move(row));
          return true;
        });
    if (!read) return std::nullopt;
    return tables;
  }
};

// The member pointer names the key field, so one search serves both the block and the exception
// table.
template <class Row, class Key>
engine::SpritePtr LookUp(const std::vector<Row>& rows, Key Row::*key, Key wanted, EColor color, int hp) {
  for (const Row& row : rows) {
    if (row.*key != wanted) continue;
    for (const HpColorMatrix& matrix : row.colors) {
      // With two sprites in the RED row, hp 2 gives index 1; hp 3 fails the size test and goes on
      // to later RED rows, then to the default below. Testing hp >= 1 keeps hp 0 from indexing at
      // -1. A missing sprite at a valid index is returned as nullptr, without trying the default.
      if (matrix.color == color && hp >= 1 && static_cast<int>(matrix.hp.size()) >= hp) {
        return matrix.hp[static_cast<std::size_t>(hp - 1)].Get();
      }
    }
    // Returning here, whatever the outcome, keeps later rows of the same key out of the search.
    if (row.colors.empty() || row.colors.front().hp.empty()) return nullptr;
    return row.colors.front().hp.front().Get();
  }
  return nullptr;
}

// Unlike LookUp, this joins all rows of the key. The slots are copied too, so a deferred sprite
// asked for through a copy leaves the table's own slot unresolved.
template <class Row, class Key>
std::vector<HpColorMatrix> ColorRows(const std::vector<Row>& rows, Key Row::*key, Key wanted) {
  std::vector<HpColorMatrix> found;
  for (const Row& row : rows) {
    if (row.*key == wanted) found.insert(found.end(), row.colors.begin(), row.colors.end());
  }
  return found;
}

}  // namespace

bool SpriteContainer::LoadTables(std::string_view settingsPath) {
  auto tables =
      TableCache::Of(world()).Load<SpriteTables>(settingsPath, "the sprite registry stays empty", IfMissing::Log);
  // Cleared before the result is tested, so a failed reload does not leave the previous rows in
  // use.
  list.clear();
  exceptions.clear();
  MissionImages.clear();
  if (!tables) return false;
  list = std::move(tables->list);
  exceptions = std::move(tables->exceptions);
  MissionImages = std::move(tables->MissionImages);
  return true;
}

engine::SpritePtr SpriteContainer::GetSpriteOrNull(int id, EColor color, int hp) const {
  return LookUp(list, &BlockSpriteInfo::id, static_cast<EID>(id), color, hp);
}

// Unlike the look-up by colour, this goes on through later rows of the same kind.
engine::SpritePtr SpriteContainer::GetSpriteOrNull(int id, std::string_view SpriteName) const {
  for (const BlockSpriteInfo& row : list) {
    if (row.id != static_cast<EID>(id)) continue;
    for (const HpColorMatrix& matrix : row.colors) {
      for (const SpriteSlot& slot : matrix.hp) {
        // Name does not resolve a deferred slot, so comparing makes no pictures; only a slot that
        // matches is looked up.
        if (slot.Name() != SpriteName) continue;
        // A match that yields no sprite does not end the search, so a later slot of the same name
        // can still answer. Missing slots report an empty name, and this test passes over them
        // too.
        if (const engine::SpritePtr& sprite = slot.Get()) return sprite;
      }
    }
  }
  return nullptr;
}

// For tile kinds and drop directions, `color` carries their number cast to EColor, as ReadColor
// stored it.
engine::SpritePtr SpriteContainer::GetSpriteOrNull(ExceptionList exception, EColor color, int hp) const {
  return LookUp(exceptions, &ExceptionSpriteInfo::Examples, exception, color, hp);
}

// Returns the colour rows themselves; a kind without a row gives an empty vector.
std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(int id) const {
  return ColorRows(list, &BlockSpriteInfo::id, static_cast<EID>(id));
}

std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(ExceptionList exception) const {
  return ColorRows(exceptions, &ExceptionSpriteInfo::Examples, exception);
}

engine::SpritePtr SpriteContainer::GetMissionImage(int iD) const {
  // Walking backwards lets a later row override an earlier one of the same kind.
  for (auto it = MissionImages.rbegin(); it != MissionImages.rend(); ++it) {
    if (it->eID != static_cast<EID>(iD)) continue;
    if (const engine::SpritePtr& sprite = it->MissionSprite.Get()) return sprite;
    // Only the last row counts: if its icon is empty, an earlier icon of the kind is not tried and
    // the block sprite is used.
    break;
  }
  return GetSpriteOrNull(iD, EColor::RED, 1);
}

// Searched anew on each call rather than kept, so the answer follows the current world. The
// pointer does not own the component.
SpriteContainer* SpriteContainer::FindOrNull() {
  engine::World* world = engine::World::CurrentOrNull();
  engine::GameObject* object = world ? world->FindObject(kObjectName) : nullptr;
  return object ? object->GetComponent<SpriteContainer>() : nullptr;
}

}  // namespace game
