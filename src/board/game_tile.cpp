#include "board/game_tile.h"

#include <algorithm>
#include <string>

#include "blocks/block_template.h"
#include "blocks/game_block.h"
#include "board/board_revision.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"

namespace game {

namespace {

bool IsStraight(EDirection d) {
  const int v = static_cast<int>(d);
  return v >= 0 && v <= 3;
}

bool IsPassedOver(const GameTile* cell) {
  return cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID;
}

// A block that takes neither another block's pop nor a colour pop keeps its whole cell from popping.
bool KeepsCellFromPopping(const BlockProperty& rules) {
  return !rules.popProperty.AnotherPop && !rules.popProperty.ColorPop;
}

}  // namespace

GameTile::GameTile() : answerSlot(AcquireAnswerSlot()) {}

GameTile::~GameTile() {
  LanesChanged();
  UnlistBlocks();
  SetIsSideDrop(false);
  freeAnswerSlots.push_back(answerSlot);
}

std::uint32_t GameTile::AcquireAnswerSlot() {
  if (!freeAnswerSlots.empty()) {
    const std::uint32_t slot = freeAnswerSlots.back();
    freeAnswerSlots.pop_back();
    keptAnswers[slot] = kNotKept;
    return slot;
  }
  keptAnswers.push_back(kNotKept);
  return static_cast<std::uint32_t>(keptAnswers.size() - 1);
}

engine::Vector3 GameTile::GetPosition() const {
  return transform().Position();
}

GameTile* GameTile::LandingTileOrNull(EDirection direction) const {
  // Bounded by the board size so a loop of LADDER and VOID cells ends.
  GameTile* next = GetConnectTileOrNull(direction);
  for (int guard = 0; next && IsPassedOver(next) && guard < 1000; ++guard) {
    next = next->GetConnectTileOrNull(next->DropDirection());
  }
  return next && !IsPassedOver(next) ? next : nullptr;
}

void GameTile::Setting(int x, int y, ETileKind kind, EDirection dropDirection) {
  LanesChanged();
  BlocksChanged();
  isBombActive = false;
  pendingExplosion.reset();
  runningExplosions.clear();
  isDamagedThisTurn = false;
  SetIsSideDrop(false);
  isSwap = false;
  tile.Setting(x, y, kind, dropDirection);
  ApplyImage();
  if (IsStraight(dropDirection)) {
    reverseDirection = static_cast<EDirection>(3 - static_cast<int>(dropDirection));
  }
}

void GameTile::ApplyImage() {
  if (_renderer) {
    TileManager* board = TileManager::GetInstance();
    _renderer->sprite = board ? board->GetTileSpriteOrNull(static_cast<int>(TileKind())) : nullptr;
  }
  const bool sideways = DropDirection() == EDirection::LEFT || DropDirection() == EDirection::RIGHT;
  const float angle = TileKind() == ETileKind::LADDER && sideways ? 90.f : 0.f;
  transform().SetLocalEulerAngles({0.f, 0.f, angle});
}

void GameTile::LineSetting() {
  // A cell shows a piece on each side where it meets the outside (no neighbour, or a LADDER or
  // VOID one), and a corner piece where both of its sides do. Only those pieces are made: most
  // cells of a board show none.
  std::array<bool, 8> shown{};
  if (!IsPassedOver(this)) {
    for (EDirection edge : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN}) {
      const GameTile* n = GetConnectTileOrNull(edge);
      shown[static_cast<int>(edge)] = !n || IsPassedOver(n);
    }
    shown[4] = shown[0] && shown[1];
    shown[5] = shown[0] && shown[2];
    shown[6] = shown[3] && shown[1];
    shown[7] = shown[3] && shown[2];
  }
  // Edge pieces (top, left, right, bottom) lie on the cell's sides, corner pieces on its corners.
  struct Piece {
    engine::Vector3 at;
    float angle;
    const char* sprite;
  };
  constexpr float h = kBoardCell * 0.5f;
  static constexpr std::array<Piece, 8> pieces{{
      {{0.f, h, 0.f}, 0.f, "TileLine"},
      {{-h, 0.f, 0.f}, 90.f, "TileLine"},
      {{h, 0.f, 0.f}, 270.f, "TileLine"},
      {{0.f, -h, 0.f}, 180.f, "TileLine"},
      {{-h, h, 0.f}, 0.f, "TileLineCorner"},
      {{h, h, 0.f}, 270.f, "TileLineCorner"},
      {{-h, -h, 0.f}, 90.f, "TileLineCorner"},
      {{h, -h, 0.f}, 180.f, "TileLineCorner"},
  }};
  static constexpr std::array<std::string_view, 8> names{"Line0", "Line1", "Line2", "Line3",
                                                         "Line4", "Line5", "Line6", "Line7"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view name = names[i];
    // A cell the pool hands out again is recycled with the pieces it showed, which renews their
    // identities: they are found again among its children by name.
    if (!lines[i]) {
      for (int c = 0; c < transform().ChildCount(); ++c) {
        engine::GameObject& child = transform().GetChild(c)->gameObject();
        if (child.Name() == name && !child.IsDestroyPending()) lines[i] = &child;
      }
    }
    if (!shown[i]) {
      if (lines[i]) world().Destroy(lines[i].Get());
      lines[i].Reset();
    } else if (lines[i]) {
      lines[i]->SetActive(true);
    } else {
      engine::GameObject& line = world().CreateObject(std::string(name), &transform());
      line.transform().SetLocalPosition(pieces[i].at);
      line.transform().SetLocalEulerAngles({0.f, 0.f, pieces[i].angle});
      AddBoardSprite(line, pieces[i].sprite, 5);
      lines[i] = &line;
    }
  }
}

void GameTile::SetIsDamagedThisTurn(bool v) {
  if (v && !isDamagedThisTurn) {
    if (TileManager* board = TileManager::GetInstance()) board->NoteDamaged(this);
  }
  isDamagedThisTurn = v;
}

void GameTile::SetIsBombActive(bool v) {
  if (v && !isBombActive) {
    if (TileManager* board = TileManager::GetInstance()) board->NoteBombActive(this);
  }
  isBombActive = v;
}

void GameTile::MarkRelicTarget() {
  isRelicTarget = true;
  if (TileManager* board = TileManager::GetInstance()) board->NoteRelicTarget();
}

void GameTile::ConnectTile(GameTile* cell, EDirection direction) {
  const int d = static_cast<int>(direction);
  if (d < 0 || d >= 8 || connectTiles[d]) return;
  connectTiles[d] = cell;
  LanesChanged();
}

void GameTile::SetEntranceTunnel(GameTile* cell) {
  tunnelEntranceGameTile = cell;
  LanesChanged();
}

void GameTile::SetExitTunnel(GameTile* cell) {
  tunnelExitGameTile = cell;
  LanesChanged();
}

void GameTile::ResolveLinks() const {
  // A cell dies or is handed out again only once the board is torn down, which marks the links
  // changed (Clear, Setting, the destructor): until then these pointers stand for the handles.
  dropLinks.epoch = linksEpoch;
  for (std::size_t d = 0; d < dropLinks.sides.size(); ++d) dropLinks.sides[d] = connectTiles[d].Get();
  dropLinks.exit = ExitTile();
  dropLinks.below = GetConnectTileOrNull(DropDirection());
  dropLinks.landing = LandingTileOrNull(DropDirection());
  if (dropLinks.exit) {
    dropLinks.fallGate = dropLinks.exit->answerSlot;
  } else if (DropDirection() == EDirection::NONE) {
    dropLinks.fallGate = kAlwaysAsk;
  } else {
    dropLinks.fallGate = dropLinks.landing ? dropLinks.landing->answerSlot : kNeverFalls;
  }
  // The quick part of below->IsDropAble(DropDirection()): an END cell refuses, and the test of
  // whether its block may leave asks its tunnel's exit, or its landing cell when the direction
  // is its own drop direction.
  const GameTile* below = dropLinks.below;
  dropLinks.belowGate = nullptr;
  dropLinks.belowNever = !below || below->TileKind() == ETileKind::START || below->TileKind() == ETileKind::END;
  if (dropLinks.belowNever) return;
  const DropLinks& next = below->Links();
  if (next.exit) {
    dropLinks.belowGate = next.exit;
  } else if (DropDirection() != EDirection::NONE && DropDirection() == below->DropDirection()) {
    dropLinks.belowGate = next.landing;
    dropLinks.belowNever = !next.landing;
  }
}

GameTile* GameTile::GetConnectTileOrNull(EDirection direction) const {
  const int d = static_cast<int>(direction);
  if (d < 0 || d >= 8) return nullptr;
  return connectTiles[d].Get();
}

void GameTile::AddBlock(GameBlock* block) {
  if (!block) return;
  const EDepth depth = block->Property().depth;
  auto replaced = blocks.end();
  for (auto it = blocks.begin(); it != blocks.end(); ++it) {
    if (*it && (*it)->Property().depth == depth) replaced = it;
  }
  if (replaced != blocks.end()) {
    GameBlock* old = replaced->Get();
    blocks.erase(replaced);
    old->NoteUnlistedFrom(this);
    // The replaced block no longer stands here, so it must not keep pointing at this cell.
    if (old != block && old->Tile() == this) old->DetachFromTile();
  }
  blocks.push_back(block);
  block->NoteListedOn(this);
  BlocksChanged();
  BoardRevision::Changed();
}

void GameTile::RemoveBlock(GameBlock* block) {
  auto it = std::find_if(blocks.begin(), blocks.end(), [block](const auto& h) { return h == block; });
  if (it == blocks.end()) return;
  blocks.erase(it);
  block->NoteUnlistedFrom(this);
  BlocksChanged();
  BoardRevision::Changed();
}

void GameTile::UnlistBlocks() {
  for (const auto& h : blocks) {
    if (GameBlock* b = h.Get()) b->NoteUnlistedFrom(this);
  }
  blocks.clear();
  BlocksChanged();
  BoardRevision::Changed();
}

std::vector<GameBlock*> GameTile::Blocks() const {
  std::vector<GameBlock*> live;
  live.reserve(blocks.size());
  for (const auto& h : blocks) {
    if (GameBlock* b = h.Get()) live.push_back(b);
  }
  return live;
}

GameBlock* GameTile::GetBlockOrNULL(EDepth depth) const {
  for (const auto& h : blocks) {
    if (h && h->Property().depth == depth) return h.Get();
  }
  return nullptr;
}

GameBlock* GameTile::NormalBlock() const {
  return GetBlockOrNULL(EDepth::NORMAL);
}

GameBlock* GameTile::GetTopBlockOrNull() const {
  GameBlock* top = nullptr;
  for (const auto& h : blocks) {
    if (h && h->Property().depth == EDepth::TOP) top = h.Get();
  }
  return top;
}

GameTile::Layers GameTile::ReadLayers() const {
  Layers layers;
  for (const auto& h : blocks) {
    GameBlock* b = h.Get();
    if (!b) continue;
    const BlockProperty& rules = b->Property();
    if (rules.depth == EDepth::NORMAL && !layers.normal) layers.normal = b;
    if (rules.depth == EDepth::TOP) layers.top = b;
    if (KeepsCellFromPopping(rules)) layers.popable = false;
  }
  return layers;
}

void GameTile::Clear() {
  StopAllCoroutines();
  pendingExplosion.reset();
  runningExplosions.clear();
  isDoubleRainbow = false;
  UnlistBlocks();
  connectTiles = {};
  isDamagedThisTurn = false;
  LanesChanged();
}

bool GameTile::IsPopAble() const {
  for (const auto& h : blocks) {
    if (h && KeepsCellFromPopping(h->Property())) return false;
  }
  return true;
}

namespace {

// The block of highest layer on the cell (the first among equal layers), GOLD left out when asked.
GameBlock* HighestBlockOrNull(const std::vector<GameBlock*>& blocks, bool skipGold) {
  GameBlock* best = nullptr;
  for (GameBlock* b : blocks) {
    if (skipGold && b->ID() == EID::GOLD) continue;
    if (!best || static_cast<int>(b->Property().depth) > static_cast<int>(best->Property().depth)) best = b;
  }
  return best;
}

}  // namespace

void GameTile::SidePop(EColor color, EDirection direction) {
  if (isDamagedThisTurn) return;
  if (GameBlock* b = HighestBlockOrNull(Blocks(), true)) b->SidePop(color, direction);
}

void GameTile::RegisterSidePop(EColor color) {
  for (EDirection d : {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP}) {
    if (GameTile* n = GetConnectTileOrNull(d)) n->SidePop(color, d);
  }
}

void GameTile::BombSidePop() {
  if (isDamagedThisTurn) return;
  if (GameBlock* b = HighestBlockOrNull(Blocks(), false)) b->BombSidePop();
}

void GameTile::BombPop() {
  if (isDamagedThisTurn) return;  // the flood's mark stays on a cell it cannot hit
  isDoubleRainbow = false;
  if (GameBlock* b = HighestBlockOrNull(Blocks(), true)) b->BombPop();
}

void GameTile::RegisterBombSidePop() {
  for (EDirection d : {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP}) {
    if (GameTile* n = GetConnectTileOrNull(d)) n->BombSidePop();
  }
}

void GameTile::RegisterFloorPop() {
  GameBlock* chosen = nullptr;
  for (GameBlock* b : Blocks()) {
    if (b->Property().popProperty.Break && (b->Property().depth == EDepth::FLOOR || b->ID() == EID::GOLD)) {
      chosen = b;
    }
  }
  if (chosen) chosen->BombPop();
}

bool GameTile::IsDroppedAbleFromBlocks() const {
  const ETileKind kind = TileKind();
  if (kind == ETileKind::LADDER || kind == ETileKind::START || kind == ETileKind::VOID) return false;
  // Runs for every cell of every gravity pass: one walk over the handles, in place.
  for (const auto& h : blocks) {
    const GameBlock* b = h.Get();
    if (!b) continue;
    const BlockProperty& p = b->Property();
    if (!p.moveProperty.AnotherDrop || (p.depth == EDepth::NORMAL && !b->IsDropped())) return false;
  }
  return true;
}

bool GameTile::MayLeaveToward(EDirection direction) const {
  const DropLinks& links = Links();
  if (links.exit) return Takes(links.exit);
  if (direction == EDirection::NONE) return true;
  if (direction != DropDirection()) return true;  // not worked out ahead: the whole test decides
  return links.landing && Takes(links.landing);
}

GameBlock* GameTile::SupportingNormalOrNull(EDirection direction) const {
  // The cell below is asked first: on a settled board it takes no block, which decides the test
  // without reading this cell's blocks (every part of the test only reads).
  if (!MayLeaveToward(direction)) return nullptr;
  // One walk finds the plain block and checks that every block lets it go.
  GameBlock* normal = nullptr;
  for (const auto& h : blocks) {
    GameBlock* b = h.Get();
    if (!b) continue;
    if (!b->Property().moveProperty.AnotherDrop) return nullptr;
    if (!normal && b->Property().depth == EDepth::NORMAL) normal = b;
  }
  if (!normal || !normal->Property().moveProperty.Drop) return nullptr;
  // A tunnel's exit, and the landing toward the drop direction, were tested above.
  if (direction != EDirection::NONE && !Links().exit) {
    TileManager* board = TileManager::GetInstance();
    if (board && board->CheckBarricade(Matrix().x, Matrix().y, direction)) return nullptr;
    if (direction != DropDirection()) {
      GameTile* next = LandingTileOrNull(direction);
      if (!next || !next->IsDroppedAble()) return nullptr;
    }
  }
  return normal;
}

bool GameTile::IsDropAbleBigRelicSupport(EDirection direction) const {
  return SupportingNormalOrNull(direction) != nullptr;
}

bool GameTile::IsDropAble(EDirection direction) const {
  // The support test holds every test of a plain block but the END cell's.
  if (TileKind() == ETileKind::END || !MayLeaveToward(direction)) return false;
  GameBlock* normal = SupportingNormalOrNull(direction);
  if (!normal) return false;
  if (normal->ID() == EID::BIG_RELIC) {
    TileManager* board = TileManager::GetInstance();
    auto parts = board ? board->GetBigObjectPartOrNull(normal) : std::nullopt;
    if (!parts) return true;
    int supporting = 0;
    GameBlock* lowLeft = nullptr;
    GameBlock* lowRight = nullptr;
    for (GameBlock* p : *parts) {
      GameTile* cell = p->Tile();
      if (!cell) continue;
      if (cell->TileKind() != ETileKind::END && cell->IsDropAbleBigRelicSupport(direction)) ++supporting;
      const CellPosition m = cell->Matrix();
      auto lower = [&](GameBlock* current, bool left) {
        if (!current || !current->Tile()) return true;
        const CellPosition c = current->Tile()->Matrix();
        if (left ? m.x < c.x : m.x > c.x) return true;
        return m.x == c.x && m.y > c.y;
      };
      if (lower(lowLeft, true)) lowLeft = p;
      if (lower(lowRight, false)) lowRight = p;
    }
    if (!lowLeft || !lowRight || !lowLeft->Tile() || !lowRight->Tile()) return false;
    if (supporting >= 2) return lowLeft->Tile()->Matrix().y == lowRight->Tile()->Matrix().y;
    return this != lowLeft->Tile() && this != lowRight->Tile() && Matrix().y <= lowRight->Tile()->Matrix().y - 2;
  }
  return true;
}

bool GameTile::IsSwapAble(EDirection direction) const {
  // Walks the handles in place: the swap hints ask every cell of the window several times.
  bool any = false;
  bool swaps = false;
  for (const auto& h : blocks) {
    const GameBlock* b = h.Get();
    if (!b) continue;
    any = true;
    if (!b->Property().moveProperty.AnotherSwap) return false;
    swaps = swaps || (b->Property().depth == EDepth::NORMAL && b->Property().moveProperty.Swap);
  }
  if (!any) return false;
  if (direction == EDirection::NONE) return swaps;
  return IsSwapAbleToUseDirection(direction);
}

bool GameTile::IsSwapAbleToUseDirection(EDirection direction) const {
  TileManager* board = TileManager::GetInstance();
  return !(board && board->CheckBarricade(Matrix().x, Matrix().y, direction));
}

}  // namespace game
