// Explosions on the board: which cells each special and each combination hits and visits, the
// pauses between waves, jam along the rays, anti-bomb blocks, and the explosion routine's life.

#include "board/explosion.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/board_world.h"
#include "foundation/play_state.h"

namespace game {
namespace {

using testing::BoardWorld;
using Offset = std::pair<int, int>;  // (dx, dy) from the exploding cell, y downward

constexpr float kFrame = 1.f / 60.f;

// Stage 10: one open 9 x 9 window of plain blocks, with the helpers the tests share.
class ExplosionBoard {
 public:
  // Each instance builds a board of its own, so marks, blocks and jam left by one blast cannot
  // leak into another test or table case.
  explicit ExplosionBoard(int stage = 10) { w.Build(stage); }

  // Changes the block already standing on the cell instead of adding one, so the cell must hold a
  // plain block: the pointer is not checked. The returned block is what RegisterBombPop takes.
  GameBlock* MakeSpecial(int x, int y, EID id) {
    GameBlock* b = w.Cell(x, y).NormalBlock();
    b->Setting(EColor::NONE, id, 1, 0);
    return b;
  }
  // Takes another block from the registry and hands it to the cell through SetTile. The rules go
  // in before SetTile because they carry the layer, and the layer decides which block of the cell
  // is replaced: a BOX pushes out the plain block.
  GameBlock* Place(int x, int y, EID id) {
    GameBlock* b = w.registry->GetGameBlockOrNull(id);
    b->Setting(EColor::NONE, id, 1, 0);
    b->SetProperty(w.data->GetObstacleDataOrNULL(static_cast<int>(id)));
    b->SetTile(&w.Cell(x, y));
    return b;
  }
  bool HasJam(int x, int y) const {
    const GameBlock* floor = w.Cell(x, y).GetBlockOrNULL(EDepth::FLOOR);
    return floor && floor->ID() == EID::JAM;
  }
  // Steps frames of `dt` until no cell is bombing; the time that took, or -1.
  float Settle(float dt = kFrame) {
    // The step comes before the test, so even a board that is already idle costs one `dt` and the
    // result is above 0. A blast still running after 5000 steps gives -1, which is why callers
    // assert a result greater than 0.
    float elapsed = 0.f;
    for (int i = 0; i < 5000; ++i) {
      w.world.Step(dt);
      elapsed += dt;
      if (!w.board->IsBombing()) return elapsed;
    }
    return -1.f;
  }
  std::set<Offset> Damaged(int ox, int oy) const {
    // Reads the damage marks, which outlast the routine, so this can be asked after Settle.
    // Results are offsets: with origin (4, 4), a hit on (4, 0) is stored as (0, -4).
    std::set<Offset> hit;
    for (GameTile* cell : w.board->Tiles()) {
      if (cell->IsDamagedThisTurn()) hit.insert({cell->Matrix().x - ox, cell->Matrix().y - oy});
    }
    return hit;
  }
  static std::set<Offset> Visited(const Explosion& e, int ox, int oy) {
    // Must be called while the explosion is running, because its record goes with the routine. The
    // set also merges a cell that stands in several waves into one entry.
    std::set<Offset> visited;
    for (const auto& wave : e.bombPopList) {
      for (const auto& cell : wave) visited.insert({cell->Matrix().x - ox, cell->Matrix().y - oy});
    }
    return visited;
  }

  BoardWorld w;
};

// The window of stage 10 is the whole board, cells 0 to 8 each way; from (4, 4) every offset
// up to 4 is inside it.
bool InWindowFromCentre(Offset o) {
  return o.first >= -4 && o.first <= 4 && o.second >= -4 && o.second <= 4;
}

TEST(Explosions, EachShapeHitsAndVisitsTheCellsOfItsTable) {
  using Go = std::function<void(ExplosionBoard&, GameTile&)>;
  // Both helpers only wrap the start of a blast, so that the table can hold single specials and
  // combinations alike. A special needs its block made first; a combination starts from the cell
  // alone.
  const auto special = [](EID id) -> Go {
    return [id](ExplosionBoard& t, GameTile& own) { own.RegisterBombPop(t.MakeSpecial(4, 4, id)); };
  };
  const auto combination = [](ECombine c) -> Go {
    return [c](ExplosionBoard&, GameTile& own) { own.RegisterCombinePop(c, EColor::RED, false); };
  };
  const auto abs = [](int v) { return v < 0 ? -v : v; };
  struct Case {
    const char* name;
    Go go;
    std::function<bool(int, int)> hit;
    std::vector<Offset> visitedOnly;
  };
  // The rays of these two specials end two steps out, and a finite ray does not cover its last
  // cell. So (2, 0) stands in a wave but takes no damage, while (1, 0) takes it.
  const std::vector<Offset> ringOfTwo{{0, 2}, {0, -2}, {2, 0}, {-2, 0}, {2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
  const Case cases[] = {
      {"HORIZONTAL", special(EID::HORIZONTAL), [](int, int dy) { return dy == 0; }, {}},
      {"VERTICAL", special(EID::VERTICAL), [](int dx, int) { return dx == 0; }, {}},
      {"RHOMBUS", special(EID::RHOMBUS), [&](int dx, int dy) { return abs(dx) <= 1 && abs(dy) <= 1; }, ringOfTwo},
      {"FIZZ", special(EID::FIZZ), [&](int dx, int dy) { return abs(dx) <= 1 && abs(dy) <= 1; }, ringOfTwo},
      {"X", special(EID::X), [&](int dx, int dy) { return abs(dx) == abs(dy); }, {}},
      {"CROSS", combination(ECombine::CROSS), [](int dx, int dy) { return dx == 0 || dy == 0; }, {}},
      {"ASTERISK",
       combination(ECombine::ASTERISK),
       [&](int dx, int dy) { return dx == 0 || dy == 0 || abs(dx) == abs(dy); },
       {}},
      {"X_X",
       combination(ECombine::X_X),
       [&](int dx, int dy) { return dx == 0 || dy == 0 || abs(dx) == abs(dy); },
       {{1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}}},
      {"BIG_CROSS", combination(ECombine::BIG_CROSS), [&](int dx, int dy) { return abs(dx) <= 1 || abs(dy) <= 1; }, {}},
      {"BIG_X", combination(ECombine::BIG_X), [&](int dx, int dy) { return abs(abs(dx) - abs(dy)) <= 1; }, {}},
      {"BIG_RHOMBUS",
       combination(ECombine::BIG_RHOMBUS),
       [&](int dx, int dy) { return abs(dx) + abs(dy) <= 4; },
       {{0, 5},
        {0, -5},
        {5, 0},
        {-5, 0},
        {1, 4},
        {-1, 4},
        {1, -4},
        {-1, -4},
        {4, 1},
        {-4, 1},
        {4, -1},
        {-4, -1},
        {3, 3},
        {-3, 3},
        {3, -3},
        {-3, -3}}},
      {"RAINBOW_RAINBOW", combination(ECombine::RAINBOW_RAINBOW), [](int, int) { return true; }, {}},
  };
  // The order inside the loop matters: start the blast, copy the visited cells while its record
  // exists, let it run out, then read the damage marks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExplosionBoard b;
    BoardWorld& w = b.w;
    GameTile& own = w.Cell(4, 4);
    c.go(b, own);
    ASSERT_TRUE(w.board->IsBombing());
    const auto running = own.RunningExplosions();
    ASSERT_EQ(running.size(), 1u);
    // Copied out as plain offsets before Settle, since the record behind `running` is gone once
    // the routine ends.
    const std::set<Offset> visited = ExplosionBoard::Visited(*running.front(), 4, 4);
    ASSERT_GT(b.Settle(), 0.f);

    std::set<Offset> hit;
    std::set<Offset> visitedOnly;
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        if (dx == 0 && dy == 0) continue;  // the own cell is never in a wave
        if (c.hit(dx, dy)) hit.insert({dx, dy});
      }
    }
    // The table lists a shape's full reach, and what falls off the board is dropped here.
    // BIG_RHOMBUS names sixteen cells; (0, 5) would be row 9, so the four straight tips go and
    // twelve stay.
    for (Offset o : c.visitedOnly) {
      if (InWindowFromCentre(o)) visitedOnly.insert(o);
    }
    EXPECT_EQ(b.Damaged(4, 4), hit);
    std::set<Offset> notHit;
    for (Offset o : visited) {
      if (!hit.count(o)) notHit.insert(o);
    }
    // What was visited but should not be hit must be just the listed cells, so a ray that grows
    // one step too long fails here even though it does no damage.
    EXPECT_EQ(notHit, visitedOnly);
    EXPECT_EQ(visited.count({0, 0}), 0u);
    EXPECT_TRUE(own.RunningExplosions().empty()) << "the routine's records are gone";
  }
}

TEST(Explosions, ABigRhombusHitsFortyCellsAndAFiniteRayDoesNotCoverItsLastCell) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  w.Cell(4, 4).RegisterCombinePop(ECombine::BIG_RHOMBUS, EColor::RED, false);
  // The reference is good only until the routine ends, so each check on the record stands before
  // Settle.
  const Explosion& e = *w.Cell(4, 4).RunningExplosions().front();
  // The own cell's UP ray of 5: its lists hold the own cell and the next four cells.
  const auto& up = e.shieldTileLists.front();
  // Five steps up from row 4 would end on row -1, outside the board. The covered part stops one
  // short of that, at (4, 0), and so fits exactly.
  ASSERT_EQ(e.shieldDirectionTiles.front(), DirectionTile(EDirection::UP, &w.Cell(4, 4), 5));
  ASSERT_EQ(up.cells.size(), 5u);
  EXPECT_EQ(up.cells.back(), &w.Cell(4, 0));
  ASSERT_GT(b.Settle(), 0.f);
  // Rings at distance 1 to 4 hold 4, 8, 12 and 16 cells, 40 together. The own cell is not marked.
  EXPECT_EQ(b.Damaged(4, 4).size(), 40u);
}

TEST(ExplosionWindow, ARocketAtTheWindowsLeftEdgeStaysInsideIt) {
  BoardWorld w;
  w.Build(11);  // two sub-maps side by side; the window is the right one, columns 9 to 17
  GameTile& own = w.Cell(9, 4);
  GameBlock* rocket = own.NormalBlock();
  rocket->Setting(EColor::NONE, EID::HORIZONTAL, 1, 0);
  own.RegisterBombPop(rocket);
  // The frame limit keeps a blast that never ends from hanging the run.
  for (int i = 0; i < 600 && w.board->IsBombing(); ++i) w.world.Step(kFrame);
  for (int x = 0; x < 18; ++x) {
    // Columns 0 to 8 belong to the other sub-map and must stay untouched. Column 9 is the rocket's
    // own cell, which its blast does not mark, so damage starts at column 10.
    EXPECT_EQ(w.Cell(x, 4).IsDamagedThisTurn(), x >= 10) << x;
  }
  EXPECT_EQ(w.Cell(9, 4).NormalBlock(), nullptr) << "the rocket has left its cell";
}

TEST(WavePause, ShrinksEveryThreeWavesAndEndsAtTheNextFrame) {
  // The pause falls by 0.016 at wave 1 and again at each multiple of three, so only wave 0 gets
  // the full 0.065. At wave 12 it is below zero, which leaves nothing to wait for beyond the next
  // frame.
  const std::pair<int, float> cases[] = {{0, 0.065f}, {1, 0.049f}, {2, 0.049f}, {3, 0.033f},  {5, 0.033f},
                                         {6, 0.017f}, {8, 0.017f}, {9, 0.001f}, {11, 0.001f}, {12, -0.015f}};
  for (auto [k, pause] : cases) EXPECT_NEAR(WavePause(k), pause, 1e-6f) << k;
  float line = 0.f;
  for (int k = 0; k < 9; ++k) line += WavePause(k);
  // One pause of 0.065, two of 0.049, three of 0.033 and three of 0.017 add up to 0.313.
  EXPECT_NEAR(line, 0.313f, 1e-5f) << "a line of nine waves";
}

TEST(Explosions, ADoubleRainbowFromACornerPausesAfterEachOfItsNineWaves) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  GameTile& corner = w.Cell(0, 0);
  corner.RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE, false);
  const Explosion& e = *corner.RunningExplosions().front();
  // From (0, 0) the farthest cells are eight steps away, so each distance from 1 to 8 gives one
  // ring. The empty ninth wave still costs its pause.
  ASSERT_EQ(e.bombPopList.size(), 9u) << "eight rings and the empty last one";
  EXPECT_TRUE(e.bombPopList.back().empty());
  // Each pause is rounded up to a whole step. At 60 frames a second that rounding would be as long
  // as some of the pauses; at this step nine pauses and the first step add at most 0.005.
  constexpr float kStep = 0.0005f;
  const float elapsed = b.Settle(kStep);
  // One step until the routine sees the effects idle, then the nine pauses, each ending on the
  // first step that reaches it.
  EXPECT_GE(elapsed, 0.313f);
  EXPECT_LE(elapsed, 0.313f + 10 * kStep + 1e-4f);
}

TEST(Explosions, AnAntiBombBlockTakesTheHitAndShieldsTheCellsBehindIt) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  b.Place(4, 4, EID::SHIELD);  // three cells right of the rocket, in place of the plain block
  w.Cell(1, 4).RegisterBombPop(b.MakeSpecial(1, 4, EID::HORIZONTAL));
  ASSERT_GT(b.Settle(), 0.f);
  // The shield on column 4 is hit itself, and columns 5 to 8 behind it are spared. The left ray is
  // a separate one and still reaches column 0; column 1 is the rocket's own cell.
  const bool expected[] = {true, false, true, true, true, false, false, false, false};
  for (int x = 0; x < 9; ++x) EXPECT_EQ(w.Cell(x, 4).IsDamagedThisTurn(), expected[x]) << x;
}

TEST(Explosions, JamTravelsAlongOpenListsUpToAJamHater) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  // The jam is laid before the rocket goes off, so both rays start from a jammed cell and have
  // something to carry.
  w.Cell(1, 4).RegisterJamPop();
  ASSERT_TRUE(w.Cell(1, 4).IsFreeJam());
  b.Place(5, 4, EID::BOX);  // a jam-hater on the rocket's row
  w.Cell(1, 4).RegisterBombPop(b.MakeSpecial(1, 4, EID::HORIZONTAL));
  ASSERT_GT(b.Settle(), 0.f);
  // Unlike a shield, which takes the hit that it stops, the box on column 5 gets no jam itself.
  // Spreading ends at column 4 on that side and runs to the edge on the other.
  const bool expected[] = {true, true, true, true, true, false, false, false, false};
  for (int x = 0; x < 9; ++x) EXPECT_EQ(b.HasJam(x, 4), expected[x]) << x;
  EXPECT_FALSE(b.HasJam(1, 3)) << "nothing off the rays";
}

TEST(Explosions, AFiniteRaysLastCellGetsNoJamFromItsOwnList) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  w.Cell(4, 4).RegisterJamPop();
  w.Cell(4, 4).RegisterBombPop(b.MakeSpecial(4, 4, EID::RHOMBUS));
  ASSERT_GT(b.Settle(), 0.f);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      // The square includes the own cell, jammed from the start. A ray to the right visits (5, 4)
      // and (6, 4), but only (5, 4) is jammed, because (6, 4) is the ray's last cell.
      const bool neighbour = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
      EXPECT_EQ(b.HasJam(4 + dx, 4 + dy), neighbour) << dx << "," << dy;
    }
  }
}

TEST(Explosions, ARayWithoutJamCarriesItOnFromAFreeJamCell) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  // The jam lies two cells right of the rocket, not under it. Column 2 is passed dry, the ray
  // picks the jam up at column 3 and carries it to column 8; the left ray meets none.
  w.Cell(3, 4).RegisterJamPop();
  w.Cell(1, 4).RegisterBombPop(b.MakeSpecial(1, 4, EID::HORIZONTAL));
  ASSERT_GT(b.Settle(), 0.f);
  const bool expected[] = {false, false, false, true, true, true, true, true, true};
  for (int x = 0; x < 9; ++x) EXPECT_EQ(b.HasJam(x, 4), expected[x]) << x;
}

TEST(Explosions, ADoubleRainbowSpreadsJamOnlyWithTheCombinationsJamFlag) {
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag);
    ExplosionBoard b;
    BoardWorld& w = b.w;
    if (flag) {
      w.Cell(0, 0).RegisterJamPop();
      // The flag is raised through a cell that is jammed already, and before the combination is
      // registered. The assert makes sure the blast really starts with it up.
      w.registry->MoneyItemJamApply(&w.Cell(0, 0));
      ASSERT_TRUE(w.registry->HasJamInCombine());
    }
    w.Cell(4, 4).RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE, false);
    ASSERT_GT(b.Settle(), 0.f);
    int jammed = 0;
    for (GameTile* cell : w.board->Tiles()) jammed += b.HasJam(cell->Matrix().x, cell->Matrix().y) ? 1 : 0;
    // The board has 81 cells. The flood jams the others but not the cell it starts from, which
    // leaves 80.
    EXPECT_EQ(jammed, flag ? 80 : 0) << "every cell but the own one";
    w.registry->BombEnd();
    EXPECT_FALSE(w.registry->HasJamInCombine()) << "the flag lasts for its own blast";
  }
}

TEST(Explosions, TheFloodsMarksAreGoneAfterItsRoutineSoASecondFloodReachesEveryCell) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  w.Cell(4, 4).RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE, false);
  // Set after the flood has collected its cells and before its waves run, so this cell carries the
  // flood's mark but is passed over by the hit. Its mark must still be removed.
  w.Cell(2, 2).SetIsDamagedThisTurn(true);  // a cell the flood reaches but cannot hit
  ASSERT_GT(b.Settle(), 0.f);
  for (GameTile* cell : w.board->Tiles()) EXPECT_FALSE(cell->IsDoubleRainbow());
  // Closes the first blast before the second is registered, as the damage marks of the first are
  // still on the board.
  w.board->TileBombEnd();
  w.Cell(6, 6).RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE, false);
  std::size_t reached = 0;
  for (const auto& wave : w.Cell(6, 6).RunningExplosions().front()->bombPopList) reached += wave.size();
  // The waves are filled at registration, so they can be counted without a step. A cell with a
  // leftover flood mark would be missing from the 80.
  EXPECT_EQ(reached, 80u);
}

TEST(Explosions, TwoExplosionsOnOneCellKeepTheirOwnRecordsAndTheCellBombsUntilTheLaterEnds) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  GameTile& own = w.Cell(4, 4);
  // The two halves of a blast are called by hand here: first the cells and rays are collected,
  // then the routine that plays them is started.
  own.RegisterBombStartTile(EID::HORIZONTAL);
  own.StartCoroutine(own.BombCoroutine(false, EID::HORIZONTAL, ECombine::NONE));
  // Two frames put the first blast under way, so the second one is registered while the first
  // still uses its record.
  w.world.Step(kFrame);
  w.world.Step(kFrame);
  own.RegisterBombStartTile(EID::VERTICAL);
  own.StartCoroutine(own.BombCoroutine(false, EID::VERTICAL, ECombine::NONE));
  const auto running = own.RunningExplosions();
  ASSERT_EQ(running.size(), 2u);
  // A line has two rays, one each way. With a shared record the second blast would show four, the
  // first one's included.
  EXPECT_EQ(running[0]->shieldDirectionTiles.size(), 2u);
  EXPECT_EQ(running[1]->shieldDirectionTiles.size(), 2u) << "the second explosion's rays only";
  while (own.RunningExplosions().size() == 2) w.world.Step(kFrame);
  // One routine has ended by now. The cell must not report itself idle on that account, or the
  // turn could move on under the blast still running.
  EXPECT_TRUE(own.IsBombing()) << "the vertical one still runs";
  ASSERT_GT(b.Settle(), 0.f);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(w.Cell(i, 4).IsDamagedThisTurn(), i != 4) << "row " << i;
    EXPECT_EQ(w.Cell(4, i).IsDamagedThisTurn(), i != 4) << "column " << i;
  }
}

TEST(Explosions, TheRoutineNeverTakesAwayABlockThePoolHasHandedOutAgain) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  GameTile& own = w.Cell(4, 4);
  GameBlock* remembered = own.NormalBlock();
  // Registered while the old block is still on the cell, so that is the block the routine has in
  // mind when it comes to clear the cell.
  own.RegisterCombinePop(ECombine::CROSS, EColor::RED, false);
  // The block leaves some other way, and the pool hands its object out again elsewhere.
  own.RemoveBlock(remembered);
  remembered->Clear();
  GameBlock* reused = w.registry->GetGameBlockOrNull(EID::NORMAL);
  // Without the same object the test would prove nothing: the danger is that the old pointer now
  // means another block.
  ASSERT_EQ(reused, remembered) << "the pool hands the same object out again";
  reused->Setting(EColor::BLUE, EID::NORMAL, 1, 0);
  // Back on the very same cell, so neither the address nor the cell tells the new block from the
  // old one; the routine has to notice that the block was handed out anew.
  reused->SetTile(&own);
  ASSERT_GT(b.Settle(), 0.f);
  EXPECT_EQ(own.NormalBlock(), reused);
  EXPECT_EQ(reused->Tile(), &own);
}

TEST(Explosions, ASpecialInTheWayGoesOffWhileTheFirstWalkGoesOn) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  b.MakeSpecial(3, 4, EID::VERTICAL);
  w.Cell(0, 4).RegisterBombPop(b.MakeSpecial(0, 4, EID::HORIZONTAL));
  ASSERT_GT(b.Settle(), 0.f);
  for (int i = 0; i < 9; ++i) {
    // Column 3 must be marked too, as the first rocket hits the special it sets off. Columns 4 to
    // 8 show that its ray goes on past that cell.
    EXPECT_TRUE(w.Cell(i, 4).IsDamagedThisTurn() || i == 0) << "row " << i;
    EXPECT_TRUE(w.Cell(3, i).IsDamagedThisTurn() || i == 4) << "column " << i;
  }
}

TEST(Explosions, TheWaveRunWithoutTheOwnCellLeavesItsBlockAlone) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  GameTile& own = w.Cell(4, 4);
  GameBlock* block = own.NormalBlock();
  // No cells were registered before this start, so the routine has no waves. The cell still counts
  // as bombing at once, before a frame has passed.
  own.StartCoroutine(own.Item_BombCoroutine(EDirection::NONE));
  EXPECT_TRUE(own.IsBombing());
  w.world.Step(kFrame);
  w.world.Step(kFrame);
  EXPECT_FALSE(own.IsBombing()) << "no waves: it ends once the effects are idle";
  own.RegisterBombStartTile(EID::HORIZONTAL);
  own.StartCoroutine(own.Item_BombCoroutine(EDirection::NONE));
  ASSERT_GT(b.Settle(), 0.f);
  for (int x = 0; x < 9; ++x) EXPECT_EQ(w.Cell(x, 4).IsDamagedThisTurn(), x != 4) << x;
  // A rocket set off by RegisterBombPop leaves its cell; this routine plays the same line and must
  // leave the block standing.
  EXPECT_EQ(own.NormalBlock(), block);
}

TEST(Explosions, TheRoutineWaitsForCountedEffectsBeforeItsFirstWave) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  PlayCounter& anim = PlayState::Of(w.world).AnimCount;
  // Raised before the blast is registered, so the routine finds an effect running from its first
  // look. It has to be lowered again, or Settle would run to its limit.
  anim.Raise();
  w.Cell(4, 4).RegisterCombinePop(ECombine::CROSS, EColor::RED, false);
  // Ten frames are about 0.167 s, longer than the first wave's pause of 0.065, so an untouched
  // neighbour shows the wait for effects and not an ordinary pause.
  for (int i = 0; i < 10; ++i) w.world.Step(kFrame);
  EXPECT_FALSE(w.Cell(4, 3).IsDamagedThisTurn());
  anim.Lower();
  ASSERT_GT(b.Settle(), 0.f);
  EXPECT_TRUE(w.Cell(4, 3).IsDamagedThisTurn());
}

TEST(Explosions, RegisteringNothingOrARainbowWithSpecialOnACellWithoutAPlainBlock) {
  ExplosionBoard b;
  BoardWorld& w = b.w;
  GameTile& own = w.Cell(4, 4);
  own.RegisterCombinePop(ECombine::NONE, EColor::RED, false);
  EXPECT_FALSE(own.IsBombing());
  // A value that stands for no explosion must act like NONE: nothing is collected and no routine
  // starts.
  own.RegisterCombinePop(static_cast<ECombine>(12), EColor::RED, false);
  EXPECT_FALSE(own.IsBombing());
  GameBlock* plain = own.NormalBlock();
  // Taken off the cell and then given back to the pool, which leaves the cell with no plain block
  // for the rainbow combination to work on.
  own.RemoveBlock(plain);
  plain->Clear();
  own.RegisterCombinePop(ECombine::RAINBOW_X, EColor::RED, false);
  EXPECT_FALSE(own.IsBombing());
  // The refusal has to come before the rainbow is counted, not only before the cell is marked as
  // bombing.
  EXPECT_EQ(PlayState::Of(w.world).RainbowCount, 0) << "no rainbow started";
}

}  // namespace
}  // namespace game
