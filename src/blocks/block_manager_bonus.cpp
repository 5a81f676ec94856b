// The block registry's part of a cleared stage: the missiles that turn plain blocks into rockets,
// the volleys that set off the specials left in the window, the test for specials still there,
// and the invisible boxes taken away before the victory and before the window moves on; the
// specials a continue or a rewarded ad puts on the board; and taps coming back after a popup.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/moving.h"
#include "effects/reward_ads_get_item.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "foundation/counter_hold.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/play_state.h"

namespace game {
namespace {

bool InWindow(const GameBlock* b) {
  const TileManager* board = TileManager::GetInstance();
  return b->Tile() && board && board->IsPreViewTile(b->Tile());
}

bool IsLineOrBomb(EID id) {
  return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X;
}

constexpr int kMissileScore = 1500;
constexpr float kMissileFlightSeconds = 0.4f;
constexpr float kTapsAfterPopupSeconds = 0.5f;

void AddScore(int score) {
  if (StageRules* stage = StageRules::GetInstance()) stage->AddScore(score);
}

// The flash of a block that has just become a special, where the pool has one.
void ShowChangeFlash(engine::Vector3 at, bool onlyPooled) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (engine::GameObject* flash = pool ? pool->GetObjectForType("Particle_ChangeItem", onlyPooled) : nullptr) {
    flash->transform().SetPosition(at);
  }
}

}  // namespace

void BlockManager::CreateChangeBlockMissile(engine::Transform* startTransform) {
  std::vector<GameBlock*> candidates;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == EID::NORMAL && InWindow(b)) candidates.push_back(b);
  }
  if (candidates.empty()) {
    AddScore(kMissileScore);
    return;
  }
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* missileObject = pool ? pool->GetObjectForType("RemainMoveParticle", true) : nullptr;
  Moving* missile = missileObject ? missileObject->GetComponent<Moving>() : nullptr;
  if (!missile) return;  // the move is spent without a missile to score it
  auto flying = std::make_shared<CounterHold>(CounterHold::Raise(PlayState::Of(world()).FireworkCount));
  const int r = engine::Random::Range(0, static_cast<int>(candidates.size()));
  GameBlock* target = candidates[static_cast<std::size_t>(r)];
  // The block is a rocket from the launch on, so no later missile picks it; it shows the
  // rocket only when the missile lands.
  target->Setting(target->Color(), r % 2 == 0 ? EID::HORIZONTAL : EID::VERTICAL, 1, 0);
  const engine::Vector3 start = startTransform ? Moving::ScenePointOf(*startTransform) : target->transform().Position();
  engine::Handle<GameBlock> landing(target);
  engine::Handle<engine::GameObject> self(missileObject);
  missile->StartAnim(
      start, &target->gameObject(),
      [landing, self, flying] {
        if (GameBlock* block = landing.Get()) {
          block->ApplySprite(0);
          ShowChangeFlash(block->transform().Position(), true);
        }
        if (engine::GameObject* used = self.Get()) {
          DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
          if (!pool || !pool->PoolObject(used, false)) used->world().Destroy(used);
        }
        flying->Release();
        AddScore(kMissileScore);
      },
      kMissileFlightSeconds);
}

bool BlockManager::IsActiveBomb() const {
  for (const GameBlock* b : Blocks()) {
    if ((IsLineOrBomb(b->ID()) || b->ID() == EID::COLOR_BOMB) && InWindow(b)) return true;
  }
  return false;
}

void BlockManager::ShowClearBomb() {
  clearBombCount += 1;
  ClearSwapBlock();
  StartCoroutine(ClearBombRoutine());
}

engine::Routine BlockManager::ClearBombRoutine() {
  // One rainbow left in the window strikes a random colour (never ORANGE); the line specials
  // and bombs go off after it, one more of them with every volley.
  std::vector<GameBlock*> rainbows;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == EID::COLOR_BOMB && InWindow(b)) rainbows.push_back(b);
  }
  if (!rainbows.empty()) {
    GameBlock* rainbow =
        rainbows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rainbows.size())))];
    const auto color = static_cast<EColor>(engine::Random::Range(0, static_cast<int>(EColor::ORANGE)));
    rainbow->Tile()->RegisterCombinePop(ECombine::RAINBOW_NORMAL, color, false);
  }
  co_await engine::WaitUntil{[&play = PlayState::Of(world())] { return play.AnimCount == 0; }};
  std::vector<engine::Handle<GameBlock>> specials;
  for (GameBlock* b : Blocks()) {
    if (IsLineOrBomb(b->ID()) && InWindow(b)) specials.emplace_back(b);
  }
  // The k-th volley sets off k of them, each a different one, or all when fewer are left.
  const int count = std::min(clearBombCount, static_cast<int>(specials.size()));
  for (int i = 0; i < count; ++i) {
    const int pick = engine::Random::Range(i, static_cast<int>(specials.size()));
    std::swap(specials[static_cast<std::size_t>(i)], specials[static_cast<std::size_t>(pick)]);
  }
  for (int i = 0; i < count; ++i) {
    if (GameBlock* special = specials[static_cast<std::size_t>(i)].Get()) special->Pop(true);
  }
  if (const PlayState& play = PlayState::Of(world()); play.ChangeLogicStateToPop) play.ChangeLogicStateToPop();
}

void BlockManager::ClosedPopup() {
  StartCoroutine(OpenTapsAfterPopup());
}

engine::Routine BlockManager::OpenTapsAfterPopup() {
  co_await engine::WaitForSeconds{kTapsAfterPopupSeconds};
  IsSwapAble = true;
}

void BlockManager::DestroyInvisibleBox() {
  std::vector<engine::Handle<GameBlock>> boxes;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == EID::INVISIBLE_BOX && InWindow(b)) boxes.emplace_back(b);
  }
  for (const auto& handle : boxes) {
    GameBlock* box = handle.Get();
    if (!box) continue;
    box->Attacked(10, true);
    box->Pop(true);
    if (!handle) continue;  // its pop has taken it away already
    if (GameTile* cell = box->Tile()) cell->RemoveBlock(box);
    box->Clear();
  }
}

GameBlock* BlockManager::GetRandomNormalBlockOrNull() const {
  std::vector<GameBlock*> candidates;
  for (GameBlock* b : Blocks()) {
    if (b->ID() != EID::NORMAL || !InWindow(b)) continue;
    const GameBlock* top = b->Tile()->GetTopBlockOrNull();
    if (top && top->ID() != EID::GOLD) continue;
    candidates.push_back(b);
  }
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void BlockManager::SetBlockToItem(EID id) {
  std::vector<GameBlock*> candidates;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == EID::NORMAL && InWindow(b) && !b->Tile()->GetTopBlockOrNull()) candidates.push_back(b);
  }
  if (candidates.empty()) return;
  GameBlock* target =
      candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  target->Setting(target->Color(), id, 1, 0);
  target->ApplySprite(0);
  target->AttachSpecialOverlay();
  ShowChangeFlash(target->Tile()->GetPosition(), false);
  if (const PlayState& play = PlayState::Of(world()); play.ChangeLogicStateToPop) play.ChangeLogicStateToPop();
}

void BlockManager::AddStartItem(int n) {
  static constexpr EID kSpecials[] = {EID::VERTICAL, EID::HORIZONTAL, EID::RHOMBUS, EID::COLOR_BOMB};
  GameBlock* target = GetRandomNormalBlockOrNull();
  if (!target || n < 0 || n > 3) return;
  const EID kind = kSpecials[n];
  const EColor colour = target->Color();
  // The player watched an ad for this special: a missing picture only changes its look.
  engine::SpritePtr sprite = GetBlockSprite(kind, kind == EID::COLOR_BOMB ? colour : EColor::NONE, 1);
  if (!sprite) {
    engine::Log::Warning("BlockManager: no sprite for the rewarded " + std::string(EIDName(kind)) +
                         "; the special is given with the placeholder look");
  }
  if (RewardAdsGetItem* item = rewardChangeItem.Get()) {
    item->SetProperty(&target->gameObject(), kind, colour);
    item->StartAnim(std::move(sprite), {0.f, 0.4f}, target->Tile()->GetPosition().xy(), 0.5f);
    return;
  }
  LandStartItem(target, kind);
  // Back through pop and drop to a fresh wait, which finds the groups again.
  if (const PlayState& play = PlayState::Of(world()); play.ChangeLogicStateToPop) play.ChangeLogicStateToPop();
}

void BlockManager::LandStartItem(GameBlock* target, EID id) {
  if (!target || target->ID() != EID::NORMAL || !target->Tile()) target = GetRandomNormalBlockOrNull();
  if (target) {
    target->Setting(target->Color(), id, 1, 0);
    target->ApplySprite(0);
    target->AttachSpecialOverlay();
    ShowChangeFlash(target->Tile()->GetPosition(), false);
  }
  ClearPopCondition();
}

}  // namespace game
