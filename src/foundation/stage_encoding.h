#pragma once
// The packed integers of a stage file: spawn entries, missions, tiles and the three parallel
// object arrays. Readers and the editor's writer share these so the encoding lives in one place.
// Divisions truncate toward zero and x % n keeps the sign of x, as in the files' definition.

#include <vector>

#include "foundation/e_direction.h"
#include "foundation/e_tile_kind.h"
#include "foundation/eid.h"

namespace game {

class StageMapData;

// basicBlocks entry: weight x 10000 + id x 10 + colour.
struct SpawnCode {
  int id = 0;
  int color = 0;
  int weight = 0;
};
constexpr SpawnCode DecodeSpawn(int value) {
  return {(value % 10000) / 10, (value % 10000) % 10, value / 10000};
}
constexpr int EncodeSpawn(int id, int color, int weight) {
  return color + weight * 10000 + id * 10;
}

// missions entry: count x 10000 + id x 10 + colour; -1 is no mission.
inline constexpr int kNoMission = -1;
struct MissionCode {
  int id = 0;
  int color = 0;
  int count = 0;
};
constexpr MissionCode DecodeMission(int value) {
  return {(value % 10000) / 10, (value % 10000) % 10, value / 10000};
}
constexpr int EncodeMission(int id, int color, int count) {
  return count * 10000 + id * 10 + color;
}

// tiles entry: dropDirection x 10 + tileKind.
struct TileCode {
  ETileKind kind = ETileKind::NORMAL;
  EDirection dropDirection = EDirection::UP;
};
constexpr TileCode DecodeTile(int value) {
  return {static_cast<ETileKind>(value % 10), static_cast<EDirection>(value / 10)};
}
constexpr int EncodeTile(ETileKind kind, EDirection dropDirection) {
  return static_cast<int>(dropDirection) * 10 + static_cast<int>(kind);
}

// A cell position or a tunnel's other end: x x 100 + y.
constexpr int EncodeCell(int x, int y) {
  return x * 100 + y;
}
constexpr int CellX(int value) {
  return value / 100;
}
constexpr int CellY(int value) {
  return value % 100;
}

// One entry of the object list.
struct StageObject {
  int x = 0;
  int y = 0;
  int id = 0;     // EID value
  int etc = 0;    // the kind's extra value
  int color = 0;  // colour part (rail power for rails)
  int hp = 0;     // hit-point part (rail kind, tablet variant, marker sprite)

  int XY() const { return EncodeCell(x, y); }
  int EtcID() const { return etc * 1000 + id; }
  int ColorHp() const { return color * 100 + hp; }
  static StageObject Decode(int xy, int etcId, int colorHp) {
    return {CellX(xy), CellY(xy), etcId % 1000, etcId / 1000, colorHp / 100, colorHp % 100};
  }
};

// The entries a reader takes from the three object arrays, in order: index k runs while it is
// below the length of object_XY, indexes beyond either other array are skipped, and the first
// index at which any array holds -1 ends the list.
std::vector<StageObject> ReadStageObjects(const StageMapData& data);

}  // namespace game
