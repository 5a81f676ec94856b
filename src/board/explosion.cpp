/*
 * Turns a special or a combination into rays, and rays into the cell lists and waves an explosion
 * is played from. BombRays gives the rays; they are added as jam and shield rays, and
 * RegisterBombTile then builds one list per directed ray and the waves all rays share. A double
 * rainbow has a single ray without direction and takes RegisterDoubleBombTile instead, which
 * floods the window ring by ring. The flood leaves marks on the board's cells, so ClearFloodMarks
 * has to run besides Clear.
 */
#include "board/explosion.h"

#include <algorithm>
#include <initializer_list>

#include "board/game_tile.h"
#include "board/tile_manager.h"

namespace game {
namespace {

using D = EDirection;

constexpr int kToEdge = 99;
// The flood's order of neighbours.
constexpr D kFloodOrder[] = {D::UP, D::LEFT, D::RIGHT, D::DOWN, D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT};

// Without a board any existing cell passes, so rays then end by their count or at a missing
// neighbour.
bool InWindow(const TileManager* board, const GameTile* cell) {
  return cell && (!board || board->IsPreViewTile(cell));
}

// The cells a ray's lists cover: its start cell and the next count - 1 cells inside the window.
CellList ListOf(const DirectionTile& ray, const TileManager* board, bool open) {
  CellList list{.cells = {}, .open = open};
  GameTile* cell = ray.tile.Get();
  // The start cell uses up one of the count, unlike in the waves: a count of 2 lists the start
  // cell and one neighbour, while the waves hold the cells one and two steps away.
  for (int n = 0; n < ray.count && InWindow(board, cell); ++n) {
    list.cells.emplace_back(cell);
    cell = cell->GetConnectTileOrNull(ray.direction);
  }
  return list;
}

// A ray on its way: the cell it reaches in this wave and how many more it may reach.
struct Step {
  D direction;
  GameTile* cell;
  int count;
};

// Collects rays in call order, which is also the order they are walked in. A start cell that does
// not exist adds no rays, so callers can chain sides at the board's edge without testing them.
class RayList {
 public:
  explicit RayList(GameTile& own) : own_(own) {}
  // Rays from the own cell.
  RayList& Own(std::initializer_list<D> directions, int count) { return From(&own_, directions, count); }
  // Rays from the neighbour one step away toward `side` (two steps when `twice`), if it exists.
  RayList& Beside(D side, std::initializer_list<D> directions, int count, bool twice = false) {
    GameTile* start = own_.GetConnectTileOrNull(side);
    if (twice && start) start = start->GetConnectTileOrNull(side);
    return From(start, directions, count);
  }
  std::vector<DirectionTile> Take() { return std::move(rays_); }

 private:
  RayList& From(GameTile* start, std::initializer_list<D> directions, int count) {
    if (start) {
      for (D d : directions) rays_.emplace_back(d, start, count);
    }
    return *this;
  }

  GameTile& own_;
  std::vector<DirectionTile> rays_;
};

}  // namespace

bool CellList::Contains(const GameTile* cell) const {
  return std::any_of(cells.begin(), cells.end(), [cell](const auto& h) { return h == cell; });
}

// Only the ray is compared, not the carry flag, so the first flag given wins. Entries are
// appended, never reordered, because listedJamRays counts how many from the front already have
// their list.
void Explosion::AddJamRay(const DirectionTile& ray, bool carry) {
  const bool present = std::any_of(jamTiles.begin(), jamTiles.end(), [&](const auto& e) { return e.first == ray; });
  if (!present) jamTiles.emplace_back(ray, carry);
}

void Explosion::AddShieldRay(const DirectionTile& ray) {
  if (std::find(shieldDirectionTiles.begin(), shieldDirectionTiles.end(), ray) == shieldDirectionTiles.end()) {
    shieldDirectionTiles.push_back(ray);
  }
}

void Explosion::RegisterBombTile(const std::vector<DirectionTile>& dTiles, const TileManager* board) {
  // A ray without direction is counted as listed but gets no list, so the lists and the rays need
  // not share indexes.
  for (; listedJamRays < jamTiles.size(); ++listedJamRays) {
    const auto& [ray, carry] = jamTiles[listedJamRays];
    if (ray.direction != D::NONE) rocketJamTiles.push_back(ListOf(ray, board, carry));
  }
  for (; listedShieldRays < shieldDirectionTiles.size(); ++listedShieldRays) {
    const DirectionTile& ray = shieldDirectionTiles[listedShieldRays];
    if (ray.direction != D::NONE) shieldTileLists.push_back(ListOf(ray, board, true));
  }

  // The start cell itself is in no wave unless another ray crosses it. A count below 1 gives no
  // step.
  std::vector<Step> steps;
  for (const DirectionTile& ray : dTiles) {
    GameTile* start = ray.tile.Get();
    GameTile* next = start && ray.count >= 1 ? start->GetConnectTileOrNull(ray.direction) : nullptr;
    if (InWindow(board, next)) steps.push_back({ray.direction, next, ray.count - 1});
  }
  if (steps.empty()) return;
  // A cell joins the wave of the first ray step that reaches it, here or in an earlier wave.
  std::vector<const GameTile*> reached;
  // A second call appends its waves behind the existing ones, so cells already in those must not
  // be listed again.
  for (const auto& wave : bombPopList) {
    for (const auto& h : wave) reached.push_back(h.Get());
  }
  std::vector<Step> following;
  while (!steps.empty()) {
    // A wave may stay empty when its cells were all reached before; it is kept, so later cells
    // stay at their step.
    std::vector<engine::Handle<GameTile>>& wave = bombPopList.emplace_back();
    following.clear();
    for (const Step& s : steps) {
      if (std::find(reached.begin(), reached.end(), s.cell) == reached.end()) {
        reached.push_back(s.cell);
        wave.emplace_back(s.cell);
      }
      // The ray runs on through a cell another ray reached first. With a count of 2 it starts as a
      // step with 1 left, goes on once with 0 left, then ends.
      GameTile* next = s.count >= 1 ? s.cell->GetConnectTileOrNull(s.direction) : nullptr;
      if (InWindow(board, next)) following.push_back({s.direction, next, s.count - 1});
    }
    steps.swap(following);
  }
}

// Uses only the first ray's cell; its direction and count play no part. The double rainbow mark on
// the cells serves as the visited set, so a cell joins one ring at most, and cells still marked by
// an earlier flood would be passed over.
void Explosion::RegisterDoubleBombTile(const std::vector<DirectionTile>& dTiles, const TileManager* board) {
  GameTile* start = dTiles.empty() ? nullptr : dTiles.front().tile.Get();
  if (!start) return;
  start->SetIsDoubleRainbow(true);
  floodMarks.emplace_back(start);
  std::vector<GameTile*> front{start};
  std::vector<GameTile*> ring;
  while (true) {
    ring.clear();
    std::vector<engine::Handle<GameTile>>& wave = bombPopList.emplace_back();
    for (GameTile* cell : front) {
      for (D d : kFloodOrder) {
        GameTile* n = cell->GetConnectTileOrNull(d);
        if (!n || n->IsDoubleRainbow() || !InWindow(board, n)) continue;
        n->SetIsDoubleRainbow(true);
        floodMarks.emplace_back(n);
        ring.push_back(n);
        wave.emplace_back(n);
      }
    }
    if (ring.empty()) break;
    front.swap(ring);
  }
}

// Holds for the single directionless ray of RAINBOW_RAINBOW; a second shield ray would end it.
bool Explosion::IsFlood() const {
  return shieldDirectionTiles.size() == 1 && shieldDirectionTiles.front().direction == D::NONE;
}

bool Explosion::IsFloodJam() const {
  return jamTiles.size() == 1 && jamTiles.front().first.direction == D::NONE;
}

void Explosion::ClearFloodMarks() {
  for (const auto& h : floodMarks) {
    if (GameTile* cell = h.Get()) cell->SetIsDoubleRainbow(false);
  }
  floodMarks.clear();
}

// The flood's marks are left alone here, and floodMarks still knows their cells for
// ClearFloodMarks. The two counters must go back to 0 with the rays, or the next rays added would
// be taken as already listed.
void Explosion::Clear() {
  jamTiles.clear();
  rocketJamTiles.clear();
  shieldDirectionTiles.clear();
  shieldTileLists.clear();
  bombPopList.clear();
  listedJamRays = 0;
  listedShieldRays = 0;
}

std::vector<DirectionTile> BombRays(EID id, GameTile& cell) {
  RayList rays(cell);
  switch (id) {
    case EID::HORIZONTAL:
      rays.Own({D::LEFT, D::RIGHT}, kToEdge);
      break;
    case EID::VERTICAL:
      rays.Own({D::UP, D::DOWN}, kToEdge);
      break;
    case EID::RHOMBUS:
    case EID::FIZZ:
      // With a count of 2 the lists cover the three-by-three square around the cell.
      rays.Own({D::UP, D::DOWN, D::LEFT, D::RIGHT, D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT}, 2);
      break;
    case EID::X:
      rays.Own({D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT}, kToEdge);
      break;
    default:
      break;
  }
  return rays.Take();
}

std::vector<DirectionTile> BombRays(ECombine combine, GameTile& cell) {
  RayList rays(cell);
  const auto straight = {D::UP, D::DOWN, D::LEFT, D::RIGHT};
  const auto diagonal = {D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT};
  switch (combine) {
    case ECombine::CROSS:
      rays.Own(straight, kToEdge);
      break;
    case ECombine::ASTERISK:
      rays.Own(straight, kToEdge).Own(diagonal, kToEdge);
      break;
    case ECombine::BIG_CROSS:
      // The neighbours' rays run beside the own ones, making three full columns and three full
      // rows.
      rays.Own(straight, kToEdge)
          .Beside(D::LEFT, {D::UP, D::DOWN}, kToEdge)
          .Beside(D::RIGHT, {D::UP, D::DOWN}, kToEdge)
          .Beside(D::DOWN, {D::RIGHT, D::LEFT}, kToEdge)
          .Beside(D::UP, {D::LEFT, D::RIGHT}, kToEdge);
      break;
    case ECombine::BIG_X:
      // The straight rays of 1 put the four neighbours into the first wave; their lists hold just
      // the own cell.
      rays.Own(straight, 1)
          .Own(diagonal, kToEdge)
          .Beside(D::LEFT, {D::UP_LEFT, D::DOWN_LEFT}, kToEdge)
          .Beside(D::RIGHT, {D::UP_RIGHT, D::DOWN_RIGHT}, kToEdge)
          .Beside(D::DOWN, {D::DOWN_LEFT, D::DOWN_RIGHT}, kToEdge)
          .Beside(D::UP, {D::UP_LEFT, D::UP_RIGHT}, kToEdge);
      break;
    case ECombine::BIG_RHOMBUS:
      // Together the lists form a diamond: cells at most four steps away, counting sideways plus
      // up or down. The straight count of 5 gives the own cell and four more, the diagonal 3 ends
      // two across and two up.
      rays.Own(straight, 5)
          .Own(diagonal, 3)
          .Beside(D::LEFT, {D::UP, D::DOWN}, 4)
          .Beside(D::RIGHT, {D::UP, D::DOWN}, 4)
          .Beside(D::DOWN, {D::LEFT, D::RIGHT}, 4)
          .Beside(D::UP, {D::LEFT, D::RIGHT}, 4);
      break;
    case ECombine::X_X:
      // The side rays of 1 from two steps away add cells such as one right and two up to the
      // waves, filling the gaps of the five-by-five square.
      rays.Own(straight, kToEdge)
          .Own(diagonal, kToEdge)
          .Beside(D::UP, {D::RIGHT, D::LEFT}, 1, true)
          .Beside(D::DOWN, {D::RIGHT, D::LEFT}, 1, true)
          .Beside(D::RIGHT, {D::UP, D::DOWN}, 1, true)
          .Beside(D::LEFT, {D::UP, D::DOWN}, 1, true);
      break;
    case ECombine::RAINBOW_RAINBOW:
      rays.Own({D::NONE}, kToEdge);
      break;
    default:
      break;
  }
  return rays.Take();
}

// Wave 0 stands alone before the groups of three: k = 0 gives 0.065, 1 and 2 give 0.049, 3 to 5
// give 0.033, and 12 gives -0.015.
float WavePause(int k) {
  const int m = k == 0 ? 0 : k / 3 + 1;
  return 0.065f - 0.016f * static_cast<float>(m);
}

}  // namespace game
