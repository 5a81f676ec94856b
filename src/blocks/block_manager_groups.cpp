// The tappable groups of the block registry: the group search that also gives the hint and the
// size previews, and the line-of-three test the start board is checked with.

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/board_revision.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"

namespace game {

namespace {

constexpr EDirection kSides[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

// Specials that link with each other whatever their colours.
bool IsLinkingSpecial(EID id) {
  return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::COLOR_BOMB;
}

bool NeverStartsGroup(EID id) {
  switch (id) {
    case EID::BOX_COLOR:
    case EID::GLASS_COLOR:
    case EID::BIG_SIDE_COLOR:
    case EID::DROP_RELIC1:
    case EID::DROP_RELIC2:
    case EID::DROP_RELIC3:
    case EID::TURN_BOX:
    case EID::INVERSE_COLOR:
    case EID::SOAP:
    case EID::CLIMBRELIC:
      return true;
    default:
      return false;
  }
}

// A cover of these kinds keeps the block under it out of every group.
bool IsCover(EID id) {
  return id == EID::ICE || id == EID::JAIL || id == EID::BANDAGE || id == EID::IRONBLOCKBLIND;
}

// The preview level a group of this size gives its plain members.
int PreviewLevel(std::size_t size) {
  if (size >= 9) return 3;
  if (size >= 7) return 2;
  if (size >= 5) return 1;
  return 0;
}

bool CanFall(const GameBlock* block) {
  const GameTile* cell = block->Tile();
  return block->IsDropAble() && cell && cell->IsDropAble(cell->DropDirection());
}

// Takes the last search's marks off the blocks it marked that are still listed.
void TakeOffSearchMarks(const std::vector<engine::Handle<GameBlock>>& marked) {
  for (const auto& h : marked) {
    if (GameBlock* b = h.Get(); b && b->IsRegistered()) b->IsMatchMark = false;
  }
}

}  // namespace

std::vector<std::vector<GameBlock*>> BlockManager::PopList() const {
  std::vector<std::vector<GameBlock*>> groups;
  for (const auto& group : popList) {
    std::vector<GameBlock*>& live = groups.emplace_back();
    for (const auto& h : group) {
      if (GameBlock* b = h.Get()) live.push_back(b);
    }
  }
  return groups;
}

void BlockManager::NoteBlockPlaced(GameBlock& block) {
  if (!windowIndexValid || block.WindowListed() || !block.IsRegistered()) return;
  const GameTile* cell = block.Tile();
  const TileManager* board = TileManager::GetInstance();
  if (!cell || !board || !board->IsInPreView(cell->Matrix())) return;
  const std::size_t slot = block.listSlot;
  if (slot >= blockList.size() || !(blockList[slot] == &block)) {
    DropWindowIndex();
    return;
  }
  // Mostly a new block, listed last.
  auto at = windowBlocks.end();
  while (at != windowBlocks.begin() && std::prev(at)->slot > slot) --at;
  windowBlocks.insert(at, WindowEntry{engine::Handle<GameBlock>(&block), slot});
  block.windowListedAs = &block;
}

void BlockManager::DropWindowIndex() {
  for (const WindowEntry& e : windowBlocks) {
    if (GameBlock* b = e.block.Get()) b->windowListedAs.Reset();
  }
  windowBlocks.clear();
  windowIndexValid = false;
}

bool BlockManager::WindowIndexHolds(const TileManager& board) const {
  return windowIndexValid && !blockListedTwice && board.PreViewLeftTop() == windowIndexCorner;
}

bool BlockManager::StartsFromWindowIndex(const TileManager& board) {
  if (!WindowIndexHolds(board)) return false;
  std::vector<SearchStart>& starts = hintStarts;
  starts.clear();
  // Entries that no longer stand for a listed block in the window go; the rest keep their order.
  std::erase_if(windowBlocks, [&](const WindowEntry& e) {
    GameBlock* b = e.block.Get();
    if (!b) return true;
    GameTile* cell = b->Tile();
    if (b->IsRegistered() && b->listSlot == e.slot && cell && board.IsInPreView(cell->Matrix())) {
      starts.push_back({b, cell});
      return false;
    }
    if (b->windowListedAs == e.block) b->windowListedAs.Reset();
    return true;
  });
  return true;
}

GameBlock* BlockManager::BlastHintCheck() {
  popBlocks.clear();
  touchBlock.Reset();
  // Only the window plays: a group in a sub-map the camera does not show is no group, and no
  // group reaches out of the window either. A cell's place in the window is its look's index;
  // without a board every cell counts as in the window and is read where it is asked for.
  const TileManager* board = TileManager::GetInstance();
  const CellPosition corner = board ? board->PreViewLeftTop() : CellPosition{};
  constexpr std::size_t kOutside = kWindowCells + 1;
  auto windowPlace = [board, corner](const GameTile* cell) -> std::size_t {
    if (!board) return kWindowCells;
    const CellPosition p = cell->Matrix();
    const auto column = static_cast<unsigned>(p.x - corner.x);
    const auto row = static_cast<unsigned>(p.y - corner.y);
    return column < kWindowSide && row < kWindowSide ? column + kWindowSide * row : kOutside;
  };
  if (++searchNumber == 0) {
    windowLooks.fill({});
    searchNumber = 1;
  }
  SearchMemo& memo = searchMemo;
  WindowCellLook unkept;
  auto look = [&](const GameTile* cell, std::size_t place) -> const WindowCellLook& {
    WindowCellLook& l = place < kWindowCells ? windowLooks[place] : unkept;
    if (place >= kWindowCells || l.search != searchNumber) {
      l = LookAt(*cell, searchNumber);
      if (memo.valid) {
        memo.cells.push_back(MemoCell(*cell, l));
        if (l.normal && !l.normal->IsRegistered()) memo.valid = false;
      }
    }
    return l;
  };
  // Runs at every drop step and nothing here adds, removes or moves a block. Every mark goes
  // first. On a board of many sub-maps (most of whose blocks lie outside the window), when only
  // this search's own marks can be up, they go one by one and the window's blocks come from its
  // list. Otherwise one walk over the list clears every mark and keeps the blocks standing in
  // the window, in list order, as the groups' starts, and fills the window's list again.
  std::vector<SearchStart>& starts = hintStarts;
  const bool byWindowList = board && board->IsMultiMap();
  // With the window's list the search notes its own marks, which the pop flags' clear then takes
  // off alone; without it, the clear walks every block.
  if (!byWindowList) popMarksRaised = true;
  // The size previews are only seen: a world that never draws leaves the blocks' sprites as they
  // are, and its searches mark and gather the same groups.
  const bool previews = world().Draws();
  // Nothing on the board changed since the last search and no mark but its own went up: its
  // starts are this search's and every cell reads as it read, so it is repeated at once. Its
  // marks are the only ones that can be up (some may have been taken off since), and they go up
  // again as its walk would put them.
  const std::uint64_t revision = BoardRevision::Now();
  const bool marksSince = marksSinceSearch;
  marksSinceSearch = false;
  if (board && memo.valid && memo.revision == revision && !marksSince && memo.previewed == previews &&
      memo.lanesEpoch == GameTile::LanesEpoch() && memo.corner == corner) {
    searchMarked.clear();
    lastSearchRepeated = true;
    // The groups are the last search's still when nothing else has touched them since.
    if (!popListAsSearched) ForgetGroups();
    RepeatMemo(byWindowList, popListAsSearched);
    popListAsSearched = true;
    return FirstGroupBlock();
  }
  ForgetGroups();
  popListAsSearched = true;
  if (byWindowList && !marksBeyondSearch && StartsFromWindowIndex(*board)) {
    TakeOffSearchMarks(searchMarked);
  } else {
    DropWindowIndex();
    starts.clear();
    for (const auto& h : blockList) {
      GameBlock* b = h.Get();
      if (!b) continue;
      b->IsMatchMark = false;
      if (GameTile* cell = b->Tile(); cell && windowPlace(cell) != kOutside) starts.push_back({b, cell});
    }
    // Without the window's list the marks are not noted either.
    marksBeyondSearch = !byWindowList;
    if (byWindowList && !blockListedTwice) {
      windowIndexValid = true;
      windowIndexCorner = corner;
      for (const SearchStart& s : starts) {
        windowBlocks.push_back(WindowEntry{engine::Handle<GameBlock>(s.block), s.block->listSlot});
        s.block->windowListedAs = s.block;
      }
    }
  }
  searchMarked.clear();

  lastSearchRepeated = board && MemoHolds(*board, previews);
  memo.revision = revision;
  if (lastSearchRepeated) {
    RepeatMemo(byWindowList, false);
    return FirstGroupBlock();
  }
  memo.valid = board != nullptr;
  memo.previewed = previews;
  memo.corner = corner;
  memo.lanesEpoch = GameTile::LanesEpoch();
  memo.starts.clear();
  for (const SearchStart& s : starts) {
    memo.starts.push_back({s.block, s.cell, s.block->ID(), s.block->Color(), s.block->IsCombine()});
  }
  memo.cells.clear();
  memo.marked.clear();
  memo.previews.clear();
  memo.grouped.clear();
  memo.groupEnds.clear();
  auto mark = [&](GameBlock* b) {
    b->IsMatchMark = true;
    if (byWindowList) searchMarked.emplace_back(b);
    memo.marked.push_back(b);
  };
  auto preview = [&](GameBlock* b, int level) {
    if (!previews) return;
    b->ApplyPreview(level);
    memo.previews.emplace_back(b, level);
  };

  for (const SearchStart& s : starts) {
    GameBlock* start = s.block;
    if (start->IsMatchMark || start->IsCombine() || NeverStartsGroup(start->ID())) continue;
    if (look(s.cell, windowPlace(s.cell)).locked) {
      preview(start, 0);
      continue;
    }
    std::vector<GameBlock*>& group = hintGroup;
    group.assign(1, start);
    mark(start);
    const bool linking = IsLinkingSpecial(start->ID());
    const EColor colour = start->Color();
    for (std::size_t i = 0; i < group.size(); ++i) {
      const GameTile* memberCell = i == 0 ? s.cell : group[i]->Tile();
      if (!memberCell) continue;
      for (EDirection d : kSides) {
        const GameTile* cell = memberCell->SideOrNull(d);
        if (!cell) continue;
        const std::size_t place = windowPlace(cell);
        if (place == kOutside) continue;
        // Every test here only reads, so the most selective ones (the neighbour's colour) go first.
        const WindowCellLook& l = look(cell, place);
        GameBlock* n = l.normal;
        if (!n || n->IsCombine() || n->IsMatchMark) continue;
        if (linking) {
          if (!IsLinkingSpecial(n->ID()) || l.locked) continue;
        } else if (n->Color() != colour || IsLinkingSpecial(n->ID()) || n->ID() == EID::BOX_COLOR ||
                   n->ID() == EID::GLASS_COLOR || !l.popable) {
          continue;
        }
        mark(n);
        group.push_back(n);
      }
    }
    if (!linking) {
      const int level = PreviewLevel(group.size());
      for (GameBlock* member : group) preview(member, level);
      if (group.size() < 2) continue;
    }
    AddGroup(group.begin(), group.end());
    memo.grouped.insert(memo.grouped.end(), group.begin(), group.end());
    memo.groupEnds.push_back(memo.grouped.size());
  }
  return FirstGroupBlock();
}

BlockManager::WindowCellLook BlockManager::LookAt(const GameTile& cell, std::uint32_t search) {
  const GameTile::Layers layers = cell.ReadLayers();
  return {.search = search,
          .popable = layers.popable,
          .locked = layers.top && IsCover(layers.top->ID()),
          .normal = layers.normal};
}

BlockManager::SearchMemo::Cell BlockManager::MemoCell(const GameTile& cell, const WindowCellLook& look) {
  SearchMemo::Cell c{.cell = &cell,
                     .normal = look.normal,
                     .normalCell = nullptr,
                     .id = EID::NONE,
                     .color = EColor::NONE,
                     .combine = false,
                     .registered = false,
                     .popable = look.popable,
                     .locked = look.locked};
  if (const GameBlock* n = look.normal) {
    c.normalCell = n->Tile();
    c.id = n->ID();
    c.color = n->Color();
    c.combine = n->IsCombine();
    c.registered = n->IsRegistered();
  }
  return c;
}

bool BlockManager::MemoHolds(const TileManager& board, bool previews) const {
  const SearchMemo& memo = searchMemo;
  // The lanes' epoch first: while it stands, every cell the memo names is still there.
  if (!memo.valid || memo.previewed != previews || memo.lanesEpoch != GameTile::LanesEpoch() ||
      !(memo.corner == board.PreViewLeftTop()) || memo.starts.size() != hintStarts.size()) {
    return false;
  }
  for (std::size_t i = 0; i < hintStarts.size(); ++i) {
    const SearchStart& s = hintStarts[i];
    const SearchMemo::Start now{s.block, s.cell, s.block->ID(), s.block->Color(), s.block->IsCombine()};
    if (!(now == memo.starts[i])) return false;
  }
  for (const SearchMemo::Cell& c : memo.cells) {
    if (!(MemoCell(*c.cell, LookAt(*c.cell, 0)) == c)) return false;
  }
  return true;
}

void BlockManager::RepeatMemo(bool byWindowList, bool groupsListed) {
  const SearchMemo& memo = searchMemo;
  for (GameBlock* b : memo.marked) {
    b->IsMatchMark = true;
    if (byWindowList) searchMarked.emplace_back(b);
  }
  for (const auto& [b, level] : memo.previews) b->ApplyPreview(level);
  if (groupsListed) return;
  std::size_t from = 0;
  for (std::size_t end : memo.groupEnds) {
    AddGroup(memo.grouped.begin() + static_cast<std::ptrdiff_t>(from),
             memo.grouped.begin() + static_cast<std::ptrdiff_t>(end));
    from = end;
  }
}

void BlockManager::ForgetGroups() {
  // The groups' lists go to the spares, emptied but with their capacity, for this run's groups.
  for (auto& group : popList) {
    group.clear();
    spareGroups.push_back(std::move(group));
  }
  popList.clear();
}

void BlockManager::AddGroup(std::vector<GameBlock*>::const_iterator first,
                            std::vector<GameBlock*>::const_iterator last) {
  if (spareGroups.empty()) {
    popList.emplace_back(first, last);
  } else {
    popList.push_back(std::move(spareGroups.back()));
    spareGroups.pop_back();
    popList.back().assign(first, last);
  }
}

GameBlock* BlockManager::LastHintCheck() {
  touchBlock.Reset();
  popBlocks.clear();
  return FirstGroupBlock();
}

GameBlock* BlockManager::FirstGroupBlock() const {
  for (const auto& group : popList) {
    for (const auto& h : group) {
      if (GameBlock* b = h.Get()) return b;
    }
  }
  return nullptr;
}

void BlockManager::ClearPopCondition() {
  // Runs several times a move, mostly with every flag off already but the last group search's
  // marks; it only writes flags, so the list is walked in place.
  if (!popMarksRaised) {
    TakeOffSearchMarks(searchMarked);
    return;
  }
  popMarksRaised = false;
  for (const auto& h : blockList) {
    if (GameBlock* b = h.Get()) b->ClearPopFlags();
  }
}

bool BlockManager::PopCheck(bool isFirstSetting) {
  const TileManager* board = TileManager::GetInstance();
  auto inWindow = [&](const GameTile* cell) { return isFirstSetting || (board && board->IsPreViewTile(cell)); };
  bool found = false;
  popMarksRaised = true;
  marksBeyondSearch = true;
  marksSinceSearch = true;
  for (GameBlock* start : Blocks()) {
    GameTile* startCell = start->Tile();
    // The cheap tests first: every test here only reads the board.
    if (!startCell || start->IsMatchMark || start->IsCombine() || start->ID() == EID::COLOR_BOMB) continue;
    if (!inWindow(startCell) || !startCell->IsPopAble() || CanFall(start) || start->IsDropAbleMaybe()) continue;
    std::vector<GameBlock*> region{start};
    start->IsMatchMark = true;
    for (std::size_t i = 0; i < region.size(); ++i) {
      GameTile* memberCell = region[i]->Tile();
      for (EDirection d : kSides) {
        GameTile* cell = memberCell ? memberCell->GetConnectTileOrNull(d) : nullptr;
        if (!cell || !cell->IsPopAble() || !inWindow(cell)) continue;
        GameBlock* n = cell->NormalBlock();
        if (!n || n->IsCombine()) continue;
        if (n->IsDropAbleMaybe()) break;
        if (n->ID() == EID::COLOR_BOMB || CanFall(n)) continue;
        if (n->Color() != start->Color() || n->IsMatchMark) continue;
        n->IsMatchMark = true;
        region.push_back(n);
      }
    }
    if (region.size() >= 3 && NormalPopCheck(region, isFirstSetting)) found = true;
  }
  return found;
}

bool BlockManager::NormalPopCheck(const std::vector<GameBlock*>& floodBlocks, bool isFirstSetting) {
  const TileManager* board = TileManager::GetInstance();
  auto inWindow = [&](const GameTile* cell) { return isFirstSetting || (board && board->IsPreViewTile(cell)); };
  auto usable = [&](const GameTile* cell) { return cell && cell->IsPopAble() && inWindow(cell); };
  for (EDirection d : kSides) {
    for (GameBlock* member : floodBlocks) {
      if (member->IsDropAbleMaybe()) return false;
      GameTile* cell = member->Tile();
      if (!usable(cell) || cell->IsDropAble(cell->DropDirection())) continue;
      GameTile* next = cell->GetConnectTileOrNull(d);
      if (!usable(next)) continue;
      GameBlock* first = next->NormalBlock();
      if (!first) continue;
      if (first->IsDropAbleMaybe()) return false;
      if (CanFall(first)) continue;
      GameTile* beyond = next->GetConnectTileOrNull(d);
      if (!usable(beyond)) continue;
      GameBlock* second = beyond->NormalBlock();
      if (!second) continue;
      if (second->IsDropAbleMaybe()) return false;
      if (first->Color() != member->Color() || second->Color() != member->Color()) continue;
      const bool listed = std::any_of(popList.begin(), popList.end(), [&](const auto& group) {
        return group.size() == floodBlocks.size() && std::equal(group.begin(), group.end(), floodBlocks.begin(),
                                                                [](const auto& h, GameBlock* b) { return h == b; });
      });
      if (!listed) {
        popList.emplace_back(floodBlocks.begin(), floodBlocks.end());
        popListAsSearched = false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace game
