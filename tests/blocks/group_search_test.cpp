// The group search keeps, between runs, a list of the window's blocks and of its own marks on a
// board of several sub-maps instead of walking every block, and what its last run read and did
// so that a run reading the same again repeats it; after each kind of change it must find, mark,
// show and clear what a plain search finds.

#include <gtest/gtest.h>

#include <functional>

#include "app/designed_stage_play.h"
#include "blocks/block_manager_test_access.h"
#include "scenes/designed_stages.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

// Two sub-maps, one above the other, the window on the upper one; each holds groups.
StageLayout TwoSubMapsWithGroups() {
  StageLayout layout{.mapSize = 12, .multimapOrder = {0, 1}};
  layout.blocks = WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}});
  std::vector<std::string> below = WithCells(NoGroupPattern(), 'O', {{2, 3}, {3, 3}});
  below[5][6] = 'h';  // a lone rocket is a group of its own
  for (const auto& row : below) layout.blocks.push_back(row);
  layout.missions = {EncodeMission(static_cast<int>(EID::GOLD), 0, 1)};
  return layout;
}

std::vector<const GameBlock*> Marked(const BlockManager& registry) {
  std::vector<const GameBlock*> marked;
  for (const GameBlock* b : registry.Blocks()) {
    if (b->IsMatchMark) marked.push_back(b);
  }
  return marked;
}

// Moves the plain block of `from` onto the emptied cell `to`.
void MoveBlock(TurnWorld& w, CellPosition from, CellPosition to) {
  if (w.Plain(to.x, to.y)) w.ClearBlock(to.x, to.y);
  GameBlock* b = w.Plain(from.x, from.y);
  w.Cell(from.x, from.y).RemoveBlock(b);
  b->SetTile(&w.Cell(to.x, to.y));
}

TEST(GroupSearch, TheWindowListFindsWhatAWalkOfEveryBlockFinds) {
  struct Step {
    const char* what;
    std::function<void(TurnWorld&)> change;
    bool byWindowList;  // the search after it reads the window's list
  };
  const std::vector<Step> steps{
      {"nothing changed", [](TurnWorld&) {}, true},
      {"a block recoloured into a group", [](TurnWorld& w) { w.Plain(5, 8)->Setting(EColor::RED, EID::NORMAL, 1, 0); },
       true},
      {"a group's block taken off", [](TurnWorld& w) { w.ClearBlock(4, 7); }, true},
      {"a new rocket put on the emptied cell",
       [](TurnWorld& w) {
         GameBlock* b = w.registry->GetGameBlockOrNull(EID::HORIZONTAL);
         w.registry->SetUpNewBlock(*b, w.Cell(4, 7), EID::HORIZONTAL, EColor::NONE, 1, 0);
       },
       true},
      {"a block of the window moved below it",
       [](TurnWorld& w) {
         MoveBlock(w, {4, 8}, {4, 12});
       },
       true},
      {"a rocket from below moved into the window",
       [](TurnWorld& w) {
         MoveBlock(w, {6, 14}, {6, 2});
       },
       true},
      {"a block moved inside the window",
       [](TurnWorld& w) {
         MoveBlock(w, {6, 2}, {4, 8});
       },
       true},
      {"a line test's marks", [](TurnWorld& w) { w.registry->PopCheck(false); }, false},
      {"the window moved on", [](TurnWorld& w) { w.board->GoNextMap(); }, false},
      {"a block taken off in the new window", [](TurnWorld& w) { w.ClearBlock(2, 12); }, true},
      {"the window moved back", [](TurnWorld& w) { w.board->Up(); }, false},
      {"every block cleared", [](TurnWorld& w) { w.registry->Clear(); }, false},
  };
  TurnWorld w(BuildStage(TwoSubMapsWithGroups()));
  ASSERT_GE(
      w.StepUntil([&] { return w.IsWaiting() && w.board->IsMultiCameraWorkEnd() && !w.play().CameraIsMoving; }, 2400),
      0);
  w.registry->BlastHintCheck();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change(w);
    EXPECT_EQ(BlockManagerTestAccess::SearchesByWindowList(*w.registry, *w.board), s.byWindowList);
    GameBlock* const hint = w.registry->BlastHintCheck();
    const auto groups = w.registry->PopList();
    const auto marked = Marked(*w.registry);
    BlockManagerTestAccess::ForgetWindowList(*w.registry);
    BlockManagerTestAccess::ForgetSearchMemo(*w.registry);
    EXPECT_EQ(w.registry->BlastHintCheck(), hint);
    EXPECT_EQ(w.registry->PopList(), groups);
    EXPECT_EQ(Marked(*w.registry), marked);
    // The clear of the pop flags takes off the search's marks, whichever way it knows of them.
    w.registry->BlastHintCheck();
    w.registry->ClearPopCondition();
    EXPECT_TRUE(Marked(*w.registry).empty());
  }
}

// Every block's sprite, in list order: the previews a search applied.
std::vector<const engine::Sprite*> Sprites(const BlockManager& registry) {
  std::vector<const engine::Sprite*> sprites;
  for (const GameBlock* b : registry.Blocks()) sprites.push_back(b->Renderer() ? b->Renderer()->sprite.get() : nullptr);
  return sprites;
}

TEST(GroupSearch, ARepeatedSearchFindsWhatAPlainSearchFinds) {
  struct Step {
    const char* what;
    std::function<void(TurnWorld&)> change;
    bool repeats;  // nothing the search reads changed
  };
  auto place = [](TurnWorld& w, EID kind, int x, int y) {
    GameBlock* b = w.registry->GetGameBlockOrNull(kind);
    w.registry->SetUpNewBlock(*b, w.Cell(x, y), kind, EColor::NONE, 1, 0);
  };
  const std::vector<Step> steps{
      {"nothing changed", [](TurnWorld&) {}, true},
      {"a line test's marks and their clear",
       [](TurnWorld& w) {
         w.registry->PopCheck(false);
         w.registry->ClearPopCondition();
       },
       true},
      {"a block recoloured into the group (five: a rocket's preview)",
       [](TurnWorld& w) { w.Plain(3, 8)->Setting(EColor::RED, EID::NORMAL, 1, 0); }, false},
      {"a member taken into a merge", [](TurnWorld& w) { w.Plain(4, 5)->SetCombine(true); }, false},
      {"the merge let go", [](TurnWorld& w) { w.Plain(4, 5)->SetCombine(false); }, false},
      {"a jail put over a member", [&](TurnWorld& w) { place(w, EID::JAIL, 4, 6); }, false},
      {"the jail taken off",
       [](TurnWorld& w) {
         GameBlock* jail = w.Cell(4, 6).GetTopBlockOrNull();
         w.Cell(4, 6).RemoveBlock(jail);
         jail->Clear();
       },
       false},
      {"a member no pop reaches",
       [](TurnWorld& w) {
         BlockProperty rules = w.Plain(4, 7)->Property();
         rules.popProperty.ColorPop = false;
         rules.popProperty.AnotherPop = false;
         w.Plain(4, 7)->SetProperty(&rules);
       },
       false},
      {"a member moved off the board's end of the group",
       [](TurnWorld& w) {
         GameBlock* b = w.Plain(4, 8);
         w.Cell(4, 8).RemoveBlock(b);
         w.ClearBlock(6, 0);
         b->SetTile(&w.Cell(6, 0));
       },
       false},
      {"a rocket put on the emptied cell", [&](TurnWorld& w) { place(w, EID::HORIZONTAL, 4, 8); }, false},
      {"a rocket beside it",
       [&](TurnWorld& w) {
         w.ClearBlock(5, 8);
         place(w, EID::VERTICAL, 5, 8);
       },
       false},
      {"nothing changed again", [](TurnWorld&) {}, true},
  };
  TurnWorld w(BuildStage(StageLayout{.blocks = FourRedsAtTheBottom()}));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.registry->BlastHintCheck();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change(w);
    GameBlock* const hint = w.registry->BlastHintCheck();
    EXPECT_EQ(BlockManagerTestAccess::LastSearchRepeated(*w.registry), s.repeats);
    const auto groups = w.registry->PopList();
    const auto marked = Marked(*w.registry);
    const auto sprites = Sprites(*w.registry);
    BlockManagerTestAccess::ForgetSearchMemo(*w.registry);
    EXPECT_EQ(w.registry->BlastHintCheck(), hint);
    EXPECT_FALSE(BlockManagerTestAccess::LastSearchRepeated(*w.registry));
    EXPECT_EQ(w.registry->PopList(), groups);
    EXPECT_EQ(Marked(*w.registry), marked);
    EXPECT_EQ(Sprites(*w.registry), sprites);
  }
}

// The designed stages played to their end: after every frame at which the board's revision
// says the next search may repeat the last one as it stands, everything that search read still
// reads the same when compared afresh, and a groups' list kept as that search left it holds
// its groups.
TEST(GroupSearch, TheBoardsRevisionStandsOnlyWhileWhatTheSearchReadStandsThroughEveryDesignedStage) {
  for (const int stage : DesignedStages()) {
    SCOPED_TRACE(stage);
    long long standing = 0;
    long long wrong = 0;
    const StageRunResult result = PlayDesignedStage(stage, [&](long long frame) {
      const TileManager* board = TileManager::GetInstance();
      const BlockManager* registry = BlockManager::GetInstance();
      if (!board || !registry || !BlockManagerTestAccess::RevisionRepeatsSearch(*registry, *board)) return;
      ++standing;
      if (BlockManagerTestAccess::SearchReadsTheSame(*registry, *board) &&
          BlockManagerTestAccess::GroupsAreTheSearchs(*registry)) {
        return;
      }
      if (++wrong <= 3) ADD_FAILURE() << "frame " << frame;
    });
    EXPECT_TRUE(result.ended);
    EXPECT_GT(standing, 0);
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace game::testing
