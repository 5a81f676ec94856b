// The entry of every tap on a block, and the four boosters: a booster chosen on the HUD is
// spent on the tapped block and goes off as an explosion that uses no move.

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/animation_manager.h"
#include "foundation/booster_stock.h"
#include "foundation/counter_hold.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"

namespace game {
namespace {

bool TakesColorBooster(EID id) {
  switch (id) {
    case EID::NORMAL:
    case EID::HORIZONTAL:
    case EID::VERTICAL:
    case EID::RHOMBUS:
    case EID::X:
    case EID::COLOR_BOMB:
      return true;
    default:
      return false;
  }
}

// Whether the booster can act on the block at all; one that cannot is not spent.
bool BoosterApplies(const GameBlock& block, EUseItem item) {
  if (!block.Tile()) return false;
  switch (item) {
    case EUseItem::HAMMER:
      return block.Property().popProperty.Break;
    case EUseItem::CROSS:
    case EUseItem::BOMB:
      return true;
    case EUseItem::COLOR:
      return TakesColorBooster(block.ID());
    default:
      return false;
  }
}

// Lowers the player's stock of the booster by one, saved at once. False when the player holds
// none: the stock never goes below zero. Without a player record (the editor) it is free.
bool SpendBooster(EUseItem item) {
  PlayerData* player = PlayerData::GetInstance();
  if (!player) return true;
  const int stock = BoosterStock(*player, item);
  if (stock < 1) return false;
  SetBoosterStock(*player, item, stock - 1);
  return true;
}

// The booster's animation holds AnimCount until its end, so the booster acts once it has played.
void ShowBoosterEffect(PlayState& play, EUseItem item, engine::Vector3 at) {
  AnimationManager* effects = AnimationManager::GetInstance();
  if (!effects) return;
  switch (item) {
    case EUseItem::HAMMER:
      effects->ShowHammer(CounterHold::Raise(play.AnimCount), at);
      break;
    case EUseItem::CROSS:
      effects->ShowCross(CounterHold::Raise(play.AnimCount), at);
      break;
    case EUseItem::BOMB:
      effects->ShowCircle(CounterHold::Raise(play.AnimCount), at);
      break;
    case EUseItem::COLOR:
      effects->ShowRainbow(CounterHold::Raise(play.AnimCount), at);
      break;
    default:
      break;
  }
}

}  // namespace

void TileManager::ClickBlock(GameBlock* block) {
  const PlayState& play = PlayState::Of(world());
  if (play.TapGate && !play.TapGate()) return;
  if (play.CameraIsMoving || !isMultiCameraWorkEnd) return;
  BlockManager* registry = BlockManager::GetInstance();
  // A booster is taken only while taps are open: not during a shuffle, a booster or a move.
  if (block && registry && registry->IsSwapAble) {
    StageRules* stage = StageRules::GetInstance();
    const EUseItem item = stage ? stage->GetSelectItem() : EUseItem::NONE;
    if (item != EUseItem::NONE && BoosterApplies(*block, item)) {
      if (SpendBooster(item)) {
        stage->SetUI();
        ShowBoosterEffect(PlayState::Of(world()), item, block->Tile()->GetPosition());
        StartCoroutine(ItemCoroutine(block, item));
        return;
      }
      // None left (the stock changed after the choice): the choice goes, the tap is a plain one.
      stage->CancelItem();
      stage->SetUI();
    }
  }
  if (registry && registry->IsSwapAble) registry->BlastTouchBlock(block);
}

engine::Routine TileManager::ItemCoroutine(engine::Handle<GameBlock> block, EUseItem useItem) {
  PlayState& play = PlayState::Of(world());
  if (BlockManager* registry = BlockManager::GetInstance()) registry->IsSwapAble = false;
  PlaySound("CashBlockSelect");
  if (StageRules* stage = StageRules::GetInstance()) {
    stage->CancelItem();
    stage->CloseItemPopup();
  }
  co_await engine::WaitUntil{[&play] { return play.AnimCount == 0; }};
  if (GameBlock* b = block.Get(); b && b->Tile()) UseItemOn(*b, *b->Tile(), useItem);
  co_await engine::WaitUntil{[&play] { return play.AnimCount == 0; }};
  co_await engine::WaitUntil{[&play] { return play.RainbowCount == 0; }};
  co_await engine::WaitWhile{[this] { return IsBombing(); }};
  for (GameTile* cell : Tiles()) cell->SetIsDamagedThisTurn(false);
  if (BlockManager* registry = BlockManager::GetInstance()) registry->BombEnd();
  if (block) block->IsMasterBlock = false;
  if (play.ChangeLogicStateToDrop) play.ChangeLogicStateToDrop();
}

void TileManager::UseItemOn(GameBlock& block, GameTile& cell, EUseItem useItem) {
  BlockManager* registry = BlockManager::GetInstance();
  // Taken before a block leaves the board: a cleared block no longer has its colour.
  const EColor colour = block.Color();
  switch (useItem) {
    case EUseItem::HAMMER:
      PlaySound("UseHammer");
      cell.BombPop();
      break;
    case EUseItem::CROSS: {
      if (registry) registry->MoneyItemJamApply(&cell);
      if (block.ID() == EID::RHOMBUS) {
        // The bomb leaves its cell first, or the explosion would set it off a second time.
        cell.RemoveBlock(&block);
        block.Clear();
        cell.RegisterCombinePop(ECombine::BIG_CROSS, colour, false);
        break;
      }
      engine::Handle<GameBlock> kept(&block);
      cell.RegisterCombinePop(ECombine::CROSS, EColor::NONE, false);
      block.BombPop();
      // A block that outlives its hit stays on the cell when the explosion ends.
      if (kept) kept->IsMasterBlock = true;
      break;
    }
    case EUseItem::BOMB:
      if (registry) registry->MoneyItemJamApply(&cell);
      cell.RegisterCombinePop(ECombine::BIG_RHOMBUS, colour, true);
      break;
    case EUseItem::COLOR:
      if (registry) registry->MoneyItemJamApply(&cell);
      switch (block.ID()) {
        case EID::NORMAL:
          cell.RegisterCombinePop(ECombine::RAINBOW_NORMAL, colour, false);
          break;
        case EID::HORIZONTAL:
        case EID::VERTICAL:
          cell.RegisterCombinePop(ECombine::RAINBOW_DIRECTION, colour, false);
          break;
        case EID::RHOMBUS:
          cell.RegisterCombinePop(ECombine::RAINBOW_RHOMBUS, colour, false);
          break;
        case EID::X:
          cell.RegisterCombinePop(ECombine::RAINBOW_X, colour, false);
          break;
        case EID::COLOR_BOMB:
          block.Remove();
          cell.RemoveBlock(&block);
          block.Clear();
          cell.RegisterCombinePop(ECombine::RAINBOW_RAINBOW, colour, false);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace game
