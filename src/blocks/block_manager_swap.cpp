// The registry's side of a swap move: holding the swapped pair, undoing it, telling whether it
// is a combination of specials, finding and popping the line matches it made, and the other
// operations of swap play (the two-by-two test, recolouring, setting off every special).

#include <algorithm>
#include <utility>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"

namespace game {
namespace {

// The EItem value a kind adds to a combination's key; nothing for kinds past FISH.
std::optional<int> CombineValue(EID id) {
  switch (id) {
    case EID::NORMAL:
      return static_cast<int>(EItem::NONE);
    case EID::HORIZONTAL:
      return static_cast<int>(EItem::HORIZONTAL_BOMB);
    case EID::VERTICAL:
      return static_cast<int>(EItem::VERTICAL_BOMB);
    case EID::RHOMBUS:
      return static_cast<int>(EItem::RHOMBUS_BOMB);
    case EID::X:
      return static_cast<int>(EItem::X_BOMB);
    case EID::COLOR_BOMB:
      return static_cast<int>(EItem::COLOR_BOMB);
    case EID::FISH:
      return static_cast<int>(EItem::FISH);
    default:
      return std::nullopt;
  }
}

bool InLine(const GameBlock* b, EColor colour) {
  if (!b || colour == EColor::NONE || b->Color() != colour) return false;
  const GameTile* cell = b->Tile();
  const TileManager* board = TileManager::GetInstance();
  return cell && cell->NormalBlock() == b && board && board->IsPreViewTile(cell) && cell->IsPopAble();
}

// Marks the row and the column through `block` where three or more of its colour stand in line.
void MarkLinesThrough(GameBlock* block, const BlockManager& registry) {
  const EColor colour = block->Color();
  if (!InLine(block, colour)) return;
  constexpr int kMaxLine = 27;
  for (auto [back, ahead] :
       {std::pair{EDirection::LEFT, EDirection::RIGHT}, std::pair{EDirection::UP, EDirection::DOWN}}) {
    GameBlock* start = block;
    for (int i = 0; i < kMaxLine; ++i) {
      GameBlock* before = registry.GetConnectBlockOrNull(start, back);
      if (!InLine(before, colour)) break;
      start = before;
    }
    int count = 1;
    for (const GameBlock* b = registry.GetConnectBlockOrNull(start, ahead); InLine(b, colour) && count < kMaxLine;
         b = registry.GetConnectBlockOrNull(b, ahead)) {
      ++count;
    }
    if (count >= 3) start->MarkMatch(ahead, count, colour);
  }
}

}  // namespace

void BlockManager::InputSwapBlock(GameBlock* first, GameBlock* second) {
  firstBlock = first;
  secondBlock = second;
}

void BlockManager::ReverseSwap() {
  GameBlock* first = firstBlock.Get();
  GameBlock* second = secondBlock.Get();
  if (!first || !second) return;
  GameTile* firstCell = first->Tile();
  GameTile* secondCell = second->Tile();
  PlaySound("BlockSwap");
  first->Swap(secondCell);
  second->Swap(firstCell);
  ClearSwapBlock();
}

bool BlockManager::IsCombineBlocks() {
  const GameBlock* first = firstBlock.Get();
  const GameBlock* second = secondBlock.Get();
  if (!first || !second) return false;
  const std::optional<int> a = CombineValue(first->ID());
  const std::optional<int> b = CombineValue(second->ID());
  if (!a || !b) return false;
  const auto row = combines.find(*a + *b);
  if (row == combines.end()) return false;
  combine = row->second;
  return true;
}

bool BlockManager::SwapOkay() const {
  const TileManager* board = TileManager::GetInstance();
  return IsSwapAble && IsMovingEnd() && !(board && board->IsBombing()) && PlayState::Of(world()).AnimCount == 0;
}

void BlockManager::MakePopList() {
  for (GameBlock* b : Blocks()) {
    if (!b->IsPopConditionClear) continue;
    std::vector<GameBlock*> group;
    b->MakePopList(group, b->Color());
    std::vector<engine::Handle<GameBlock>>& kept = popList.emplace_back();
    popListAsSearched = false;
    for (GameBlock* m : group) kept.emplace_back(m);
  }
}

bool BlockManager::PopSwapMatch() {
  GameBlock* first = firstBlock.Get();
  GameBlock* second = secondBlock.Get();
  if (!first || !second) return false;
  // Lengths left from an earlier match would win over this one's (the first record stays).
  for (GameBlock* b : Blocks()) b->ClearMatchCounts();
  popList.clear();
  popListAsSearched = false;
  MarkLinesThrough(first, *this);
  MarkLinesThrough(second, *this);
  MakePopList();
  std::vector<std::vector<engine::Handle<GameBlock>>> groups = std::move(popList);
  popList.clear();
  std::vector<std::vector<ItemBlockList>> shapes;
  bool any = false;
  for (const auto& group : groups) {
    const std::vector<GameBlock*> live = LiveGroup(group);
    shapes.push_back(live.empty() ? std::vector<ItemBlockList>{} : live.front()->ItemCreateCheck(live));
    any = any || !shapes.back().empty();
  }
  ClearPopCondition();
  if (!any) return false;
  // Pops can set specials off and spread jam, which takes blocks from the pool: every block
  // here is held by its handle.
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::vector<engine::Handle<GameBlock>> popped;
    for (const ItemBlockList& shape : shapes[g]) {
      GameBlock* master = shape.masterBlock.Get();
      const bool special = shape.eItem != EItem::NONE && master;
      if (special) master->SetMasterBlock(shape.eItem);
      for (const auto& handle : shape.removeBlocks) {
        popped.push_back(handle);
        GameBlock* b = handle.Get();
        if (!b || (special && b == master)) continue;
        if (special) {
          b->ItemCreatePop(master);
        } else {
          b->Pop(true);
        }
      }
    }
    // Matched blocks that no accepted shape holds were still in a line of three: they pop too.
    for (const auto& handle : groups[g]) {
      GameBlock* b = handle.Get();
      if (b && b->Tile() && std::find(popped.begin(), popped.end(), handle) == popped.end()) b->Pop(true);
    }
  }
  swapPopped = true;
  return true;
}

bool BlockManager::SwapPopCheck() {
  return std::exchange(swapPopped, false);
}

void BlockManager::ActiveSwapCombine() {
  GameBlock* first = firstBlock.Get();
  GameBlock* second = secondBlock.Get();
  if (!first || !second) return;
  // In a rainbow combination the rainbow leaves and the other block is set off as the rainbow
  // over its own colour (a plain block's colour, or a special's).
  GameBlock* kept = first;
  GameBlock* other = second;
  if (combine != ECombine::RAINBOW_RAINBOW && first->ID() == EID::COLOR_BOMB) std::swap(kept, other);
  const EColor colour = kept->Color() != EColor::NONE ? kept->Color() : other->Color();
  SetOffCombination(kept, {kept, other}, colour);
}

bool BlockManager::FishCheck(const std::vector<GameBlock*>& blocks) const {
  auto inList = [&](const GameTile* cell) {
    const GameBlock* normal = cell ? cell->NormalBlock() : nullptr;
    return normal && cell->IsPopAble() && std::find(blocks.begin(), blocks.end(), normal) != blocks.end();
  };
  return std::any_of(blocks.begin(), blocks.end(), [&](const GameBlock* b) {
    const GameTile* cell = b ? b->Tile() : nullptr;
    return cell && inList(cell->GetConnectTileOrNull(EDirection::DOWN)) &&
           inList(cell->GetConnectTileOrNull(EDirection::RIGHT)) &&
           inList(cell->GetConnectTileOrNull(EDirection::DOWN_RIGHT));
  });
}

void BlockManager::ChangeColorToMapSetting(const std::vector<CellPosition>& cells) {
  const StageRules* stage = StageRules::GetInstance();
  for (const auto& group : popList) {
    for (GameBlock* b : LiveGroup(group)) {
      const BlockInfoPtr drawn = stage ? stage->GetBlockInfo() : nullptr;
      if (!drawn) continue;
      const auto colour = static_cast<EColor>(drawn->color);
      if (colour == EColor::NONE || colour == b->Color()) continue;
      const GameTile* cell = b->Tile();
      if (cell && std::find(cells.begin(), cells.end(), cell->Matrix()) != cells.end()) continue;
      b->Setting(colour, b->ID(), b->HP(), b->ETC());
      b->ApplySprite(0);
    }
  }
  popList.clear();
  popListAsSearched = false;
}

void BlockManager::RegisterBombBlock() {
  StartCoroutine(RegisterBombBlockRoutine());
}

engine::Routine BlockManager::RegisterBombBlockRoutine() {
  std::vector<engine::Handle<GameBlock>> rainbows;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == EID::COLOR_BOMB) rainbows.emplace_back(b);
  }
  ClearSwapBlock();
  combine = ECombine::RAINBOW_NORMAL;
  for (const auto& handle : rainbows) {
    GameBlock* rainbow = handle.Get();
    if (GameTile* cell = rainbow ? rainbow->Tile() : nullptr) {
      cell->RegisterCombinePop(ECombine::RAINBOW_NORMAL, GetMostColor(), false);
    }
  }
  rainbows.clear();
  co_await engine::WaitUntil{[&play = PlayState::Of(world())] { return play.RainbowCount == 0; }};
  std::vector<engine::Handle<GameBlock>> specials;
  for (GameBlock* b : Blocks()) {
    const EID id = b->ID();
    if (id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X) specials.emplace_back(b);
  }
  for (const auto& handle : specials) {
    if (GameBlock* b = handle.Get(); b && b->Tile()) b->Pop(true);
  }
}

}  // namespace game
