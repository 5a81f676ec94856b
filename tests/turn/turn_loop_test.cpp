#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

using Trace = std::vector<std::string>;

TEST(TurnLoop, ThePlaySceneBuildsTheBoardAndPassesThroughPopAndDropToTheWait) {
  TurnWorld w(PlainStage({}, 20));
  ASSERT_NE(w.logic, nullptr);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_EQ(w.TakeTrace(), (Trace{"MAPSETTING", "POP", "OBSTACLE", "DROP", "WAITUSERINPUT"}));
  EXPECT_TRUE(w.IsSettledAndFull());
  EXPECT_TRUE(w.registry->IsSwapAble);
  EXPECT_EQ(w.stageRules->PreMoveCount, 20);
}

TEST(TurnLoop, ATapOnAGroupPopsItCostsAMoveAndTheColumnFallsIntoItsPlace) {
  // Three reds stacked at the bottom of column 4 are the only group.
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.TakeTrace();
  std::vector<EColor> column;
  for (int y = 0; y < 6; ++y) column.push_back(w.Plain(4, y)->Color());
  const engine::Handle<GameBlock> tapped(w.Plain(4, 7));

  ASSERT_TRUE(w.Tap(4, 7));
  ASSERT_GE(w.StepUntilWaiting(), 0);

  EXPECT_EQ(w.stageRules->PreMoveCount, 19);
  EXPECT_FALSE(tapped) << "the popped block went back to the pool";
  EXPECT_EQ(w.TakeTrace(), (Trace{"(merge)", "POP", "ITEM_CREATE", "DROP", "DROP", "OBSTACLE", "POP", "OBSTACLE",
                                  "DROP", "WAITUSERINPUT"}));
  w.StepFrames(36);  // the landing bounce of the last blocks (0.5 s)
  EXPECT_TRUE(w.IsSettledAndFull());
  for (int y = 0; y < 6; ++y) EXPECT_EQ(w.Plain(4, y + 3)->Color(), column[static_cast<std::size_t>(y)]) << "row " << y;
  for (int x : {3, 5}) {
    for (int y = 0; y < 9; ++y)
      EXPECT_EQ(w.Plain(x, y)->Color(), static_cast<EColor>((x + 2 * y) % 4)) << x << "," << y;
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A purple line in the bottom row, from column `first` to `last`, on a board of four other
// colours: the only group of that size.
StageMapData BottomLine(int first, int last) {
  std::vector<std::string> rows = NoGroupPattern();
  for (int x = first; x <= last; ++x) rows[8][static_cast<std::size_t>(x)] = 'P';
  return PlainStage(rows, 20);
}

TEST(TurnLoop, AGroupOfFiveOrMoreFliesOntoTheTappedBlockAndLeavesItsSpecial) {
  struct Case {
    int first, last;
    std::vector<EID> kinds;  // the special left on the tapped cell: one of these
    EColor color;
  };
  const Case cases[] = {
      {2, 6, {EID::HORIZONTAL, EID::VERTICAL}, EColor::NONE},  // 5
      {2, 7, {EID::HORIZONTAL, EID::VERTICAL}, EColor::NONE},  // 6
      {1, 7, {EID::RHOMBUS}, EColor::NONE},                    // 7
      {0, 7, {EID::RHOMBUS}, EColor::NONE},                    // 8
      {0, 8, {EID::COLOR_BOMB}, EColor::PURPLE},               // 9: a rainbow keeps its colour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last - c.first + 1);
    TurnWorld w(BottomLine(c.first, c.last));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.TakeTrace();
    const engine::Handle<GameBlock> tapped(w.Plain(4, 8));
    ASSERT_TRUE(w.Tap(4, 8));
    // The merge flight: unnamed, 0.3 s, then the pop.
    EXPECT_TRUE(w.StateName().empty());
    const int flight = w.StepUntil([&] { return w.StateName() == "POP"; });
    EXPECT_GE(flight, 17);
    EXPECT_LE(flight, 20);
    ASSERT_GE(w.StepUntilWaiting(), 0);
    EXPECT_EQ(w.stageRules->PreMoveCount, 19);
    ASSERT_TRUE(tapped) << "the tapped block stays and becomes the special";
    EXPECT_EQ(tapped->Tile(), &w.Cell(4, 8));
    EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), tapped->ID()), c.kinds.end()) << EIDName(tapped->ID());
    EXPECT_EQ(tapped->Color(), c.color);
    EXPECT_FALSE(tapped->IsMasterBlock);
    const Trace trace = w.TakeTrace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "(merge)");
    EXPECT_EQ(trace[1], "POP");
    EXPECT_EQ(trace.back(), "WAITUSERINPUT");
  }
}

TEST(TurnLoop, AGroupOfFourPopsWithoutAFlightAndLeavesNoSpecial) {
  TurnWorld w(BottomLine(3, 6));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_TRUE(w.Tap(4, 8));
  EXPECT_EQ(w.StepUntil([&] { return w.StateName() == "POP"; }), 1);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  for (GameBlock* b : w.registry->Blocks()) EXPECT_EQ(b->ID(), EID::NORMAL);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The board as text, row by row: the colour letter of each plain block, or the kind of a
// special ('h' 'v' 'b' 'c'), '-' for an empty cell.
std::string Digest(TurnWorld& w) {
  std::string text;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const GameBlock* b = w.Plain(x, y);
      if (!b) {
        text += '-';
      } else if (b->ID() == EID::NORMAL) {
        text += "RYGBPO?"[static_cast<int>(b->Color())];
      } else {
        text += ".hvb.c"[std::clamp(static_cast<int>(b->ID()), 0, 5)];
      }
    }
    text += '/';
  }
  return text;
}

TEST(TurnLoop, SeededMovesOnTheHintBlockEachSettleTheBoardWithOneObstaclePhase) {
  TurnWorld w(BuildStage({.moves = 12}), 2024);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.TakeTrace();
  for (int move = 1; move <= 6; ++move) {
    SCOPED_TRACE(move);
    GameBlock* hint = w.registry->BlastHintCheck();
    ASSERT_NE(hint, nullptr);
    const CellPosition at = hint->Tile()->Matrix();
    ASSERT_TRUE(w.Tap(at.x, at.y));
    // The obstacle phase of the move: the registry reports it unfinished from the tap until it
    // has run; a second phase would report it unfinished again.
    int phases = 0;
    bool open = !w.registry->IsEndObstacleActive;
    if (open) phases = 1;
    const int frames = w.StepUntil([&] {
      const bool unfinished = !w.registry->IsEndObstacleActive;
      if (unfinished && !open) ++phases;
      open = unfinished;
      return w.IsWaiting() && !w.board->ShuffleOn;
    });
    ASSERT_GE(frames, 0);
    EXPECT_EQ(phases, 1);
    EXPECT_EQ(w.stageRules->PreMoveCount, 12 - move);
    const std::vector<std::string> trace = w.TakeTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_TRUE(trace.front() == "(merge)" || trace.front() == "COMBINE") << trace.front();
    EXPECT_EQ(trace.back(), "WAITUSERINPUT");
    w.StepFrames(36);
    EXPECT_TRUE(w.IsSettledAndFull());
  }
  // Any change in how a move plays (groups, pops, falls, refill draws) shows here.
  EXPECT_EQ(Digest(w), "RBRGGGGRG/RYRGGBGBB/RYGBBGGBR/RGGRGGYGG/GRRGYYRBB/YBGRRYGBG/RRGGRGRYB/YGRYRGRYG/GBRBYBRYG/");
}

}  // namespace
}  // namespace game::testing
