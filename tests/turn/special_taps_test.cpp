// Specials tapped through the turn loop: alone or linked, each goes off, the board settles and
// the loop waits for the next tap again.

#include <gtest/gtest.h>

#include "foundation/play_state.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

bool AnySpecialLeft(const TurnWorld& w) {
  for (GameBlock* b : w.registry->Blocks()) {
    if (b->ID() != EID::NORMAL) return true;
  }
  return false;
}

TEST(SpecialTaps, EachSpecialAloneOrLinkedGoesOffAndTheBoardSettles) {
  struct Case {
    const char* name;
    char tapped;   // at (4, 4)
    char partner;  // at (5, 4), or 0
    int score;     // 0: not pinned
    const char* first;
  };
  const Case cases[] = {
      // A lone special pops as a group of one (50) and hits its row, column or ring (25 each).
      {"a horizontal rocket", 'h', 0, 50 + 8 * 25, "(merge)"},
      {"a vertical rocket", 'v', 0, 50 + 8 * 25, "(merge)"},
      {"a bomb", 'b', 0, 50 + 8 * 25, "(merge)"},
      // A red X pops with its red neighbour and hits its four diagonals.
      {"an X in a plain group", 'x', 'R', 2 * 50 + 16 * 25, "(merge)"},
      // Linked specials: the partner leaves its cell before the waves; the rest are hit.
      {"two rockets: a cross", 'h', 'v', 15 * 25, "COMBINE"},
      {"a rocket and a bomb: three rows and three columns", 'h', 'b', 43 * 25, "COMBINE"},
      {"two bombs: the big rhombus", 'b', 'b', 39 * 25, "COMBINE"},
      {"two rainbows: the whole window", 'c', 'c', 79 * 25, "COMBINE"},
      {"a lone rainbow", 'c', 0, 0, "COMBINE"},
      {"a rocket and a rainbow", 'h', 'c', 0, "COMBINE"},
      {"a bomb and a rainbow", 'b', 'c', 0, "COMBINE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows = NoGroupPattern();
    rows[4][4] = c.tapped;
    if (c.partner) rows[4][5] = c.partner;
    TurnWorld w(BuildStage({.blocks = rows}));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.TakeTrace();
    const int before = w.stageRules->PreScore;
    ASSERT_TRUE(w.Tap(4, 4));
    ASSERT_GE(w.StepUntilWaiting(3000), 0);
    const std::vector<std::string> trace = w.TakeTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), c.first);
    EXPECT_EQ(w.stageRules->PreMoveCount, 19);
    if (c.score) {
      EXPECT_EQ(w.stageRules->PreScore - before, c.score);
    }
    EXPECT_FALSE(w.board->IsBombing());
    PlayState& play = PlayState::Of(w.world);
    EXPECT_EQ(play.AnimCount, 0);
    EXPECT_EQ(play.RainbowCount, 0);
    EXPECT_FALSE(w.registry->IsRainbowCoroutine());
    EXPECT_FALSE(AnySpecialLeft(w)) << "every special went off, the converted ones too";
    w.StepFrames(36);
    EXPECT_TRUE(w.IsSettledAndFull());
  }
}

TEST(SpecialTaps, ARainbowCombinationPopsItsSpecialsOneDropStepApart) {
  std::vector<std::string> rows = NoGroupPattern();
  rows[4][4] = 'b';
  rows[4][5] = 'c';  // red: every red block becomes a bomb
  TurnWorld w(BuildStage({.blocks = rows}));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  int reds = 0;
  for (GameBlock* b : w.registry->Blocks()) reds += b->Color() == EColor::RED && b->ID() == EID::NORMAL ? 1 : 0;
  w.TakeTrace();
  ASSERT_TRUE(w.Tap(4, 4));
  ASSERT_GE(w.StepUntil([&] { return w.registry->IsRainbowCoroutine(); }), 0);
  ASSERT_GE(w.StepUntilWaiting(3000), 0);
  const std::vector<std::string> trace = w.TakeTrace();
  const auto drops = std::count(trace.begin(), trace.end(), "DROP");
  EXPECT_GE(drops, reds) << "one drop step at least for each bomb the rainbow made";
  EXPECT_EQ(trace.back(), "WAITUSERINPUT");
}

TEST(SpecialTaps, AGroupsSpecialCountsForTheColourMissionOnlyWhenItKeepsItsColour) {
  struct Case {
    int size;
    int counted;
  };
  // Five leave a colourless rocket: four purple blocks count. Nine leave a purple rainbow: all nine.
  for (const Case c : {Case{5, 4}, Case{9, 9}}) {
    SCOPED_TRACE(c.size);
    std::vector<std::string> rows = NoGroupPattern();
    for (int x = 0; x < c.size; ++x) rows[8][static_cast<std::size_t>(x)] = 'P';
    TurnWorld w(PlainStage(rows, 20, {EncodeMission(0, static_cast<int>(EColor::PURPLE), 99)}));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    ASSERT_TRUE(w.Tap(0, 8));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    EXPECT_EQ(w.stageRules->preMissions[0]->count, 99 - c.counted);
  }
}

}  // namespace
}  // namespace game::testing
