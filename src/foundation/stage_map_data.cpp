#include "foundation/stage_map_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/e_color.h"
#include "foundation/eid.h"
#include "foundation/json_fields.h"
#include "foundation/stage_encoding.h"

namespace game {
namespace {

// The kinds a stage file may name; the sprite keys at 997 and above are not stage content.
bool IsStageKind(int id) {
  return id >= 0 && id < static_cast<int>(EID::NORMAL_ROCKET) && IsEIDValue(id);
}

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

// Each returns what is wrong with one entry, or "" when it is fine; texts are only built for a
// bad entry, since start-up checks every entry of every stage file.
std::string SpawnProblem(int v) {
  const SpawnCode code = DecodeSpawn(v);
  if (v < 0) return "a spawn entry is never negative";
  if (!IsStageKind(code.id)) return "kind " + std::to_string(code.id) + " is no block kind";
  if (!IsEColorValue(code.color)) return "colour " + std::to_string(code.color) + " is not 0 to 6";
  return {};
}

std::string SubMapProblem(int v) {
  if (v < 0 || v / 10 > 2 || v % 10 > 2) return "a sub-map is column x 10 + row, each 0 to 2";
  return {};
}

std::string TileProblem(int v) {
  if (v < 0) return "a tile is never negative";
  if (v % 10 > static_cast<int>(ETileKind::LADDER)) return "tile kind " + std::to_string(v % 10) + " is not 0 to 4";
  if (v / 10 > static_cast<int>(EDirection::DOWN)) {
    return "drop direction " + std::to_string(v / 10) + " is not 0 to 3 (UP, LEFT, RIGHT, DOWN)";
  }
  return {};
}

std::string MissionProblem(int v) {
  if (v == kNoMission) return {};
  const MissionCode code = DecodeMission(v);
  if (v < 0) return "a mission is -1 or count x 10000 + kind x 10 + colour";
  if (!IsStageKind(code.id)) return "kind " + std::to_string(code.id) + " is no block kind";
  if (!IsEColorValue(code.color)) return "colour " + std::to_string(code.color) + " is not 0 to 6";
  return {};
}

// The problem with one object entry and the array whose value shows it.
struct ObjectProblem {
  const char* array = nullptr;
  std::string problem;
};

// Only what would make the whole list unreadable refuses the stage. An entry the board cannot
// place (an unknown kind, a rail kind outside 1 to 12, a tunnel end off the board) is the
// board build's to log and skip (a negative object_EtcID reads as a negative kind), and values the play reads leniently
// stay as they are (a tablet orientation outside 0 to 3 is not turned, a rail's isRemove digit other than 1 is off).
ObjectProblem CheckObject(int xy, int colorHp, const StageObject& o) {
  if (xy < 0 || xy >= 10000) return {"object_XY", "a cell is x x 100 + y with x and y 0 to 99"};
  if (colorHp < 0) return {"object_ColorHp", "colour x 100 + hp is never negative"};
  if (IsStageKind(o.id) && HasColorlessPart(o.id) && !IsEColorValue(o.color)) {
    return {"object_ColorHp", "colour " + std::to_string(o.color) + " of " +
                                  std::string(EIDName(static_cast<EID>(o.id))) + " is not 0 to 6"};
  }
  return {};
}

class StageChecker {
 public:
  explicit StageChecker(JsonFields& fields) : fields_(fields) {}

  bool MapSize(int value) {
    const int cols = value / 10;
    const int rows = value % 10;
    if (value >= 0 && cols >= 1 && cols <= 3 && rows >= 1 && rows <= 3) return true;
    return fields_.Fail("mapSize = " + std::to_string(value), "expected columns x 10 + rows, each 1 to 3 (11 to 33)");
  }

  bool Each(std::string_view array, const std::vector<int>& values, std::string (*problemOf)(int)) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (std::string problem = problemOf(values[i]); !problem.empty()) return Fail(array, i, values[i], problem);
    }
    return true;
  }

  // Readers stop at the first -1 and at the shortest array, so only what they take is checked.
  bool Objects(const StageMapData& data) {
    const std::vector<StageObject> objects = ReadStageObjects(data);
    for (std::size_t k = 0; k < objects.size(); ++k) {
      const int xy = data.object_XY[k];
      const int etcId = data.object_EtcID[k];
      const int colorHp = data.object_ColorHp[k];
      ObjectProblem bad = CheckObject(xy, colorHp, objects[k]);
      if (!bad.array) continue;
      const std::string_view array = bad.array;
      const int value = array == "object_XY" ? xy : array == "object_EtcID" ? etcId : colorHp;
      return Fail(array, k, value, bad.problem);
    }
    return true;
  }

 private:
  bool Fail(std::string_view array, std::size_t index, int value, std::string_view problem) {
    return fields_.Fail(std::string(array) + "[" + std::to_string(index) + "] = " + std::to_string(value), problem);
  }

  JsonFields& fields_;
};

}  // namespace

std::optional<StageMapData> StageMapData::FromJson(const nlohmann::json& json, std::string_view, std::string& problem) {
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
                     (data.moveCount >= 0 ||
                      fields.Fail("moveCount = " + std::to_string(data.moveCount), "moves are never negative")) &&
                     check.MapSize(data.mapSize) && check.Each("basicBlocks", data.basicBlocks, SpawnProblem) &&
                     check.Each("multimapOrder", data.multimapOrder, SubMapProblem) &&
                     check.Each("tiles", data.tiles, TileProblem) &&
                     check.Each("missions", data.missions, MissionProblem) && check.Objects(data);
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
