/*
 * Plays whole move phases over boards with ice and lava time bombs and checks the countdown, the
 * warning clip and what a bomb leaves when it goes off. A test places a bomb with a number of
 * turns, sets up its surroundings, then calls RunPhase. Results are mostly read back by cell and
 * layer through KindOn, since a cell may hold a block and its cover at once.
 */
#include "blocks/obstacles/time_bomb.h"

#include <gtest/gtest.h>

#include "blocks/obstacles/bomb_timer.h"
#include "blocks/obstacles/obstacle_world.h"
#include "foundation/play_state.h"

namespace game {
namespace {

using testing::ObstacleWorld;

class TimeBombs : public ::testing::Test {
 protected:
  void RunPhase() { ASSERT_TRUE(o.RunPhase()); }
  // The bomb has one hit point, and the turns go in as the value that ETC() reads back.
  GameBlock* Bomb(EID kind, int x, int y, int turns, EColor color = EColor::BLUE) {
    return o.Place(kind, x, y, color, 1, turns);
  }
  static std::string Label(const GameBlock* bomb) {
    return bomb->gameObject().GetComponentInChildren<BombTimer>(true)->TurnText->text;
  }
  // An empty layer reads as NONE, so a table can expect nothing there without a null check.
  EID KindOn(int x, int y, EDepth layer) const {
    const GameBlock* b = o.w.Cell(x, y).GetBlockOrNULL(layer);
    return b ? b->ID() : EID::NONE;
  }
  ObstacleWorld o;
};

// Placed with 7, the bomb shows 6 down to 1 over six phases, and the seventh turns it into a plain
// block. From 5 down the warning is the first clip of the phase.
TEST_F(TimeBombs, CountDownOncePerMoveWarningFromFiveOnAndGoOffAfterShowingOne) {
  GameBlock* bomb = Bomb(EID::TIMEBOMB_ICE, 4, 4, 7);
  const std::pair<int, bool> moves[] = {{6, false}, {5, true}, {4, true}, {3, true}, {2, true}, {1, true}};
  for (const auto& [turns, warns] : moves) {
    RunPhase();
    EXPECT_EQ(bomb->ETC(), turns);
    EXPECT_EQ(Label(bomb), std::to_string(turns));
    const std::vector<std::string> clips = o.TakeClips();
    EXPECT_EQ(!clips.empty() && clips.front() == "TimeBombNoTime", warns) << turns;
  }
  RunPhase();
  EXPECT_EQ(KindOn(4, 4, EDepth::NORMAL), EID::NORMAL) << "it went off at the phase after it showed 1";
  EXPECT_EQ(o.TakeClips().front(), "TimeBomb");
}

// The jail holds the count at 3 but does not stop the last step: a bomb at 1 still goes off and
// turns to lava underneath it.
TEST_F(TimeBombs, UnderAJailABombStandsStillUntilItIsDownToOne) {
  GameBlock* frozen = Bomb(EID::TIMEBOMB_LAVA, 2, 2, 3);
  o.Place(EID::JAIL, 2, 2, EColor::NONE, 1);
  RunPhase();
  EXPECT_EQ(frozen->ETC(), 3);
  Bomb(EID::TIMEBOMB_LAVA, 6, 6, 1);
  o.Place(EID::JAIL, 6, 6, EColor::NONE, 1);
  RunPhase();
  EXPECT_EQ(KindOn(6, 6, EDepth::NORMAL), EID::LAVA);
  EXPECT_EQ(KindOn(6, 6, EDepth::TOP), EID::JAIL) << "the jail stays";
}

TEST_F(TimeBombs, AnIceBombFreezesItsNeighboursAndLeavesAPlainBlockOfItsColourUnderIce) {
  o.AddMission(EID::TIMEBOMB_ICE, 5);
  const int score = o.Score();
  // With 1 turn left it goes off in the first phase, and its reach is the eight cells around it,
  // diagonals included.
  Bomb(EID::TIMEBOMB_ICE, 4, 4, 1, EColor::GREEN);
  o.Place(EID::BOX, 3, 3, EColor::NONE, 1);   // an obstacle: left alone
  o.Place(EID::GOLD, 5, 3, EColor::NONE, 1);  // covered: left alone
  o.Take(o.Plain(4, 5));                      // empty: left alone
  o.Place(EID::X, 5, 5);                      // a special takes ice like a plain block
  RunPhase();
  for (auto [x, y, layer, kind] : std::initializer_list<std::tuple<int, int, EDepth, EID>>{
           {4, 3, EDepth::TOP, EID::ICE},
           {3, 4, EDepth::TOP, EID::ICE},
           {5, 4, EDepth::TOP, EID::ICE},
           {3, 5, EDepth::TOP, EID::ICE},
           {5, 5, EDepth::TOP, EID::ICE},
           {3, 3, EDepth::TOP, EID::NONE},
           {5, 3, EDepth::TOP, EID::GOLD},
           {4, 5, EDepth::TOP, EID::NONE},
           {4, 4, EDepth::TOP, EID::ICE},
       }) {
    EXPECT_EQ(KindOn(x, y, layer), kind) << x << ", " << y;
  }
  const GameBlock* left = o.Plain(4, 4);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->ID(), EID::NORMAL);
  EXPECT_EQ(left->Color(), EColor::GREEN);
  EXPECT_EQ(o.w.stage->preMissions.back()->count, 5) << "a bomb that goes off is no broken bomb";
  EXPECT_EQ(o.Score(), score);
}

// A bomb at 0 goes off in the first phase as well. The box and the jailed cell refuse the lava,
// the emptied cell and the rocket's cell take 1 each and the bomb's own cell 2, so LavaCount ends
// at 1 + 1 + 2 = 4.
TEST_F(TimeBombs, ALavaBombLeavesTwoLavaHitPointsOnItsCellAndOneOnEachFreeNeighbour) {
  PlayState& play = PlayState::Of(o.w.world);
  Bomb(EID::TIMEBOMB_LAVA, 4, 4, 0);
  o.Place(EID::BOX, 4, 3, EColor::NONE, 1);    // an obstacle: left alone
  o.Place(EID::JAIL, 3, 4, EColor::NONE, 1);   // covered: left alone
  o.Take(o.Plain(5, 4));                       // empty: gets lava
  o.Place(EID::VERTICAL, 4, 5, EColor::NONE);  // a special: taken without going off
  RunPhase();
  EXPECT_EQ(KindOn(4, 3, EDepth::NORMAL), EID::BOX);
  EXPECT_EQ(KindOn(3, 4, EDepth::NORMAL), EID::NORMAL);
  EXPECT_EQ(KindOn(5, 4, EDepth::NORMAL), EID::LAVA);
  EXPECT_EQ(KindOn(4, 5, EDepth::NORMAL), EID::LAVA);
  EXPECT_FALSE(o.w.Cell(4, 5).IsBombing());
  ASSERT_EQ(KindOn(4, 4, EDepth::NORMAL), EID::LAVA);
  EXPECT_EQ(o.Plain(4, 4)->HP(), 2);
  EXPECT_EQ(play.LavaCount, 4);
}

}  // namespace
}  // namespace game
