// The drop lanes of the board: built once after the board is laid out, each a chain of cells
// from its downstream end to the START cell above which new blocks enter.

#include <algorithm>

#include "board/game_tile.h"
#include "board/map_entry.h"
#include "board/tile_manager.h"
#include "engine/core/transform.h"
#include "foundation/dynamic_object_pool.h"

namespace game {

namespace {

constexpr int kMaxBackwardLane = 1000;

bool IsPassedOver(const GameTile* cell) {
  return cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID;
}

bool IsOpposite(EDirection a, EDirection b) {
  const int x = static_cast<int>(a);
  const int y = static_cast<int>(b);
  return x >= 0 && x <= 3 && y >= 0 && y <= 3 && x + y == 3;
}

float ArrowAngle(EDirection d) {
  switch (d) {
    case EDirection::UP:
      return 180.f;
    case EDirection::LEFT:
      return 270.f;
    case EDirection::RIGHT:
      return 90.f;
    default:
      return 0.f;
  }
}

}  // namespace

// The cell a block on `c` falls into along the lanes: its tunnel's exit, else its neighbour in
// its drop direction with LADDER and VOID cells passed over; nothing at an END cell, off the
// board, or where two cells fall into each other.
GameTile* TileManager::LaneNextOrNull(const GameTile* c) const {
  if (c->TileKind() == ETileKind::END) return nullptr;
  const EDirection d = c->DropDirection();
  GameTile* n = c->ExitTile();
  if (!n) {
    n = c->GetConnectTileOrNull(d);
    // Bounded: LADDER and VOID cells that drop into each other would never end.
    for (int guard = 0; n && IsPassedOver(n) && guard < kMaxBackwardLane; ++guard) {
      n = n->GetConnectTileOrNull(n->DropDirection());
    }
    if (n && IsPassedOver(n)) n = nullptr;
  }
  if (!n || IsOpposite(n->DropDirection(), d)) return nullptr;
  return n;
}

// A tunnel whose exit leads back down to its own entrance would carry blocks round for ever: it
// is left out of the board.
void TileManager::BreakTunnelCycles() {
  for (GameTile* entrance : Tiles()) {
    GameTile* exit = entrance->ExitTile();
    if (!exit) continue;
    std::vector<const GameTile*> seen;
    for (const GameTile* c = exit; c && seen.size() < tileDictionary.size(); c = LaneNextOrNull(c)) {
      if (c == entrance) {
        BuildWarning(StageName(buildStage) + ": the tunnel from " + CellText(entrance->Matrix()) + " to " +
                     CellText(exit->Matrix()) + " leads back into itself, so blocks would go round it for ever; " +
                     "the tunnel is left out");
        entrance->SetExitTunnel(nullptr);
        if (exit->EntranceTile() == entrance) exit->SetEntranceTunnel(nullptr);
        break;
      }
      if (std::find(seen.begin(), seen.end(), c) != seen.end()) break;  // another loop, not through here
      seen.push_back(c);
    }
  }
}

void TileManager::ConnectEndToStartTile() {
  BreakTunnelCycles();
  // Cells already in a lane, by their place on the grid (a board of 3 x 3 sub-maps has 729); a
  // cell that is not the grid's cell of its place, which no stage makes, is looked up in a list.
  std::vector<bool> visited(tileGrid.size(), false);
  std::vector<const GameTile*> visitedOffGrid;
  auto onGrid = [&](const GameTile* c) {
    const CellPosition p = c->Matrix();
    return p.x >= 0 && p.y >= 0 && p.x < gridWidth && p.y < gridHeight && GridIndex(p) < visited.size() &&
           tileGrid[GridIndex(p)].Get() == c;
  };
  auto isVisited = [&](const GameTile* c) {
    if (onGrid(c)) return static_cast<bool>(visited[GridIndex(c->Matrix())]);
    return std::find(visitedOffGrid.begin(), visitedOffGrid.end(), c) != visitedOffGrid.end();
  };
  auto markVisited = [&](const GameTile* c) {
    if (onGrid(c)) {
      visited[GridIndex(c->Matrix())] = true;
    } else {
      visitedOffGrid.push_back(c);
    }
  };
  for (GameTile* start : StartTiles()) {
    std::vector<GameTile*> lane;
    GameTile* c = start;
    while (true) {
      if (std::find(lane.begin(), lane.end(), c) == lane.end()) {
        lane.push_back(c);
        markVisited(c);
      }
      GameTile* n = LaneNextOrNull(c);
      if (!n) break;
      if (isVisited(n)) {
        // A lane that runs into an earlier one keeps the cell where they meet as its downstream
        // end, so the gravity pass, which walks up from the END cells, reaches it through that
        // cell (two START cells above one END cell). A loop back into this lane adds nothing.
        if (std::find(lane.begin(), lane.end(), n) == lane.end()) lane.push_back(n);
        break;
      }
      c = n;
    }
    std::reverse(lane.begin(), lane.end());
    endToStartTiles.emplace_back(lane.begin(), lane.end());
  }
  for (GameTile* end : EndTiles()) {
    if (IsExistEndToStartTile(end)) continue;
    std::vector<GameTile*> lane;
    GameTile* c = end;
    for (int step = 0; step < kMaxBackwardLane && c; ++step) {
      lane.push_back(c);
      if (GameTile* entrance = c->EntranceTile()) {
        c = entrance->ExitTile() == c ? entrance : nullptr;
        continue;
      }
      GameTile* u = c->GetConnectTileOrNull(c->ReverseDirection());
      if (!u || u->GetConnectTileOrNull(u->DropDirection()) != c) break;
      c = u;
    }
    endToStartTiles.emplace_back(lane.begin(), lane.end());
  }
  IndexLanes();
}

void TileManager::IndexLanes() {
  firstLaneByCell.assign(tileGrid.size(), LanePlace{});
  upstreamByCell.assign(tileGrid.size(), {});
  gravityOrder.clear();
  for (std::size_t l = 0; l < endToStartTiles.size(); ++l) {
    const auto& lane = endToStartTiles[l];
    for (std::size_t i = 0; i < lane.size(); ++i) {
      const GameTile* cell = lane[i].Get();
      if (!cell) continue;
      const CellPosition p = cell->Matrix();
      if (p.x < 0 || p.y < 0 || p.x >= gridWidth || p.y >= gridHeight) continue;
      LanePlace& place = firstLaneByCell[GridIndex(p)];
      if (place.lane < 0) place = {static_cast<int>(l), static_cast<int>(i)};
      if (i + 1 < lane.size() && lane[i + 1]) {
        auto& feeding = upstreamByCell[GridIndex(p)];
        if (std::find(feeding.begin(), feeding.end(), lane[i + 1]) == feeding.end()) feeding.push_back(lane[i + 1]);
      }
    }
  }
}

bool TileManager::IsExistEndToStartTile(const GameTile* cell) const {
  for (const auto& lane : endToStartTiles) {
    for (const auto& c : lane) {
      if (c == cell) return true;
    }
  }
  return false;
}

std::vector<std::vector<GameTile*>> TileManager::EndToStartTiles() const {
  std::vector<std::vector<GameTile*>> lanes;
  for (const auto& lane : endToStartTiles) {
    auto& live = lanes.emplace_back();
    for (const auto& c : lane) {
      if (c) live.push_back(c.Get());
    }
  }
  return lanes;
}

GameTile* TileManager::GetPreviousTileOrNull(const GameTile* cell) const {
  if (!cell) return nullptr;
  const CellPosition p = cell->Matrix();
  if (p.x < 0 || p.y < 0 || p.x >= gridWidth || p.y >= gridHeight || firstLaneByCell.empty()) return nullptr;
  const LanePlace place = firstLaneByCell[GridIndex(p)];
  if (place.lane < 0) return nullptr;
  const auto& lane = endToStartTiles[static_cast<std::size_t>(place.lane)];
  if (lane[static_cast<std::size_t>(place.index)] != cell) return nullptr;
  const std::size_t next = static_cast<std::size_t>(place.index) + 1;
  return next < lane.size() ? lane[next].Get() : nullptr;
}

GameTile* TileManager::GetNextTileOrNull(const GameTile* cell) const {
  if (!cell) return nullptr;
  const CellPosition p = cell->Matrix();
  if (p.x < 0 || p.y < 0 || p.x >= gridWidth || p.y >= gridHeight || firstLaneByCell.empty()) return nullptr;
  const LanePlace place = firstLaneByCell[GridIndex(p)];
  if (place.lane <= -1 || place.index == 0) return nullptr;
  return endToStartTiles[static_cast<std::size_t>(place.lane)][static_cast<std::size_t>(place.index - 1)].Get();
}

bool TileManager::CheckBarricade(int x, int y, EDirection direction) const {
  // Asked for every cell of every fall; most boards have no barricade at all.
  if (barricadesHorizontalObjs.empty() && barricadesVerticalObjs.empty()) return false;
  switch (direction) {
    case EDirection::UP:
      return HorizontalBarricadeOrNull({x, y}) != nullptr;
    case EDirection::DOWN:
      return HorizontalBarricadeOrNull({x, y + 1}) != nullptr;
    case EDirection::RIGHT:
      return VerticalBarricadeOrNull({x + 1, y}) != nullptr;
    default:
      return VerticalBarricadeOrNull({x, y}) != nullptr;
  }
}

void TileManager::ShowGravity() {
  StartCoroutine(GravityArrows());
}

engine::Routine TileManager::GravityArrows() {
  std::vector<engine::Handle<GameTile>> cells(startTiles.begin(), startTiles.end());
  while (!cells.empty()) {
    std::vector<engine::Handle<GameTile>> next;
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    for (const auto& handle : cells) {
      GameTile* c = handle.Get();
      if (!c) continue;
      if (engine::GameObject* arrow = pool ? pool->GetObjectForType("GravityObj", false) : nullptr) {
        arrow->transform().SetPosition(c->GetPosition());
        arrow->transform().SetLocalEulerAngles({0.f, 0.f, ArrowAngle(c->DropDirection())});
      }
      GameTile* n = GetNextTileOrNull(c);
      for (int guard = 0; n && n->TileKind() == ETileKind::VOID && guard < kMaxBackwardLane; ++guard) {
        const CellPosition m = n->Matrix();
        n = GetConnectedTileOrNull(m.x, m.y, n->DropDirection());
      }
      if (n) next.emplace_back(n);
    }
    cells = std::move(next);
    co_await engine::WaitForSeconds{0.15f};
  }
}

}  // namespace game
