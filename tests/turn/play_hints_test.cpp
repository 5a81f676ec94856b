// What the wait for a tap shows by itself: the tap hint after 3 s, the drop-lane hint after 7 s,
// and the shuffle when no group can be tapped.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

int CountActive(TurnWorld& w, const char* name) {
  int n = 0;
  std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
    const engine::GameObject& o = t.gameObject();
    if (o.Name() == name && o.ActiveInHierarchy() && !o.IsDestroyPending()) ++n;
    for (int i = 0; i < t.ChildCount(); ++i) walk(*t.GetChild(i));
  };
  for (int i = 0; i < w.world.ActiveScene().RootCount(); ++i) walk(w.world.ActiveScene().GetRoot(i)->transform());
  return n;
}

StageMapData Trio() {
  return PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 20);
}

TEST(PlayHints, TheTapHintOutlinesTheHintGroupAfterThreeSecondsOnceAndGoesWithTheWait) {
  TurnWorld w(Trio());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.StepFrames(179);  // 2.98 s
  EXPECT_EQ(CountActive(w, "Particle_Hint"), 0);
  w.StepFrames(7);  // 3.1 s
  EXPECT_EQ(CountActive(w, "Particle_Hint"), 8);
  w.StepFrames(200);  // past 6 s: the hint repeats, but its outline is made once per wait
  EXPECT_EQ(CountActive(w, "Particle_Hint"), 8);
  ASSERT_TRUE(w.Tap(4, 7));
  EXPECT_EQ(CountActive(w, "Particle_Hint"), 0);
}

TEST(PlayHints, TheDropLaneHintRunsAfterSevenSecondsWithoutATapAndAgainSevenLater) {
  TurnWorld w(Trio());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.StepFrames(414);  // 6.9 s
  EXPECT_EQ(CountActive(w, "GravityObj"), 0);
  w.StepFrames(12);  // 7.1 s
  EXPECT_EQ(CountActive(w, "GravityObj"), 9);
  w.StepFrames(120);  // 9.1 s: that run is over
  EXPECT_EQ(CountActive(w, "GravityObj"), 0);
  w.StepFrames(300);  // 14.1 s
  EXPECT_EQ(CountActive(w, "GravityObj"), 9);
}

TEST(PlayHints, WithoutAGroupTheWaitClosesTapsAndShufflesUntilOneExists) {
  TurnWorld w(Trio());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  for (GameBlock* b : w.registry->Blocks()) {
    const CellPosition at = b->Tile()->Matrix();
    b->Setting(static_cast<EColor>((at.x + 2 * at.y) % 4), EID::NORMAL, 1, 0);
  }
  const engine::Handle<GameBlock> corner(w.Plain(0, 0));
  const engine::Vector3 cornerAt = corner->transform().Position();
  w.TakeTrace();
  w.logic->ChangeLogicStates_WaitUserInput();
  EXPECT_TRUE(w.board->ShuffleOn);
  EXPECT_FALSE(w.registry->IsSwapAble);
  w.StepFrames(53);  // 0.88 s: the 0.6 s and 0.3 s waits are not over
  EXPECT_TRUE(w.board->ShuffleOn);
  EXPECT_EQ(corner->transform().Position(), cornerAt) << "nothing moves before the glide";
  ASSERT_GE(w.StepUntil([&] { return !w.board->ShuffleOn; }, 60), 0);
  w.StepFrames(16);  // the 0.22 s glide
  EXPECT_EQ(w.StateName(), "WAITUSERINPUT");
  EXPECT_TRUE(w.registry->IsSwapAble);
  EXPECT_NE(w.registry->BlastHintCheck(), nullptr);
  EXPECT_EQ(corner->transform().Position(), corner->Tile()->GetPosition());
  EXPECT_EQ(w.TakeTrace(), (std::vector<std::string>{"WAITUSERINPUT", "WAITUSERINPUT"}));
  EXPECT_TRUE(w.IsSettledAndFull());
}

// The wait entered straight from the drop step that searched the groups takes that search's
// result: its hint and the registry's groups are those a fresh search of the board finds.
TEST(PlayHints, AWaitEnteredFromADropStepHoldsTheGroupsAFreshSearchFinds) {
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    CellPosition tap;
  };
  const std::vector<Case> cases{
      {"three reds refilled", WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), {4, 8}},
      {"five reds leave a rocket", WithCells(NoGroupPattern(), 'R', {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}}), {4, 8}},
      {"nine reds leave a rainbow",
       WithCells(NoGroupPattern(), 'R', {{3, 6}, {4, 6}, {5, 6}, {3, 7}, {4, 7}, {5, 7}, {3, 8}, {4, 8}, {5, 8}}),
       {4, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnWorld w(PlainStage(c.blocks, 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    ASSERT_TRUE(w.Tap(c.tap.x, c.tap.y));
    ASSERT_GE(w.StepUntil([&] { return !w.IsWaiting(); }), 0);
    ASSERT_GE(w.StepUntilWaiting(), 0);
    const auto* wait = dynamic_cast<const LogicStates::WaitUserInputLogic*>(w.logic->Machine().GetCurrentState());
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->groupsSearched);
    GameBlock* const hint = wait->hintInfo.Get();
    ASSERT_NE(hint, nullptr);
    const auto groups = w.registry->PopList();
    EXPECT_EQ(w.registry->BlastHintCheck(), hint);
    EXPECT_EQ(w.registry->PopList(), groups);
  }
}

}  // namespace
}  // namespace game::testing
