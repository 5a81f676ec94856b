/*
 * Builds an iron blind's cover from pooled child sprites, chosen by which of its four neighbours
 * are iron blinds too. LinkCheck tears down the old pieces and refills isblinder; LinkCreate draws
 * from those flags and ends in SetHighlight, which gives the new renderers their orders. A linker
 * piece is a child of the left or upper block of a pair, and the other block keeps a handle to it,
 * so a bomb hit on either one removes it.
 */
#include "blocks/obstacles/iron_block_blind_block.h"

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/block_template.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"

namespace game {

void IronBlockBlindBlock::BuildTemplate(engine::GameObject& obj) {
  auto& block = BuildObstacleTemplate<IronBlockBlindBlock>(obj);
  block.blinderTopPosition = {0.f, 0.34f};
  block.blinderTopdecoPosition = {{-0.34f, 0.f}, {0.34f, 0.f}};
  block.rightLinkerPosition = {0.4f, 0.f};
  block.downLinkerPosition = {0.f, -0.4f};
  block.shakdowPosition = {0.f, -0.06f};
}

namespace {

bool HasIronBlindOnTop(const GameTile* cell) {
  const GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr;
  return top && top->ID() == EID::IRONBLOCKBLIND;
}

}  // namespace

void IronBlockBlindBlock::SetLinkObject(engine::GameObject* obj) {
  if (!obj) return;
  // A linker that is already held is not added again, so each one appears once in the list that
  // BombPop walks.
  if (std::none_of(linkerObjects.begin(), linkerObjects.end(), [obj](const auto& h) { return h == obj; })) {
    linkerObjects.emplace_back(obj);
  }
}

void IronBlockBlindBlock::LinkCheck() {
  isblinder.clear();
  sortingRenderers.clear();
  // Detaching a child shrinks the child list, so the walk runs from the last index down. Going
  // forwards over children 0, 1, 2, the removal of 0 would move 1 into its place and skip it. Any
  // child of the block goes here, whoever attached it.
  for (int i = transform().ChildCount() - 1; i >= 0; --i) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    child.transform().SetParent(nullptr);
    world().Destroy(&child);
  }
  // A handle whose linker was destroyed, for example by the neighbour's own rebuild, tests false
  // and is dropped, so the list does not grow with every rebuild.
  for (int i = static_cast<int>(linkerObjects.size()) - 1; i >= 0; --i) {
    if (!linkerObjects[i]) linkerObjects.erase(linkerObjects.begin() + i);
  }
  TileManager* board = TileManager::GetInstance();
  const GameTile* cell = Tile();
  // The push order is the index order LinkCreate reads: UP 0, LEFT 1, RIGHT 2, DOWN 3. With iron
  // blinds on the left and below, isblinder becomes {false, true, false, true}. A missing board,
  // cell or neighbour counts as false.
  for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN}) {
    const GameTile* n = nullptr;
    if (board && cell) n = board->GetTileOrNull(cell->Matrix() + CellPosition::Step(d));
    isblinder.push_back(HasIronBlindOnTop(n));
  }
  LinkCreate();
}

// Returns null when the pool has no piece to give; LinkCreate may pass that on, because
// SetLinkObject ignores null.
engine::GameObject* IronBlockBlindBlock::AddDecoration(const char* spriteName, engine::Vector2 offset, int sortingValue,
                                                       bool mirrored) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* deco = pool ? pool->GetObjectForType("IronBlockBlindDeco", false) : nullptr;
  if (!deco) return nullptr;
  deco->transform().SetParent(&transform(), false);
  deco->transform().SetPosition(transform().Position() + engine::Vector3(offset));
  if (auto* renderer = deco->GetComponent<engine::SpriteRenderer>()) {
    if (BlockManager* registry = BlockManager::GetInstance()) {
      renderer->sprite = registry->GetBlockSprite(EID::IRONBLOCKBLIND, spriteName);
    }
    renderer->flipX = mirrored;
    // The value is only recorded here. SetHighlight adds it to the block's own order, so it has to
    // run after the last piece is added.
    sortingRenderers.push_back({renderer, sortingValue});
  }
  return deco;
}

void IronBlockBlindBlock::LinkCreate() {
  // The size checks let this run before any LinkCheck: with isblinder empty, each side counts as
  // open.
  const bool up = isblinder.size() > 0 && isblinder[0];
  const bool left = isblinder.size() > 1 && isblinder[1];
  const bool right = isblinder.size() > 2 && isblinder[2];
  const bool down = isblinder.size() > 3 && isblinder[3];
  // The top edge is drawn only where no blind stands above, and a side piece only at an open end.
  // With a blind on the right alone, the top sits at (0, 0.34), one side piece at (-0.34, 0.34),
  // and the right one is left out.
  if (!up) {
    AddDecoration("IronBlockBlinder_Top", blinderTopPosition, 10, false);
    if (!left && blinderTopdecoPosition.size() >= 1) {
      AddDecoration("IronBlockBlinder_TopSide", blinderTopPosition + blinderTopdecoPosition[0], 10, false);
    }
    if (!right && blinderTopdecoPosition.size() >= 2) {
      AddDecoration("IronBlockBlinder_TopSide", blinderTopPosition + blinderTopdecoPosition[1], 10, true);
    }
  }
  TileManager* board = TileManager::GetInstance();
  auto neighbourBlind = [&](EDirection d) -> IronBlockBlindBlock* {
    const GameTile* cell = Tile();
    if (!board || !cell) return nullptr;
    const GameTile* n = board->GetTileOrNull(cell->Matrix() + CellPosition::Step(d));
    return n ? dynamic_cast<IronBlockBlindBlock*>(n->GetTopBlockOrNull()) : nullptr;
  };
  // Linkers are made only towards RIGHT and DOWN, so two joined blinds share one piece instead of
  // drawing one each.
  if (right) {
    engine::GameObject* linker = AddDecoration("IronBlockBlinder_Linker_h", rightLinkerPosition, 10, false);
    if (IronBlockBlindBlock* n = neighbourBlind(EDirection::RIGHT)) n->SetLinkObject(linker);
  }
  AddDecoration("IronBlockBlinder_Shadow", shakdowPosition, -1, false);
  if (down) {
    engine::GameObject* linker = AddDecoration("IronBlockBlinder_Linker_w", downLinkerPosition, 10, false);
    if (IronBlockBlindBlock* n = neighbourBlind(EDirection::DOWN)) n->SetLinkObject(linker);
  }
  SetHighlight(false);
}

// The pieces go before the base call, which can take the block off its cell and clear it. They go
// with any hit the block takes, even if hit points remain.
void IronBlockBlindBlock::BombPop() {
  if (TakesBombHit()) {
    for (int i = transform().ChildCount() - 1; i >= 0; --i) {
      engine::GameObject& child = transform().GetChild(i)->gameObject();
      child.transform().SetParent(nullptr);
      world().Destroy(&child);
    }
    for (const auto& linker : linkerObjects) {
      if (linker) world().Destroy(linker.Get());
    }
    linkerObjects.clear();
    sortingRenderers.clear();
  }
  ObstacleBlock::BombPop();
}

void IronBlockBlindBlock::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  // Read after the base call, so a change it makes to the block's order carries over to the
  // pieces. With a base of 810, a top piece gets 820 and the shadow 809, just behind the block.
  const int base = Renderer() ? Renderer()->sortingOrder : 0;
  for (auto& entry : sortingRenderers) {
    if (entry.renderer) entry.renderer->sortingOrder = entry.sortingValue + base;
  }
}

}  // namespace game
