#pragma once
// The records of one explosion registered on a cell: its rays, the jam and shield lists along
// them and the waves of cells the rays reach. They are built once, when the explosion is
// registered; the cell's routine only walks them. Every explosion has records of its own, so
// two explosions on one cell never empty or grow each other's.

#include <utility>
#include <vector>

#include "board/direction_tile.h"
#include "engine/core/handle.h"
#include "foundation/e_combine.h"
#include "foundation/eid.h"

namespace game {

class GameTile;
class TileManager;

// The cells a ray's jam or shield covers, and whether the list still lets jam or hits through.
struct CellList {
  std::vector<engine::Handle<GameTile>> cells;
  bool open = true;

  bool Contains(const GameTile* cell) const;
};

class Explosion {
 public:
  // The rays, each with whether it carries jam from the start; in the order added.
  std::vector<std::pair<DirectionTile, bool>> jamTiles;
  // One jam list per ray of `jamTiles` that has a direction; open while it carries jam.
  std::vector<CellList> rocketJamTiles;
  // The rays again, for the hits.
  std::vector<DirectionTile> shieldDirectionTiles;
  // One shield list per ray of `shieldDirectionTiles` that has a direction; a closed list hits
  // nothing more.
  std::vector<CellList> shieldTileLists;
  // The waves: wave k holds the cells first reached at step k + 1 of any ray.
  std::vector<std::vector<engine::Handle<GameTile>>> bombPopList;

  // Adds the ray unless it is there already (a ray present keeps its entry).
  void AddJamRay(const DirectionTile& ray, bool carry);
  void AddShieldRay(const DirectionTile& ray);

  // Builds the lists of every ray added since the last call, then the waves of `dTiles`.
  // Rays stop at the first cell outside the visible window of `board` (no board: no window).
  void RegisterBombTile(const std::vector<DirectionTile>& dTiles, const TileManager* board);
  // The double rainbow's flood from the first ray's cell: ring after ring of 8-neighbour steps
  // through the window, each ring a wave, the last one empty. Marks every cell it reaches.
  void RegisterDoubleBombTile(const std::vector<DirectionTile>& dTiles, const TileManager* board);

  // The flood hits every cell of its waves; other explosions hit through their shield lists.
  bool IsFlood() const;
  // The flood spreads jam on every cell it reaches.
  bool IsFloodJam() const;
  // Takes the flood's marks off the cells that still carry them, so a later flood finds the
  // window clear.
  void ClearFloodMarks();
  // Empties every record.
  void Clear();

 private:
  std::size_t listedJamRays = 0;
  std::size_t listedShieldRays = 0;
  std::vector<engine::Handle<GameTile>> floodMarks;
};

// The rays of a special of kind `id` going off on `cell`, in the order they are walked; none for
// a kind that does not explode.
std::vector<DirectionTile> BombRays(EID id, GameTile& cell);
// The rays of a combination going off on `cell`; rays that start on a neighbour the cell does
// not have are left out.
std::vector<DirectionTile> BombRays(ECombine combine, GameTile& cell);

// The pause after wave `k` (counted from 0): 0.065 s, shrinking by 0.016 s every three waves;
// from the thirteenth wave on it is below zero, which waits for the next frame.
float WavePause(int k);

}  // namespace game
