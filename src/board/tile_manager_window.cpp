// The visible window over the sub-maps of a board: the camera's tour at stage start, the move on
// to the next sub-map and the window following falling relics toward it. Each camera move ends by
// handing the turn loop its pop state.

#include <algorithm>
#include <optional>

#include "blocks/big/big_object.h"
#include "blocks/big/tablet.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "effects/camera_work.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"

namespace game {
namespace {

constexpr float kCameraMoveSeconds = 1.f;

CellPosition CornerOf(int subMap) {
  return {(subMap / 10) * 9, (subMap % 10) * 9};
}

}  // namespace

// Over the window's middle column, and as far above its centre as the play layout puts the
// camera over the board (the built-in layout: two rows and 0.25 below the window's top row).
engine::Vector2 TileManager::CameraPositionOf(CellPosition corner) const {
  const float below = PlayLayout::Current().WindowBelowCamera(9.f * tileSize.y);
  return {tileStartPosition.x + tileSize.x * static_cast<float>(corner.x + 4),
          tileStartPosition.y - tileSize.y * static_cast<float>(corner.y + 4) + below};
}

int TileManager::GetPreViewTile(ETileKind kind) const {
  const auto cells = Tiles();
  return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                        [&](const GameTile* c) { return c->TileKind() == kind && IsPreViewTile(c); }));
}

bool TileManager::IsTabletInPreViewTile() const {
  const auto all = Tablets();
  return std::any_of(all.begin(), all.end(), [&](const Tablet* t) { return IsInPreView(t->LeftTopPosition()); });
}

bool TileManager::IsBigObjInPreViewTile(EID id) const {
  const auto all = BigObjects();
  return std::any_of(all.begin(), all.end(),
                     [&](const BigObject* o) { return o->ID == id && IsInPreView(o->LeftTopPosition()); });
}

void TileManager::SetCameraPosition() {
  if (CameraWork* camera = mainCamera.Get()) {
    camera->Move(CameraPositionOf(preViewMap_leftTopTile_matrix), kCameraMoveSeconds);
  }
}

void TileManager::GoNextMap() {
  if (!IsMultiMap() || !HasNextMap()) return;
  preMapNumber += 1;
  preViewMap_leftTopTile_matrix = CornerOf(multimapOrder[static_cast<std::size_t>(preMapNumber)]);
  SetCameraPosition();
}

void TileManager::Up() {
  preViewMap_leftTopTile_matrix.y -= 9;
  SetCameraPosition();
}

void TileManager::Down() {
  preViewMap_leftTopTile_matrix.y += 9;
  SetCameraPosition();
}

void TileManager::Left() {
  preViewMap_leftTopTile_matrix.x -= 9;
  SetCameraPosition();
}

void TileManager::Right() {
  preViewMap_leftTopTile_matrix.x += 9;
  SetCameraPosition();
}

bool TileManager::CheckRelicMultimap(EID kind) {
  if (kind != EID::DROP_RELIC1 && kind != EID::DROP_RELIC2 && kind != EID::DROP_RELIC3) return false;
  if (!HasNextMap()) return false;
  const BlockManager* registry = BlockManager::GetInstance();
  if (!registry) return false;
  CellPosition& w = preViewMap_leftTopTile_matrix;
  const CellPosition next = CornerOf(multimapOrder[static_cast<std::size_t>(preMapNumber + 1)]);
  std::vector<CellPosition> relics;
  for (const GameBlock* b : registry->GetBlocksToUseID(kind)) {
    if (IsPreViewTile(b->Tile())) relics.push_back(b->Tile()->Matrix());
  }
  // With no relic in the window there is nothing to follow, whichever way the next sub-map lies:
  // the window waits for the relics to come in.
  if (relics.empty()) return false;
  auto smallest = [&](int CellPosition::*axis) {
    int best = relics.front().*axis;
    for (const CellPosition& p : relics) best = std::min(best, p.*axis);
    return best;
  };
  auto largest = [&](int CellPosition::*axis) {
    int best = relics.front().*axis;
    for (const CellPosition& p : relics) best = std::max(best, p.*axis);
    return best;
  };
  // The window follows the leading relic along one axis; nothing when it has not gone far enough.
  auto follow = [&](int CellPosition::*axis) -> std::optional<bool> {
    int& corner = w.*axis;
    const int target = next.*axis;
    if (target > corner) {
      const int g = smallest(axis);
      if (g <= corner + 5) return std::nullopt;  // not yet in the window's last three lines
      corner = g - 2;
      if (corner >= target) return true;
    } else {
      const int g = largest(axis);
      if (g >= corner + 4) return std::nullopt;
      corner = g - 6;
      if (corner <= target) return true;
    }
    SetCameraPosition();
    return false;
  };
  if (w.y != next.y) {
    if (const std::optional<bool> reached = follow(&CellPosition::y)) return *reached;
  }
  if (w.x == next.x) return false;
  return follow(&CellPosition::x).value_or(false);
}

void TileManager::StartMultiCameraWork() {
  isMultiCameraWorkEnd = false;
  StartCoroutine(MultiCameraWork());
}

engine::Routine TileManager::MultiCameraWork() {
  const std::vector<int> order = multimapOrder;
  if (CameraWork* camera = mainCamera.Get(); camera && !order.empty()) {
    const engine::Vector2 last = CameraPositionOf(CornerOf(order.back()));
    camera->SetPosition(last.x, last.y);
  }
  for (auto i = static_cast<int>(order.size()) - 1; i >= 0; --i) {
    CameraWork* camera = mainCamera.Get();
    if (!camera) break;
    camera->Move(CameraPositionOf(CornerOf(order[static_cast<std::size_t>(i)])), kCameraMoveSeconds);
    co_await engine::WaitWhile{[&play = PlayState::Of(world())] { return play.CameraIsMoving; }};
  }
  isMultiCameraWorkEnd = true;
}

}  // namespace game
