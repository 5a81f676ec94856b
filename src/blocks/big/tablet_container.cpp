/*
 * Turns the variants of a settings resource into two parallel lists, pictures and footprints,
 * where a variant's number is its position in both. LoadTables gets the parsed table through the
 * world's table cache; FromJson does the parsing, checking each entry's footprint and looking its
 * picture up by name. HasVariant, GetSprite and GetSize then answer from the refilled lists.
 */
#include "blocks/big/tablet_container.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "foundation/json_fields.h"
#include "foundation/resource_loader.h"
#include "foundation/table_cache.h"

namespace game {

namespace {

struct TabletVariant {
  engine::SpritePtr sprite;
  CellPosition size;
};

struct TabletTables {
  std::vector<TabletVariant> variants;

  static std::optional<TabletTables> FromJson(const nlohmann::json& json, std::string_view file, std::string& problem) {
    TabletTables tables;
    engine::BoundedLog missing(engine::LogLevel::Warning, std::string(file));
    const bool read = ReadEachEntry(json, "variants", file, problem, [&](JsonFields& entry) {
      std::string sprite;
      TabletVariant variant;
      if (!entry.Text("sprite", sprite) || !entry.Int("columns", variant.size.x) ||
          !entry.Int("rows", variant.size.y)) {
        return false;
      }
      // Both bounds are inclusive: 2 by 3 and 27 by 27 pass, 0 by 3 and 28 by 1 fail.
      if (variant.size.x < 1 || variant.size.y < 1 || variant.size.x > 27 || variant.size.y > 27) {
        return entry.Fail(entry.EntryName("columns"), "a tablet covers 1 to 27 columns and rows");
      }
      variant.sprite = engine::SpriteLibrary::Get(sprite);
      // An unknown picture costs only the picture: the variant is still added with a null sprite,
      // so its footprint and number stay usable.
      if (!variant.sprite) {
        missing.Write(std::string(file) + ": " + entry.EntryName("sprite") + ": " + engine::QuotedExcerpt(sprite) +
                      " is no sprite; the tablet shows nothing");
      }
      tables.variants.push_back(variant);
      return true;
    });
    if (!read) return std::nullopt;
    return tables;
  }
};

}  // namespace

bool TabletContainer::LoadTables(std::string_view settingsPath) {
  // Read once for the world, as the play scene is built again at every stage start.
  auto tables =
      TableCache::Of(world()).Load<TabletTables>(settingsPath, "the board has no tablet variant", IfMissing::Log);
  // Emptied before the result is tested, so a failed load leaves no old variant and a repeated
  // load does not append.
  sprites.clear();
  size.clear();
  if (!tables) return false;
  for (const TabletVariant& v : tables->variants) {
    sprites.push_back(v.sprite);
    size.push_back(v.size);
  }
  return true;
}

}  // namespace game
