#include "blocks/block_manager.h"

#include <algorithm>

#include "blocks/game_block.h"
#include "blocks/obstacles/bomb_timer.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "foundation/data_container.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/sprite_container.h"

namespace game {

namespace {

// Obstacle kinds with a template of their own; every other kind with a rule record is made
// from "ObstacleBlock".
constexpr std::pair<EID, std::string_view> kObstacleTemplates[] = {
    {EID::OAK, "Dice"},
    {EID::BANDAGE, "Cloud"},
    {EID::GIFTBOX, "GiftBox"},
    {EID::CHAMELEON, "ChameleonBlock"},
    {EID::RELIC_IN_INVISIBLE_BOX, "DuckPond"},
    {EID::GEAR_CORE, "GearCore"},
    {EID::ACTINIARIA, "Actiniaria"},
    {EID::CLAM, "Clam"},
    {EID::TURN_BOX, "TurnBox"},
    {EID::FIZZ, "Fizz"},
    {EID::DOUBLE, "DoubleBlock"},
    {EID::INVERSE_GRAVITY, "Inverse_Gravity"},
    {EID::INVERSE_COLOR, "Inverse_Color"},
    {EID::SOAP, "Soap"},
    {EID::IRONBLOCKBLIND, "IronBlockBlind"},
    {EID::CLIMBRELIC, "ClimbRelic"},
};

constexpr std::pair<EID, std::string_view> kBigObjectTemplates[] = {
    {EID::BIG_SIDE, "BigSideObj"},
    {EID::BIG_SIDE_COLOR, "BigSideColorObj"},
    {EID::BIG_SIDE_DIRECTION, "BigSideDirectionObj"},
    {EID::GEAR, "Gear"},
    {EID::TABLET, "Tablet22"},
    {EID::BIG_RELIC, "BigRelicObj"},
};

}  // namespace

void BlockManager::Init() {
  if (!spriteContainer) {
    if (engine::GameObject* found = world().FindObject("SpriteContainer")) {
      spriteContainer = found->GetComponent<SpriteContainer>();
    }
  }
  RelicCoolTime1 = 1;
  RelicCoolTime2 = 1;
  ResetBlastState();
  InitCombine();
  InitBlockKind();
  for (EID id : {EID::BIG_SIDE, EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::GEAR, EID::BIG_RELIC}) {
    bigObjList.push_back(id);
  }
  for (EID id : {EID::BIG_SIDE, EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::BIG_RELIC}) {
    bigSizeDictionary[id] = {2, 2};
  }
  bigSizeDictionary[EID::GEAR] = {3, 3};
  IsEndObstacleActive = true;
}

// A stopped test play can leave a merge flight, a tap or a rainbow sequence half done; the
// next play must not start waiting on them.
void BlockManager::ResetBlastState() {
  combineMoveCount = 0;
  touchBlock.Reset();
  popBlocks.clear();
  IsSwapAble = false;
  rainbowsNextPop = false;
  isRainbowCoroutine = false;
  itemList.clear();
  giftList.clear();
  rainbowBoxList.clear();
  firstBlock.Reset();
  secondBlock.Reset();
}

void BlockManager::InitCombine() {
  combines.emplace(2, ECombine::CROSS);
  combines.emplace(8, ECombine::CROSS);
  combines.emplace(5, ECombine::CROSS);
  combines.emplace(65, ECombine::ASTERISK);
  combines.emplace(68, ECombine::ASTERISK);
  combines.emplace(128, ECombine::X_X);
  combines.emplace(17, ECombine::BIG_CROSS);
  combines.emplace(20, ECombine::BIG_CROSS);
  combines.emplace(80, ECombine::BIG_X);
  combines.emplace(32, ECombine::BIG_RHOMBUS);
  combines.emplace(4352, ECombine::RAINBOW_NORMAL);
  combines.emplace(260, ECombine::RAINBOW_DIRECTION);
  combines.emplace(257, ECombine::RAINBOW_DIRECTION);
  combines.emplace(320, ECombine::RAINBOW_X);
  combines.emplace(272, ECombine::RAINBOW_RHOMBUS);
  combines.emplace(512, ECombine::RAINBOW_RAINBOW);
}

void BlockManager::InitBlockKind() {
  blockKindList.push_back({EBlockKind::NORMAL, {EID::NORMAL}});
  blockKindList.push_back(
      {EBlockKind::BOMB, {EID::HORIZONTAL, EID::VERTICAL, EID::X, EID::RHOMBUS, EID::COLOR_BOMB, EID::FISH}});
  blockKindList.push_back(
      {EBlockKind::OBSTACLE,
       {EID::OAK, EID::BOX, EID::BOX_COLOR, EID::GLASS_COLOR, EID::LAVA, EID::ICE, EID::BIG_SIDE, EID::BIG_SIDE_COLOR,
        EID::BIG_SIDE_DIRECTION, EID::JAIL, EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::SHIELD, EID::ACTINIARIA,
        EID::CLAM, EID::BANDAGE, EID::IRONBLOCKBLIND, EID::CLIMBRELIC}});
}

void BlockManager::Clear() {
  clearBombCount = 0;
  StopAllCoroutines();
  ClearPopCondition();
  combines.clear();
  popList.clear();
  blockKindList.clear();
  // Each block's Clear takes it out of the list; the walk goes over a copy.
  const std::vector<GameBlock*> blocks = Blocks();
  clearing = true;
  for (GameBlock* block : blocks) block->Clear();
  clearing = false;
  hasJamInCombine = false;
  combine = ECombine::NONE;
  swapCount = 0;
  blockList.clear();
  bigObjList.clear();
  bigSizeDictionary.clear();
  ResetBlastState();
}

GameBlock* BlockManager::GetGameBlockOrNull(EID id) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool) return nullptr;
  std::string_view name = "NormalBlock";
  bool reuse = true;
  const DataContainer* data = DataContainer::GetInstance();
  if (data && data->GetObstacleDataOrNULL(static_cast<int>(id))) {
    name = "ObstacleBlock";
    reuse = false;
    for (const auto& [kind, templateName] : kObstacleTemplates) {
      if (kind == id) {
        name = templateName;
        reuse = true;
      }
    }
  }
  engine::GameObject* obj = pool->GetObjectForType(name, reuse);
  if (!obj) return nullptr;
  auto* block = obj->GetComponent<GameBlock>();
  if (!block) return nullptr;
  block->Init();
  blockList.emplace_back(block);
  if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA) {
    if (engine::GameObject* label = pool->GetObjectForType("TimeBombText", false)) {
      if (auto* timer = label->GetComponent<BombTimer>()) {
        timer->Init(obj);
      } else {
        label->transform().SetParent(&obj->transform(), false);
      }
    }
  }
  return block;
}

engine::GameObject* BlockManager::GetBigObject(EID id) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool) return nullptr;
  for (const auto& [kind, name] : kBigObjectTemplates) {
    if (kind == id) return pool->GetObjectForType(name, false);
  }
  return nullptr;
}

CellPosition BlockManager::GetBigObjSize(EID id) const {
  auto it = bigSizeDictionary.find(id);
  return it == bigSizeDictionary.end() ? CellPosition{} : it->second;
}

bool BlockManager::IsBigBlock(EID id) const {
  return std::find(bigObjList.begin(), bigObjList.end(), id) != bigObjList.end();
}

EBlockKind BlockManager::GetBlockKind(EID id) const {
  for (const auto& [kind, ids] : blockKindList) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return kind;
  }
  return EBlockKind::NONE;
}

bool BlockManager::IsJamHater(EID id) {
  switch (id) {
    case EID::BOX:
    case EID::OAK:
    case EID::ICE:
    case EID::BOX_COLOR:
    case EID::GLASS_COLOR:
    case EID::LAVA:
    case EID::JAIL:
    case EID::BANDAGE:
    case EID::GIFTBOX:
    case EID::CHAMELEON:
    case EID::SHIELD:
    case EID::CLAM:
      return true;
    default:
      return false;
  }
}

std::vector<GameBlock*> BlockManager::Blocks() const {
  std::vector<GameBlock*> live;
  live.reserve(blockList.size());
  for (const auto& h : blockList) {
    if (GameBlock* b = h.Get()) live.push_back(b);
  }
  return live;
}

std::vector<GameBlock*> BlockManager::GetBlocksToUseID(EID id) const {
  std::vector<GameBlock*> found;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == id) found.push_back(b);
  }
  return found;
}

int BlockManager::GetCountToUseIDandPreview(EID id) const {
  const TileManager* board = TileManager::GetInstance();
  int count = 0;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == id && board && b->Tile() && board->IsPreViewTile(b->Tile())) ++count;
  }
  return count;
}

GameBlock* BlockManager::GetConnectBlockOrNull(const GameBlock* block, EDirection direction) const {
  const GameTile* cell = block ? block->Tile() : nullptr;
  const GameTile* next = cell ? cell->GetConnectTileOrNull(direction) : nullptr;
  return next ? next->NormalBlock() : nullptr;
}

engine::SpritePtr BlockManager::GetBlockSprite(EID id, EColor color, int hp) const {
  return spriteContainer ? spriteContainer->GetSpriteOrNull(static_cast<int>(id), color, hp) : nullptr;
}

engine::SpritePtr BlockManager::GetBlockSprite(EID id, std::string_view spriteName) const {
  return spriteContainer ? spriteContainer->GetSpriteOrNull(static_cast<int>(id), spriteName) : nullptr;
}

engine::SpritePtr BlockManager::GetMissionSprite(EID id) const {
  return spriteContainer ? spriteContainer->GetMissionImage(static_cast<int>(id)) : nullptr;
}

engine::SpritePtr BlockManager::GetBigSideColorSprite(EColor color) const {
  const int c = static_cast<int>(color);
  if (color == EColor::NONE || c < 0 || static_cast<std::size_t>(c) >= bigSideColorPartSprite.size()) return nullptr;
  return bigSideColorPartSprite[c];
}

void BlockManager::RemoveBlockFromList(GameBlock* block) {
  if (clearing) return;
  auto it = std::find_if(blockList.begin(), blockList.end(), [block](const auto& h) { return h == block; });
  if (it != blockList.end()) blockList.erase(it);
}

void BlockManager::SetBlockPosition() {
  for (GameBlock* b : Blocks()) b->SetTilePosition();
}

void BlockManager::HighlightOff() {
  for (GameBlock* b : Blocks()) b->SetHighlight(false);
}

void BlockManager::SetBlockCollider(bool value) {
  for (GameBlock* b : Blocks()) b->SetColliderEnable(value);
}

}  // namespace game
