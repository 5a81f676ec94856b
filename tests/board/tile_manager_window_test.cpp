// The visible window over a board of several sub-maps: which cells it holds, its steps, and how
// it follows the relics of a relic stage toward the next sub-map.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

// A board of `mapSize` sub-maps, settled after its start tour and waiting, with the window on
// the first sub-map of `order` and a first mission that holds it there (relics still to come).
struct WindowWorld {
  explicit WindowWorld(int mapSize, std::vector<int> order)
      : w(BuildStage({.missions = {EncodeMission(static_cast<int>(EID::DROP_RELIC1), 0, 5)},
                      .mapSize = mapSize,
                      .multimapOrder = std::move(order)})) {
    const int frames =
        w.StepUntil([&] { return w.IsWaiting() && w.board->IsMultiCameraWorkEnd() && !w.play().CameraIsMoving; }, 2400);
    EXPECT_GE(frames, 0) << "the start tour ends";
  }
  // Turns the plain block of each cell into a relic of the first mission's kind.
  void RelicsAt(std::initializer_list<CellPosition> cells) const {
    for (const CellPosition p : cells) {
      GameBlock* b = w.Plain(p.x, p.y);
      ASSERT_NE(b, nullptr) << p.x << ", " << p.y;
      b->Setting(EColor::NONE, EID::DROP_RELIC1, 1, 0);
    }
  }
  void NoRelics() const {
    for (GameBlock* b : w.registry->GetBlocksToUseID(EID::DROP_RELIC1)) b->Setting(EColor::RED, EID::NORMAL, 1, 0);
  }
  TurnWorld w;
};

TEST(VisibleWindow, HoldsTheNineByNineCellsFromItsTopLeftCell) {
  WindowWorld scene(21, {10, 0});  // two sub-maps side by side, the right one first
  TileManager& board = *scene.w.board;
  ASSERT_EQ(board.PreViewLeftTop(), (CellPosition{9, 0}));
  struct Case {
    int x, y;
    bool in;
  };
  for (const Case c : {Case{9, 0, true}, Case{17, 8, true}, Case{8, 8, false}, Case{18, 8, false}, Case{9, 9, false},
                       Case{13, 4, true}, Case{0, 0, false}}) {
    EXPECT_EQ(board.IsPreViewTile(board.GetTileOrNull({c.x, c.y})), c.in) << c.x << ", " << c.y;
  }
  EXPECT_FALSE(board.IsPreViewTile(nullptr));
  EXPECT_EQ(board.GetPreViewTile(ETileKind::START) + board.GetPreViewTile(ETileKind::NORMAL) +
                board.GetPreViewTile(ETileKind::END),
            81);
}

TEST(VisibleWindow, StepsMoveItByASubMapWithoutBoundsAndTheCameraFollows) {
  WindowWorld scene(21, {0, 10});
  TileManager& board = *scene.w.board;
  board.Right();
  EXPECT_EQ(board.PreViewLeftTop(), (CellPosition{9, 0}));
  EXPECT_TRUE(scene.w.play().CameraIsMoving);
  board.Left();
  board.Left();
  board.Up();
  EXPECT_EQ(board.PreViewLeftTop(), (CellPosition{-9, -9}));
  // Off the board the window holds nothing.
  EXPECT_EQ(board.GetPreViewTile(ETileKind::NORMAL) + board.GetPreViewTile(ETileKind::START), 0);
  EXPECT_EQ(scene.w.registry->BlastHintCheck(), nullptr);
  board.Down();
  board.Down();
  board.Right();
  EXPECT_EQ(board.PreViewLeftTop(), (CellPosition{0, 9}));
}

TEST(VisibleWindow, FollowsTheRelicsTowardTheNextSubMapAndSaysWhenTheyReachedIt) {
  struct Step {
    CellPosition relic;
    CellPosition windowAfter;
    bool reached;
    bool cameraMoves;
  };
  struct Case {
    const char* name;
    int mapSize;
    std::vector<int> order;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"down: a relic in row 5 is not far enough, row 6 pulls the window to row 4, row 11 reaches",
       12,
       {0, 1},
       {{{4, 5}, {0, 0}, false, false}, {{4, 6}, {0, 4}, false, true}, {{4, 11}, {0, 9}, true, false}}},
      {"up: the lowest relic in row 12 pulls the window to row 6, row 6 reaches",
       12,
       {1, 0},
       {{{4, 12}, {0, 6}, false, true}, {{4, 6}, {0, 0}, true, false}}},
      {"right: the leftmost relic in column 6 pulls the window to column 4",
       21,
       {0, 10},
       {{{6, 4}, {4, 0}, false, true}, {{11, 4}, {9, 0}, true, false}}},
      {"left: the rightmost relic in column 12 pulls the window to column 6",
       21,
       {10, 0},
       {{{12, 4}, {6, 0}, false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowWorld scene(c.mapSize, c.order);
    TileManager& board = *scene.w.board;
    for (const Step& s : c.steps) {
      scene.NoRelics();
      scene.RelicsAt({s.relic});
      scene.w.play().CameraIsMoving = false;
      EXPECT_EQ(board.CheckRelicMultimap(EID::DROP_RELIC1), s.reached) << s.relic.x << ", " << s.relic.y;
      EXPECT_EQ(board.PreViewLeftTop(), s.windowAfter);
      EXPECT_EQ(scene.w.play().CameraIsMoving, s.cameraMoves);
    }
  }
}

TEST(VisibleWindow, WithNoRelicInTheWindowTheWindowWaitsWhicheverWayTheNextSubMapLies) {
  // Before, a next sub-map above or to the left counted as reached at once and the window went
  // to row or column -7; one below or to the right waited.
  struct Case {
    int mapSize;
    std::vector<int> order;
  };
  for (const Case& c : {Case{12, {0, 1}}, Case{12, {1, 0}}, Case{21, {0, 10}}, Case{21, {10, 0}}}) {
    WindowWorld scene(c.mapSize, c.order);
    scene.NoRelics();
    const CellPosition before = scene.w.board->PreViewLeftTop();
    EXPECT_FALSE(scene.w.board->CheckRelicMultimap(EID::DROP_RELIC1)) << c.order.front();
    EXPECT_EQ(scene.w.board->PreViewLeftTop(), before);
  }
}

TEST(VisibleWindow, OnlyTheThreeDropRelicsAreFollowedAndNeverPastTheLastSubMap) {
  WindowWorld scene(12, {0, 1});
  TileManager& board = *scene.w.board;
  scene.RelicsAt({{4, 7}});
  for (const EID other : {EID::GOLD, EID::BIG_RELIC, EID::CLIMBRELIC, EID::NORMAL}) {
    EXPECT_FALSE(board.CheckRelicMultimap(other)) << EIDName(other);
  }
  EXPECT_EQ(board.PreViewLeftTop(), (CellPosition{0, 0}));
  board.GoNextMap();
  scene.NoRelics();
  scene.RelicsAt({{4, 16}});
  EXPECT_FALSE(board.CheckRelicMultimap(EID::DROP_RELIC1)) << "the last sub-map has no next one";
  EXPECT_EQ(board.PreViewLeftTop(), (CellPosition{0, 9}));
}

TEST(VisibleWindow, GroupsAndHintsAreFoundOnlyInsideTheWindow) {
  // Sub-map 0 has no group; sub-map 1 (below) holds the only one the test makes.
  StageLayout layout{.mapSize = 12, .multimapOrder = {0, 1}};
  layout.blocks = NoGroupPattern();
  for (const auto& row : NoGroupPattern()) layout.blocks.push_back(row);
  layout.blocks[12][3] = 'O';
  layout.blocks[13][3] = 'O';
  layout.colorCount = 4;
  layout.missions = {EncodeMission(static_cast<int>(EID::GOLD), 0, 1)};
  TurnWorld w(BuildStage(layout));
  w.StepFrames(1);  // the board is built; the tour has begun
  w.board->GoNextMap();
  GameBlock* hint = w.registry->BlastHintCheck();
  ASSERT_NE(hint, nullptr);
  EXPECT_GE(hint->Tile()->Matrix().y, 9) << "the group is found once the window shows it";
  for (const auto& group : w.registry->PopList()) {
    for (const GameBlock* b : group) EXPECT_TRUE(w.board->IsPreViewTile(b->Tile()));
  }
}

}  // namespace
}  // namespace game::testing
