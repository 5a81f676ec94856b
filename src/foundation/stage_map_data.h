#pragma once
// The record of one stage file: moves, board size, spawn table, sub-map order, cells,
// missions and board objects, all as packed integers (stage_encoding.h). The editor writes
// the same record back, fields in this order.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StageMapData {
 public:
  // The move counts a stage can play with: with none the score bar has no scale (three stars for
  // nothing), and far more would overflow the star scores (800 per move) and the bonus.
  static constexpr int kMinMoveCount = 1;
  static constexpr int kMaxMoveCount = 10000;
  static bool IsPlayableMoveCount(int moves) { return moves >= kMinMoveCount && moves <= kMaxMoveCount; }

  int stageNum = 0;
  int moveCount = 0;
  int mapSize = 0;  // sub-map columns x 10 + rows
  std::vector<int> basicBlocks;
  std::vector<int> multimapOrder;
  std::vector<int> tiles;
  std::vector<int> missions;
  std::vector<int> object_XY;
  std::vector<int> object_EtcID;
  std::vector<int> object_ColorHp;

  int MapColumns() const { return mapSize / 10; }
  int MapRows() const { return mapSize % 10; }
  int Width() const { return MapColumns() * 9; }  // in cells
  int Height() const { return MapRows() * 9; }

  // The record of a stage file's JSON, with every type and value range checked; nothing and
  // `problem` set (naming the entry) when the file is not a valid stage.
  static std::optional<StageMapData> FromJson(const nlohmann::json& json, std::string_view file, std::string& problem);
  nlohmann::ordered_json ToJson() const;

  bool operator==(const StageMapData&) const = default;
};

// Wraps stage records as the type of the loader that writes editor stage files.
class StageMapDataList {
 public:
  std::vector<StageMapData> stageMapDatas;
};

}  // namespace game
