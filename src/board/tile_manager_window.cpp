// The visible window over the sub-maps of a board: the camera's tour at stage start and the
// move on to the next sub-map. Each camera move ends by handing the turn loop its pop state.

#include <algorithm>

#include "blocks/big/big_object.h"
#include "blocks/big/tablet.h"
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

bool TileManager::IsInPreView(CellPosition p) const {
  const CellPosition w = preViewMap_leftTopTile_matrix;
  return p.x >= w.x && p.x <= w.x + 8 && p.y >= w.y && p.y <= w.y + 8;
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
