// A cell's explosions: registering a special's or a combination's rays on the cell, the
// routine that walks their waves with jam, shields and anti-bomb blocks, and the jam spread.

#include <algorithm>
#include <functional>
#include <utility>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/animation_manager.h"
#include "engine/core/routine.h"
#include "foundation/data_container.h"
#include "foundation/play_state.h"

namespace game {
namespace {

// Without a block registry the answer is false, so the combination counts as carrying no jam.
bool HasJamInCombine() {
  const BlockManager* registry = BlockManager::GetInstance();
  return registry && registry->HasJamInCombine();
}

// The kind a rainbow combination turns its targets into.
EID RainbowTarget(ECombine combine) {
  // RAINBOW_NORMAL has no case of its own and takes the default, NORMAL.
  switch (combine) {
    case ECombine::RAINBOW_DIRECTION:
      return EID::HORIZONTAL;
    case ECombine::RAINBOW_RHOMBUS:
      return EID::RHOMBUS;
    case ECombine::RAINBOW_X:
      return EID::X;
    default:
      return EID::NORMAL;
  }
}

bool IsRainbowWithSpecial(ECombine combine) {
  return combine == ECombine::RAINBOW_NORMAL || combine == ECombine::RAINBOW_DIRECTION ||
         combine == ECombine::RAINBOW_RHOMBUS || combine == ECombine::RAINBOW_X;
}

// The explosion's place among the cell's running ones, for as long as its routine lives: a
// routine stopped early still leaves the cell no longer bombing.
class ExplosionRun {
 public:
  ExplosionRun(GameTile& cell, std::function<void()> end) : cell_(&cell), end_(std::move(end)) {}
  ExplosionRun(const ExplosionRun&) = delete;
  ExplosionRun& operator=(const ExplosionRun&) = delete;
  ~ExplosionRun() { End(); }
  void End() {
    // The exchange empties end_ before the call, so the callback runs at most once: after an
    // explicit End() the destructor finds nothing left to do. The cell is held by handle, so a run
    // that outlives its cell skips the callback instead of touching a dead object.
    if (auto end = std::exchange(end_, nullptr); end && cell_) end();
  }

 private:
  engine::Handle<GameTile> cell_;
  std::function<void()> end_;
};

}  // namespace

bool GameTile::IsFreeJam() const {
  bool jam = false;
  for (const auto& h : blocks) {
    if (!h) continue;
    // One jam-hater overrides any jam, whichever comes first in the list, so the loop cannot stop
    // at the first JAM it meets.
    if (BlockManager::IsJamHater(h->ID())) return false;
    jam = jam || h->ID() == EID::JAM;
  }
  return jam;
}

bool GameTile::IsJamHateBlock() const {
  return std::any_of(blocks.begin(), blocks.end(),
                     [](const auto& h) { return h && BlockManager::IsJamHater(h->ID()); });
}

bool GameTile::IsAntiBomb() const {
  return std::any_of(blocks.begin(), blocks.end(),
                     [](const auto& h) { return h && h->Property().popProperty.AntiBomb; });
}

void GameTile::RegisterJamPop() {
  // VOID and LADDER cells take no jam. A cell that already has jam, or holds a jam-hater, is left
  // as it is too, so calling this again for the same cell adds no second layer.
  if (TileKind() == ETileKind::VOID || TileKind() == ETileKind::LADDER) return;
  for (const auto& h : blocks) {
    if (h && (h->ID() == EID::JAM || BlockManager::IsJamHater(h->ID()))) return;
  }
  BlockManager* registry = BlockManager::GetInstance();
  GameBlock* jam = registry ? registry->GetGameBlockOrNull(EID::JAM) : nullptr;
  if (!jam) return;
  const DataContainer* data = DataContainer::GetInstance();
  jam->Init();
  jam->Setting(EColor::NONE, EID::JAM, 1, 0);
  jam->SetProperty(data ? data->GetObstacleDataOrNULL(static_cast<int>(EID::JAM)) : nullptr);
  jam->ApplySprite(0);
  jam->SetTile(this);
  jam->SetPosition();
  // Jam laid by an explosion is reported to the stage's missions here, once for each cell newly
  // covered.
  if (StageRules* stage = StageRules::GetInstance()) stage->CollectMission(EID::JAM, EColor::NONE, &transform(), 0);
}

Explosion& GameTile::PendingExplosion() {
  // The record is made on first use and gathers registrations until WalkExplosion moves it out;
  // the next call after that starts a new one.
  if (!pendingExplosion) pendingExplosion = std::make_unique<Explosion>();
  return *pendingExplosion;
}

std::vector<const Explosion*> GameTile::RunningExplosions() const {
  std::vector<const Explosion*> running;
  // The pointers are borrowed: each is good only while its explosion is still in
  // runningExplosions.
  for (const auto& e : runningExplosions) running.push_back(e.get());
  return running;
}

void GameTile::RegisterBombPop(GameBlock* block) {
  if (!block) return;
  if (AnimationManager* effects = AnimationManager::GetInstance()) {
    effects->ShowBomb(block->ID(), block->Color(), GetPosition());
  }
  // The rays go in before the routine starts, because WalkExplosion takes the pending record as
  // soon as it begins to run.
  RegisterBombStartTile(block->ID());
  StartCoroutine(BombCoroutine(false, block->ID(), ECombine::NONE));
}

void GameTile::RegisterCombinePop(ECombine combine, EColor color, bool exceptionType) {
  const int value = static_cast<int>(combine);
  // Combination values outside 1 to 11 are ignored, before any effect or ray is made.
  if (value < 1 || value > 11) return;
  // These combinations start no waves from this cell: its normal block is handed to the registry
  // with the kind to turn targets into, for example X for RAINBOW_X. RAINBOW_RAINBOW is not among
  // them and goes on to the wave routine below.
  if (IsRainbowWithSpecial(combine)) {
    GameBlock* rainbow = NormalBlock();
    if (BlockManager* registry = BlockManager::GetInstance(); registry && rainbow) {
      registry->RegisterRainbow(color, RainbowTarget(combine), rainbow, registry->HasJamInCombine());
    }
    return;
  }
  if (AnimationManager* effects = AnimationManager::GetInstance()) {
    const TileManager* board = TileManager::GetInstance();
    effects->ShowBomb(combine, color, GetPosition(), board ? board->TileSize() : engine::Vector2{0.8f, 0.8f});
  }
  RegisterBombStartTile(combine);
  StartCoroutine(BombCoroutine(exceptionType, EID::NONE, combine));
}

void GameTile::RegisterBombStartTile(EID id) {
  const std::vector<DirectionTile> rays = BombRays(id, *this);
  Explosion& explosion = PendingExplosion();
  // Asked once, before any wave moves, so all rays of this bomb get the same answer.
  const bool carry = IsFreeJam();
  for (const DirectionTile& ray : rays) {
    explosion.AddJamRay(ray, carry);
    explosion.AddShieldRay(ray);
  }
  RegisterBombTile(rays);
}

void GameTile::RegisterBombStartTile(ECombine combine) {
  const std::vector<DirectionTile> rays = BombRays(combine, *this);
  Explosion& explosion = PendingExplosion();
  if (combine == ECombine::RAINBOW_RAINBOW) {
    for (const DirectionTile& ray : rays) {
      // Here jam rays exist only when the combination itself has jam; jam lying on this cell is
      // not asked about, unlike for the other combinations.
      if (HasJamInCombine()) explosion.AddJamRay(ray, true);
      explosion.AddShieldRay(ray);
    }
    RegisterDoubleBombTile(rays);
    return;
  }
  const bool carry = IsFreeJam() || HasJamInCombine();
  for (const DirectionTile& ray : rays) {
    // The jam ray is added even when carry is false, since HitWaveCell can open a closed list once
    // the wave meets free jam.
    explosion.AddJamRay(ray, carry);
    explosion.AddShieldRay(ray);
  }
  RegisterBombTile(rays);
}

void GameTile::RegisterBombTile(const std::vector<DirectionTile>& dTiles) {
  PendingExplosion().RegisterBombTile(dTiles, TileManager::GetInstance());
}

void GameTile::RegisterDoubleBombTile(const std::vector<DirectionTile>& dTiles) {
  PendingExplosion().RegisterDoubleBombTile(dTiles, TileManager::GetInstance());
}

engine::Routine GameTile::BombCoroutine(bool exceptionType, EID /*id*/, ECombine /*combine*/) {
  return WalkExplosion(true, exceptionType);
}

engine::Routine GameTile::Item_BombCoroutine(EDirection /*direction*/) {
  // With ownCell false the walk pops no floor here and neither remembers nor removes a block of
  // this cell; only the registered waves are played.
  return WalkExplosion(false, false);
}

void GameTile::EndExplosion(const Explosion* explosion) {
  std::erase_if(runningExplosions, [explosion](const auto& e) { return e.get() == explosion; });
}

engine::Routine GameTile::WalkExplosion(bool ownCell, bool exceptionType) {
  // The records registered until now are this routine's; later registrations start their own.
  std::shared_ptr<Explosion> explosion(pendingExplosion ? std::move(pendingExplosion) : std::make_unique<Explosion>());
  // The list shares ownership with the routine, so the explosion can be looked up while it runs
  // and stays alive until both have let go.
  runningExplosions.push_back(explosion);
  if (TileManager* board = TileManager::GetInstance()) board->NoteBombing(this);
  // The callback may use the raw pointer because run is declared after explosion and so is
  // destroyed before it, even when the routine is stopped early. EndExplosion comes last, as it
  // drops the list's share.
  ExplosionRun run(*this, [this, e = explosion.get()] {
    e->ClearFloodMarks();
    e->Clear();
    EndExplosion(e);
  });
  // A weak handle: by the end the pool may have handed this block out again.
  engine::Handle<GameBlock> remembered;
  if (ownCell) {
    GameBlock* top = GetTopBlockOrNull();
    // GOLD on top is passed over in favour of the normal block, and so is a cell without a top
    // block.
    remembered = top && top->ID() != EID::GOLD ? top : NormalBlock();
  }
  // The block was chosen before this wait and may be gone after it, which is why the handle is
  // read again below.
  co_await engine::WaitUntil{[&play = PlayState::Of(world())] { return play.AnimCount == 0; }};

  if (ownCell) {
    RegisterFloorPop();
    if (GameBlock* block = remembered.Get(); block && exceptionType) {
      block->BombPop();
      // The handle is tested again because the pop just before may have ended the block.
      if (remembered) remembered->IsMasterBlock = true;  // the waves leave it alone
    }
  }
  // All cells of wave k are hit in the same step, then the routine pauses for WavePause(k). The
  // pause also follows the last wave, so the clean-up below waits for it. Cells that no longer
  // exist give a null handle and are skipped.
  for (std::size_t k = 0; k < explosion->bombPopList.size(); ++k) {
    for (std::size_t i = 0; i < explosion->bombPopList[k].size(); ++i) {
      if (GameTile* cell = explosion->bombPopList[k][i].Get()) HitWaveCell(*explosion, *cell);
    }
    co_await engine::WaitForSeconds{WavePause(static_cast<int>(k))};
  }
  // Only a block that is still on a tile and is not a master block is removed. It is taken off the
  // tile it stands on now, which need not be this cell.
  if (GameBlock* block = remembered.Get(); ownCell && block && block->Tile() && !block->IsMasterBlock) {
    block->Tile()->RemoveBlock(block);
    block->Clear();
  }
  run.End();
}

void GameTile::HitWaveCell(Explosion& explosion, GameTile& cell) {
  // Jam travels along the open lists; a jam-hater closes the list it stands on, free jam
  // opens a closed one. Only the last list that asked is changed.
  CellList* asked = nullptr;
  bool closeRequest = false;
  bool openRequest = false;
  // Jam laid through an open list counts at once for the lists after it: where an open and a
  // closed ray cross, the new jam can make the closed one ask to open. A cell with a jam-hater is
  // never free jam, so it asks only to close.
  for (CellList& list : explosion.rocketJamTiles) {
    if (!list.Contains(&cell)) continue;
    if (list.open) {
      cell.RegisterJamPop();
      if (cell.IsJamHateBlock()) {
        asked = &list;
        closeRequest = true;
      }
    } else if (cell.IsFreeJam()) {
      asked = &list;
      openRequest = true;
    }
  }
  if (explosion.IsFloodJam()) cell.RegisterJamPop();
  // Read before BombPop, since the hit may remove the very block that makes the cell anti-bomb.
  const bool antiBomb = cell.IsAntiBomb();
  CellList* hitList = nullptr;
  if (explosion.IsFlood()) {
    cell.BombPop();
  } else {
    // The first open list holding the cell delivers the hit and ends the search, so a cell where
    // several rays cross is hit once per visit. If all its rays are closed, it is not hit at all.
    for (CellList& list : explosion.shieldTileLists) {
      if (list.open && list.Contains(&cell)) {
        cell.BombPop();
        hitList = &list;
        break;
      }
    }
  }
  // Jam lists and shield lists are separate: closing a ray for jam does not stop its hits.
  if (asked && closeRequest) asked->open = false;
  if (asked && openRequest) asked->open = true;
  // An anti-bomb cell takes the hit itself and shields the cells behind it on that ray.
  if (antiBomb && hitList) hitList->open = false;
}

}  // namespace game
