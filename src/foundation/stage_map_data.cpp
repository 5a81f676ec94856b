#include "foundation/stage_map_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "blocks/e_color.h"
#include "blocks/eid.h"
#include "foundation/json_fields.h"
#include "foundation/stage_encoding.h"

namespace game {
namespace {

// The kinds a stage file may name; the sprite keys at 997 and above are not stage content.
bool IsStageKind(int id) { return id >= 0 && id < static_cast<int>(EID::NORMAL_ROCKET) && IsEIDValue(id); }

// Kinds whose colour part is not an EColor (markers whose colour is not read, rail power).
bool HasColorlessPart(int id) {
  switch (static_cast<EID>(id)) {
    case EID::BLANK:
    case EID::SPECIAL_TILE:
    case EID::TARGET_RELIC:
    case EID::BARRICADE:
    case EID::TUNNEL_ENTRANCE:
    case EID::TUNNEL_EXIT:
    case EID::RAIL:
      return false;
    default:
      return true;
  }
}

class StageChecker {
 public:
  explicit StageChecker(JsonFields& fields) : fields_(fields) {}

  bool Entry(std::string_view array, std::size_t index, int value, bool ok, std::string_view problem) {
    if (ok) return true;
    return fields_.Fail(std::string(array) + "[" + std::to_string(index) + "] = " + std::to_string(value), problem);
  }

  bool MapSize(int value) {
    const int cols = value / 10;
    const int rows = value % 10;
    if (value >= 0 && cols >= 1 && cols <= 3 && rows >= 1 && rows <= 3) return true;
    return fields_.Fail("mapSize = " + std::to_string(value), "expected columns x 10 + rows, each 1 to 3 (11 to 33)");
  }

  bool Spawns(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int v = values[i];
      const SpawnCode code = DecodeSpawn(v);
      if (!Entry("basicBlocks", i, v, v >= 0, "a spawn entry is never negative") ||
          !Entry("basicBlocks", i, v, IsStageKind(code.id), "kind " + std::to_string(code.id) + " is no block kind") ||
          !Entry("basicBlocks", i, v, IsEColorValue(code.color), "colour " + std::to_string(code.color) + " is not 0 to 6")) {
        return false;
      }
    }
    return true;
  }

  bool SubMaps(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int v = values[i];
      if (!Entry("multimapOrder", i, v, v >= 0 && v / 10 <= 2 && v % 10 <= 2,
                 "a sub-map is column x 10 + row, each 0 to 2")) {
        return false;
      }
    }
    return true;
  }

  bool Tiles(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int v = values[i];
      if (!Entry("tiles", i, v, v >= 0, "a tile is never negative") ||
          !Entry("tiles", i, v, v % 10 <= static_cast<int>(ETileKind::LADDER), "tile kind " + std::to_string(v % 10) + " is not 0 to 4") ||
          !Entry("tiles", i, v, v / 10 <= static_cast<int>(EDirection::DOWN),
                 "drop direction " + std::to_string(v / 10) + " is not 0 to 3 (UP, LEFT, RIGHT, DOWN)")) {
        return false;
      }
    }
    return true;
  }

  bool Missions(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int v = values[i];
      if (v == kNoMission) continue;
      const MissionCode code = DecodeMission(v);
      if (!Entry("missions", i, v, v >= 0, "a mission is -1 or count x 10000 + kind x 10 + colour") ||
          !Entry("missions", i, v, IsStageKind(code.id), "kind " + std::to_string(code.id) + " is no block kind") ||
          !Entry("missions", i, v, IsEColorValue(code.color), "colour " + std::to_string(code.color) + " is not 0 to 6")) {
        return false;
      }
    }
    return true;
  }

  bool Objects(const StageMapData& data) {
    // Readers stop at the first -1 and at the shortest array, so only what they take is checked.
    const std::vector<StageObject> objects = ReadStageObjects(data);
    for (std::size_t k = 0; k < objects.size(); ++k) {
      const int xy = data.object_XY[k];
      const int etcId = data.object_EtcID[k];
      const int colorHp = data.object_ColorHp[k];
      const StageObject& o = objects[k];
      const std::string kind = " (" + std::string(EIDName(static_cast<EID>(o.id))) + ")";
      if (!Entry("object_XY", k, xy, xy >= 0 && xy < 10000, "a cell is x x 100 + y with x and y 0 to 99") ||
          !Entry("object_EtcID", k, etcId, etcId >= 0, "an object is etc x 1000 + kind, never negative") ||
          !Entry("object_EtcID", k, etcId, IsStageKind(o.id), "kind " + std::to_string(o.id) + " is no block kind") ||
          !Entry("object_ColorHp", k, colorHp, colorHp >= 0, "colour x 100 + hp is never negative") ||
          !Entry("object_ColorHp", k, colorHp, !HasColorlessPart(o.id) || IsEColorValue(o.color),
                 "colour " + std::to_string(o.color) + " of kind " + std::to_string(o.id) + kind + " is not 0 to 6")) {
        return false;
      }
      switch (static_cast<EID>(o.id)) {
        case EID::RAIL:
          if (!Entry("object_ColorHp", k, colorHp, o.hp >= 1 && o.hp <= 12, "rail kind " + std::to_string(o.hp) + " is not 1 to 12") ||
              !Entry("object_EtcID", k, etcId, o.etc % 10 <= 1, "a rail's etc is order x 10 + isRemove (0 or 1)")) {
            return false;
          }
          break;
        case EID::TUNNEL_ENTRANCE:
        case EID::TUNNEL_EXIT:
          if (!Entry("object_EtcID", k, etcId, o.etc < 10000, "a tunnel's other end is x x 100 + y with x and y 0 to 99")) return false;
          break;
        case EID::TABLET:
          if (!Entry("object_EtcID", k, etcId, o.etc <= 3, "a tablet's orientation is 0 to 3")) return false;
          break;
        default:
          break;
      }
    }
    return true;
  }

 private:
  JsonFields& fields_;
};

}  // namespace

std::optional<StageMapData> StageMapData::FromJson(const nlohmann::json& json, std::string_view,
                                                   std::string& problem) {
  StageMapData data;
  JsonFields fields(json, "");
  fields.Int("stageNum", data.stageNum);
  fields.Int("moveCount", data.moveCount);
  fields.Int("mapSize", data.mapSize);
  fields.IntArray("basicBlocks", data.basicBlocks);
  fields.IntArray("multimapOrder", data.multimapOrder);
  fields.IntArray("tiles", data.tiles);
  fields.IntArray("missions", data.missions);
  fields.IntArray("object_XY", data.object_XY);
  fields.IntArray("object_EtcID", data.object_EtcID);
  fields.IntArray("object_ColorHp", data.object_ColorHp);
  StageChecker check(fields);
  const bool valid = fields.Ok() &&
                     (data.moveCount >= 0 || fields.Fail("moveCount = " + std::to_string(data.moveCount), "moves are never negative")) &&
                     check.MapSize(data.mapSize) && check.Spawns(data.basicBlocks) &&
                     check.SubMaps(data.multimapOrder) && check.Tiles(data.tiles) &&
                     check.Missions(data.missions) && check.Objects(data);
  if (!valid) {
    problem = fields.Problem();
    return std::nullopt;
  }
  return data;
}

nlohmann::ordered_json StageMapData::ToJson() const {
  nlohmann::ordered_json json;
  json["stageNum"] = stageNum;
  json["moveCount"] = moveCount;
  json["mapSize"] = mapSize;
  json["basicBlocks"] = basicBlocks;
  json["multimapOrder"] = multimapOrder;
  json["tiles"] = tiles;
  json["missions"] = missions;
  json["object_XY"] = object_XY;
  json["object_EtcID"] = object_EtcID;
  json["object_ColorHp"] = object_ColorHp;
  return json;
}

}  // namespace game
