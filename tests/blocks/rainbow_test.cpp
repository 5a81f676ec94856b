// The rainbow: which blocks it strikes, what they turn into, its lightning, and the one-by-one
// popping of the specials a rainbow combination makes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/board_world.h"
#include "effects/lightning_line.h"
#include "engine/render/line_renderer.h"
#include "foundation/play_state.h"

namespace game {
namespace {

using testing::BoardWorld;

constexpr float kFrame = 1.f / 60.f;

// Stage 10 painted cell by cell: every block yellow but the listed ones.
class RainbowBoard {
 public:
  // A line template has to be named here for the pool to know it; with the default empty list a
  // rainbow works without lightning lines.
  explicit RainbowBoard(std::vector<std::string> extraTemplates = {})
      : w({}, testing::kBoardFixtures, std::move(extraTemplates)) {
    w.Build(10);
    for (GameTile* cell : w.board->Tiles()) Paint(cell->Matrix().x, cell->Matrix().y, EColor::YELLOW);
  }
  GameBlock* At(int x, int y) const { return w.Cell(x, y).NormalBlock(); }
  GameBlock* Paint(int x, int y, EColor color, EID id = EID::NORMAL) const {
    GameBlock* b = At(x, y);
    b->Setting(color, id, 1, 0);
    b->ApplySprite(0);
    return b;
  }
  PlayState& Play() { return PlayState::Of(w.world); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) w.world.Step(kFrame);
  }
  // Steps until the rainbow's count is back to 0; false when it never is.
  bool StepUntilRainbowsEnd(int limit = 600) {
    // The limit of 600 frames is 10 s of play, which keeps a count that never falls from hanging
    // the test. The check after the loop covers the last step.
    for (int i = 0; i < limit; ++i) {
      if (Play().RainbowCount == 0) return true;
      Step();
    }
    return Play().RainbowCount == 0;
  }
  BoardWorld w;
};

// SetIDWhenActiveRainbow turns only an uncovered plain block. Turning into a special takes the
// colour away, while a block that is refused or stays plain keeps its red.
TEST(Rainbow, ATargetTakesTheKindItIsGiven) {
  struct Case {
    const char* name;
    EID start;
    bool jailed;
    EID given;
    std::vector<EID> becomes;  // any of these
    bool colourless;
  };
  const Case cases[] = {
      {"plain: stays plain and keeps its colour", EID::NORMAL, false, EID::NORMAL, {EID::NORMAL}, false},
      {"a rocket either way", EID::NORMAL, false, EID::HORIZONTAL, {EID::HORIZONTAL, EID::VERTICAL}, true},
      {"a vertical rocket either way", EID::NORMAL, false, EID::VERTICAL, {EID::HORIZONTAL, EID::VERTICAL}, true},
      {"a bomb", EID::NORMAL, false, EID::RHOMBUS, {EID::RHOMBUS}, true},
      {"an X", EID::NORMAL, false, EID::X, {EID::X}, true},
      {"under a jail: nothing", EID::NORMAL, true, EID::RHOMBUS, {EID::NORMAL}, false},
      {"not a plain block: nothing", EID::X, false, EID::RHOMBUS, {EID::X}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh board for each case, so a jail or a changed block cannot reach the next one.
    RainbowBoard b;
    GameBlock* target = b.Paint(3, 3, EColor::RED, c.start);
    if (c.jailed) {
      GameBlock* jail = b.w.registry->GetGameBlockOrNull(EID::JAIL);
      jail->Setting(EColor::NONE, EID::JAIL, 1, 0);
      jail->SetProperty(b.w.data->GetObstacleDataOrNULL(static_cast<int>(EID::JAIL)));
      jail->SetTile(&b.w.Cell(3, 3));
    }
    target->SetIDWhenActiveRainbow(c.given);
    EXPECT_NE(std::find(c.becomes.begin(), c.becomes.end(), target->ID()), c.becomes.end())
        << static_cast<int>(target->ID());
    EXPECT_EQ(target->Color(), c.colourless ? EColor::NONE : EColor::RED);
  }
}

TEST(Rainbow, ItStrikesTheWindowsPoppableBlocksOfOneColour) {
  RainbowBoard b;
  // Five reds, of which three are expected: (5, 5) refuses by its own rule and (6, 6) because of
  // the floor under it.
  for (auto [x, y] : {std::pair{0, 0}, {8, 8}, {4, 4}, {5, 5}, {6, 6}}) b.Paint(x, y, EColor::RED);
  b.At(5, 5)->Property().popProperty.ColorPop = false;  // its own rules refuse colour pops
  GameBlock* floor = b.w.registry->GetGameBlockOrNull(EID::JAM);
  floor->Setting(EColor::NONE, EID::JAM, 1, 0);
  floor->SetProperty(b.w.data->GetObstacleDataOrNULL(static_cast<int>(EID::JAM)));
  floor->Property().popProperty.AnotherPop = false;  // the cell's pop test fails beneath it
  floor->SetTile(&b.w.Cell(6, 6));
  std::vector<GameBlock*> expected{b.At(0, 0), b.At(4, 4), b.At(8, 8)};
  // Both lists are sorted by address, as the order of the found blocks is not under test.
  std::sort(expected.begin(), expected.end());
  std::vector<GameBlock*> found = b.w.registry->GetBlocksToUsingColor(EColor::RED);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
}

// Reds go left of column 9 and greens from there on, so a colour search or a colour count that
// looked at the whole board would show up.
TEST(Rainbow, OnlyTheWindowCounts) {
  BoardWorld w;
  w.Build(11);  // the window is the right sub-map, columns 9 to 17
  for (GameTile* cell : w.board->Tiles()) {
    if (GameBlock* b = cell->NormalBlock())
      b->Setting(cell->Matrix().x < 9 ? EColor::RED : EColor::GREEN, EID::NORMAL, 1, 0);
  }
  EXPECT_TRUE(w.registry->GetBlocksToUsingColor(EColor::RED).empty());
  EXPECT_FALSE(w.registry->GetBlocksToUsingColor(EColor::GREEN).empty());
  EXPECT_EQ(w.registry->GetMostColor(), EColor::GREEN) << "the red sub-map is out of the window";
}

TEST(Rainbow, TheMostFrequentColourOfTheWindowWinsAndTheLowerOnATie) {
  RainbowBoard b;  // 81 yellow
  EXPECT_EQ(b.w.registry->GetMostColor(), EColor::YELLOW);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      // x * 9 + y is even just when x + y is, which makes a chequerboard: 41 of the 81 cells turn
      // blue and 40 stay yellow.
      if ((x * 9 + y) % 2 == 0) b.Paint(x, y, EColor::BLUE);
    }
  }
  b.Paint(0, 1, EColor::GREEN);  // 41 blue, 39 yellow, 1 green
  EXPECT_EQ(b.w.registry->GetMostColor(), EColor::BLUE);
  b.Paint(0, 0, EColor::YELLOW);  // 40 blue, 40 yellow
  EXPECT_EQ(b.w.registry->GetMostColor(), EColor::YELLOW) << "a tie goes to the lower colour";
}

TEST(Rainbow, APlainRainbowPopsItsTargetsAfterItHasLeftTheBoard) {
  RainbowBoard b;
  GameBlock* rainbow = b.Paint(4, 4, EColor::RED, EID::COLOR_BOMB);
  // Red like the targets, so only its kind can spare it.
  GameBlock* other = b.Paint(6, 6, EColor::RED, EID::COLOR_BOMB);
  for (auto [x, y] : {std::pair{0, 0}, {8, 0}, {2, 7}}) b.Paint(x, y, EColor::RED);
  // NONE names no colour, and the rainbow then strikes its own, red, although yellow is far more
  // frequent here. NORMAL leaves the targets plain, so they pop as they are.
  b.w.registry->RegisterRainbow(EColor::NONE, EID::NORMAL, rainbow, false);
  EXPECT_EQ(b.Play().RainbowCount, 1);
  ASSERT_TRUE(b.StepUntilRainbowsEnd());
  for (auto [x, y] : {std::pair{0, 0}, {8, 0}, {2, 7}, {4, 4}}) {
    EXPECT_TRUE(b.At(x, y) == nullptr) << x << "," << y;
  }
  // The rainbow's own Clear stopped its routine; the pops after it still ran.
  EXPECT_EQ(b.At(6, 6), other) << "another rainbow draws no line and stays";
  EXPECT_EQ(other->ID(), EID::COLOR_BOMB);
}

TEST(Rainbow, ARainbowHitByAnExplosionStrikesTheWindowsMostFrequentColour) {
  RainbowBoard b;
  // Without a colour of its own the rainbow falls back on the most frequent one, here the 80
  // yellow blocks.
  GameBlock* rainbow = b.Paint(4, 4, EColor::NONE, EID::COLOR_BOMB);
  b.w.Cell(4, 4).BombPop();
  EXPECT_TRUE(rainbow->IsRainbowActive());
  ASSERT_TRUE(b.StepUntilRainbowsEnd());
  int left = 0;
  for (GameTile* cell : b.w.board->Tiles()) left += cell->NormalBlock() ? 1 : 0;
  EXPECT_EQ(left, 0) << "every yellow block and the rainbow itself are gone";
}

TEST(Rainbow, LightningLinesTurnTheirTargetsOnArrivalAndTheRainbowWaitsForEveryLine) {
  RainbowBoard b({"Rainbow_LineRenderer"});
  b.w.world.RegisterTemplate("Rainbow_LineRenderer", [](engine::GameObject& o) {
    o.AddComponent<engine::LineRenderer>();
    o.AddComponent<LightningLine>();
  });
  GameBlock* rainbow = b.Paint(4, 4, EColor::RED, EID::COLOR_BOMB);
  GameBlock* first = b.Paint(0, 0, EColor::RED);
  GameBlock* second = b.Paint(8, 8, EColor::RED);
  // The first line leaves inside this call and the second within two frames, so the count rises
  // one line at a time and the two targets can be timed apart.
  b.w.registry->RegisterRainbow(EColor::NONE, EID::RHOMBUS, rainbow, false);
  EXPECT_EQ(rainbow->RainbowLightningCount, 1) << "the first line starts at once";
  EXPECT_EQ(first->ID(), EID::NORMAL) << "a target takes its kind when its line arrives";
  b.Step(2);
  EXPECT_EQ(rainbow->RainbowLightningCount, 2);
  // Fourteen frames have now run since the first line started, about 0.23 s, which is past its
  // arrival; the second line is given two frames more.
  b.Step(12);  // 0.2 s after the first line started
  EXPECT_EQ(first->ID(), EID::RHOMBUS);
  b.Step(2);
  EXPECT_EQ(second->ID(), EID::RHOMBUS);
  for (int i = 0; i < 60 && rainbow->RainbowLightningCount > 0; ++i) b.Step();
  EXPECT_EQ(rainbow->RainbowLightningCount, 0) << "each line ends once it has thinned out";
  // No lines left does not tell how far the rainbow is: it may still stand on its cell or have
  // passed its targets to the sequence, and both are accepted.
  EXPECT_TRUE(b.w.registry->IsRainbowCoroutine() || b.At(4, 4) == rainbow) << "still waiting or handed on";
}

// A rainbow taken off the board while its lines fly (its cell cleared, the stage torn down)
// ends its sequence with it: the count the loop waits on comes back to 0, and the lines that
// were on their way tell no one.
TEST(Rainbow, ARainbowTakenAwayWhileItsLinesFlyStillEndsItsCount) {
  RainbowBoard b({"Rainbow_LineRenderer"});
  b.w.world.RegisterTemplate("Rainbow_LineRenderer", [](engine::GameObject& o) {
    // The line gets a width to thin out from, and LightningLine is handed the renderer that
    // belongs to it.
    auto& renderer = o.AddComponent<engine::LineRenderer>();
    renderer.startWidth = renderer.endWidth = 0.2f;
    o.AddComponent<LightningLine>().mLineRenderer = &renderer;
  });
  GameBlock* rainbow = b.Paint(4, 4, EColor::RED, EID::COLOR_BOMB);
  for (auto [x, y] : {std::pair{0, 0}, {8, 8}, {0, 8}}) b.Paint(x, y, EColor::RED);
  b.w.registry->RegisterRainbow(EColor::NONE, EID::NORMAL, rainbow, false);
  // Three frames, 0.05 s, are too few for a line to arrive, so the rainbow is removed with lines
  // still in the air.
  b.Step(3);
  ASSERT_EQ(b.Play().RainbowCount, 1);
  b.w.Cell(4, 4).RemoveBlock(rainbow);
  rainbow->Clear();
  b.Step(2);
  EXPECT_EQ(b.Play().RainbowCount, 0);
  // A full second lets the stray lines run out; one that still reported back could move the count
  // off 0.
  b.Step(60);
  EXPECT_EQ(b.Play().RainbowCount, 0);
}

// With no line to wait for, the target changes inside RegisterRainbow itself, before a single
// frame runs.
TEST(Rainbow, WithoutALineTemplateTheTargetsStillTakeTheirKind) {
  RainbowBoard b;  // the pool has no "Rainbow_LineRenderer"
  GameBlock* rainbow = b.Paint(4, 4, EColor::RED, EID::COLOR_BOMB);
  GameBlock* target = b.Paint(0, 0, EColor::RED);
  b.w.registry->RegisterRainbow(EColor::NONE, EID::X, rainbow, false);
  EXPECT_EQ(target->ID(), EID::X);
  EXPECT_EQ(rainbow->RainbowLightningCount, 0);
}

// A rainbow combination over four red blocks far enough apart that no bomb reaches another.
class RainbowSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    rainbow = b.Paint(4, 4, EColor::RED, EID::COLOR_BOMB);
    for (auto [x, y] : kTargets) b.Paint(x, y, EColor::RED);
  }
  // Listed out of popping order, so the order found at the end cannot come from the list.
  static constexpr std::pair<int, int> kTargets[] = {{7, 7}, {1, 1}, {1, 7}, {7, 1}};
  RainbowBoard b;
  GameBlock* rainbow = nullptr;
};

TEST_F(RainbowSequence, TheSpecialsPopTopRowFirstLeftToRightOnePerDropStep) {
  b.w.registry->RegisterRainbow(EColor::NONE, EID::RHOMBUS, rainbow, false);
  // Waits up to 120 frames, 2 s, for the rainbow to hand its bombs to the sequence.
  for (int i = 0; i < 120 && !b.w.registry->IsRainbowCoroutine(); ++i) b.Step();
  ASSERT_TRUE(b.w.registry->IsRainbowCoroutine());
  EXPECT_EQ(b.Play().RainbowCount, 1) << "the sequence holds the rainbow's count for 0.5 s";
  // 31 frames are about 0.52 s, just past the hold, and the first bomb has gone by then without a
  // request.
  b.Step(31);
  EXPECT_EQ(b.Play().RainbowCount, 0);
  std::vector<std::pair<int, int>> order;
  // Round 0 finds one target gone, round 3 all four, and rounds 4 and 5 find no more. Two bombs
  // going off in one step would break the size check, so the noted order is the true one: row 1
  // from the left, then row 7.
  for (int step = 0; step < 6; ++step) {
    for (auto [x, y] : kTargets) {
      const bool gone = b.At(x, y) == nullptr;
      const bool noted = std::find(order.begin(), order.end(), std::pair{x, y}) != order.end();
      if (gone && !noted) order.emplace_back(x, y);
    }
    EXPECT_EQ(order.size(), std::min<std::size_t>(static_cast<std::size_t>(step) + 1, 4)) << "one per drop step";
    b.Step(5);  // nothing more goes off until the drop state asks
    b.w.registry->SetRainbowsNextPop(true);
    b.Step();
  }
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {7, 1}, {1, 7}, {7, 7}}));
  EXPECT_FALSE(b.w.registry->IsRainbowCoroutine()) << "the next drop step ended the sequence";
}

TEST_F(RainbowSequence, AJailedTargetLosesItsJailAndIsNotHandedOn) {
  GameBlock* jail = b.w.registry->GetGameBlockOrNull(EID::JAIL);
  jail->Setting(EColor::NONE, EID::JAIL, 1, 0);
  jail->SetProperty(b.w.data->GetObstacleDataOrNULL(static_cast<int>(EID::JAIL)));
  jail->SetTile(&b.w.Cell(1, 1));
  GameBlock* jailed = b.At(1, 1);
  b.w.registry->RegisterRainbow(EColor::NONE, EID::RHOMBUS, rainbow, false);
  for (int i = 0; i < 200 && b.w.registry->IsRainbowCoroutine() == false; ++i) b.Step();
  // The jail took the strike: the block kept its kind, so it never became a bomb of the sequence.
  EXPECT_EQ(jailed->ID(), EID::NORMAL);
  // Twenty requests are far more than the three remaining bombs need, so a block at (1, 1) that
  // had been queued would have gone too. The empty cell at (7, 1) shows that the sequence did run.
  for (int i = 0; i < 20; ++i) {
    b.w.registry->SetRainbowsNextPop(true);
    b.Step(3);
  }
  EXPECT_EQ(b.At(1, 1), jailed) << "the plain block under the jail stays";
  EXPECT_EQ(b.At(7, 1), nullptr);
}

}  // namespace
}  // namespace game
