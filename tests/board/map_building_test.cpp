/*
 * Builds numbered stages into a board and compares the result with fixed values: cell positions,
 * layers and colours, markers, big objects, drop lanes and the lines logged for bad entries. The
 * ObjectStage tests share the layout of stage 1, while the MapBuilding tests create their own
 * BoardWorld and pick the stage that shows their case. In both, Build has to run before the board
 * or its cells are looked up, and a LogCapture has to be alive before the Build whose lines it
 * checks. The last test leaves the small fixtures and builds the stage files of the assets folder
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/big/big_object.h"
#include "blocks/big/gear.h"
#include "blocks/big/tablet.h"
#include "blocks/game_block.h"
#include "blocks/obstacles/bomb_timer.h"
#include "blocks/obstacles/gear_core.h"
#include "blocks/obstacles/iron_block_blind_block.h"
#include "board/board_world.h"
#include "board/rail.h"
#include "effects/dummy_object.h"
#include "engine/core/log.h"
#include "foundation/stage_encoding.h"
#include "turn/logic_states.h"

namespace game {
namespace {

using testing::BoardWorld;

// Positions are sums of decimal steps such as 0.8 and 0.14, which floats do not hold exactly. The
// tolerance absorbs that and is still far below the width of a cell.
constexpr float kEps = 1e-4f;

// A failure is reported at these lines and not at the caller's, so the text in what must tell
// which case it was. The three checks are not fatal, so one wrong axis does not hide another.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kEps) << what;
  EXPECT_NEAR(actual.y, expected.y, kEps) << what;
  EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// Follows the block and its renderer without a check, so the cell asked about must hold a block on
// that layer.
int Order(const GameBlock* block) {
  return block->Renderer()->sortingOrder;
}

// Stage 1 places one entry of most kinds on a 9 x 9 board falling down from a row of START
// cells to a row of END cells.
class ObjectStage : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so this builds a new stage 1 every time
  // and changes made by one test do not reach the next.
  void SetUp() override { w.Build(1); }
  BoardWorld w;
};

TEST_F(ObjectStage, EveryPositionOfTheBoardHasItsCellAtItsScenePosition) {
  ASSERT_EQ(w.board->Tiles().size(), 81u);
  // Origin (-3.2, 1.7) plus the board offset (0, 0.14); rows go down by 0.8.
  struct Case {
    int x, y;
    float px, py;
  };
  // Cell (3, 5) lies at x = -3.2 + 3 x 0.8 = -0.8 and y = 1.84 - 5 x 0.8 = -2.16. The other cases
  // are corners of the board, where a wrong step or sign shows most.
  for (const Case c :
       {Case{0, 0, -3.2f, 1.84f}, Case{8, 0, 3.2f, 1.84f}, Case{3, 5, -0.8f, -2.16f}, Case{8, 8, 3.2f, -4.56f}}) {
    ExpectNear(w.board->GetTilePosition(c.x, c.y), {c.px, c.py, 0.f},
               "cell " + std::to_string(c.x) + ", " + std::to_string(c.y));
  }
  EXPECT_EQ(w.board->GetTilePosition(9, 0), engine::Vector3{}) << "no cell: the zero vector";
  EXPECT_EQ(w.board->StartTiles().size(), 9u);
  EXPECT_EQ(w.board->EndTiles().size(), 9u);
}

TEST_F(ObjectStage, BlocksLieOnTheirLayersWithTheirDecodedColours) {
  struct Case {
    int x, y;
    EDepth depth;
    EID id;
    EColor color;
  };
  // The layer is part of the lookup because a cell can hold several blocks at once, one per layer,
  // as (5, 4) does with its cover and the plain block beneath.
  const Case cases[] = {
      {2, 3, EDepth::NORMAL, EID::NORMAL, EColor::GREEN},     // colour part 2 fixes the colour
      {3, 3, EDepth::NORMAL, EID::NORMAL, EColor::NONE},      // colour part 6 is colourless
      {4, 4, EDepth::NORMAL, EID::HORIZONTAL, EColor::NONE},  // rockets are colourless whatever the part
      {5, 4, EDepth::TOP, EID::GOLD, EColor::NONE},           // a cover over the plain block the fill put
      {7, 2, EDepth::NORMAL, EID::LAVA, EColor::NONE},
  };
  for (const Case& c : cases) {
    const std::string at = "cell " + std::to_string(c.x) + ", " + std::to_string(c.y);
    GameBlock* block = w.Cell(c.x, c.y).GetBlockOrNULL(c.depth);
    ASSERT_NE(block, nullptr) << at;
    EXPECT_EQ(block->ID(), c.id) << at;
    EXPECT_EQ(block->Color(), c.color) << at;
    // Checks the link from the block back to its cell; the lookup above went from the cell to the
    // block, and both must agree.
    EXPECT_EQ(block->Tile(), &w.Cell(c.x, c.y)) << at;
    ExpectNear(block->transform().Position(), w.Cell(c.x, c.y).GetPosition(), at);
  }
  ASSERT_NE(w.Cell(5, 4).NormalBlock(), nullptr) << "the fill puts a plain block under the cover";
  EXPECT_EQ(w.Cell(5, 4).NormalBlock()->ID(), EID::NORMAL);
  // This cell supplies the 2 of the lava sum checked below; the remaining 1 comes from lava
  // elsewhere on the stage.
  EXPECT_EQ(w.Cell(7, 2).NormalBlock()->HP(), 2);
  EXPECT_EQ(PlayState::Of(w.world).LavaCount, 3) << "the lava hit points of the board: 2 + 1";
}

TEST_F(ObjectStage, SortingOrdersFollowLayerAndRow) {
  struct Case {
    int x, y;
    EDepth depth;
    int order;
  };
  // The ranges do not overlap on nine rows. A plain block reaches at most 10 + 30 x 27 = 820 in
  // row 0, rockets run from 919 to 927 and GOLD from 969 to 977, so a cover stays above a rocket
  // and a rocket above plain blocks of any row.
  const Case cases[] = {
      {3, 3, EDepth::NORMAL, 10 + 30 * (27 - 3)},  // plain block: layer + 30 x (27 - row)
      {0, 8, EDepth::NORMAL, 10 + 30 * (27 - 8)},
      {7, 2, EDepth::NORMAL, 10 + 30 * (27 - 2)},  // an obstacle of the NORMAL layer
      {4, 4, EDepth::NORMAL, 927 - 4},             // rockets: 927 - row
      {5, 4, EDepth::TOP, 977 - 4},                // GOLD: 977 - row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Order(w.Cell(c.x, c.y).GetBlockOrNULL(c.depth)), c.order) << "(" << c.x << ", " << c.y << ")";
  }
  EXPECT_EQ(w.Cell(3, 3).NormalBlock()->Renderer()->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
}

TEST_F(ObjectStage, TimeBombGetsItsTurnsAndARolledColourAndALabelAboveIt) {
  GameBlock* bomb = w.Cell(6, 5).NormalBlock();
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->ID(), EID::TIMEBOMB_LAVA);
  EXPECT_EQ(bomb->ETC(), 12);
  // The colour is drawn at random, so the test can check its range but not one fixed value. NONE
  // would fail here too, as would a colour the stage does not use.
  EXPECT_LT(static_cast<int>(bomb->Color()), 3) << "colour part 6 rolls below the stage's 3 colours";
  auto* label = bomb->gameObject().GetComponentInChildren<BombTimer>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Turn, 12);
  EXPECT_EQ(label->TurnText->text, "12");
  // The label takes the order right after its bomb, which keeps the number in front of the bomb's
  // own picture.
  EXPECT_EQ(label->TurnText->sortingOrder, Order(bomb) + 1);
}

TEST_F(ObjectStage, BombAndRainbowShowTheirSpriteOnAnOverlayChild) {
  struct Case {
    int x, y;
    EID id;
  };
  for (const Case c : {Case{1, 6, EID::RHOMBUS}, Case{2, 6, EID::COLOR_BOMB}}) {
    GameBlock* block = w.Cell(c.x, c.y).NormalBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->ID(), c.id);
    EXPECT_EQ(block->Renderer()->sprite, nullptr) << "the overlay shows the special instead";
    auto* overlay = block->gameObject().GetComponentInChildren<DummyObject>(true);
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->renderer->sprite, nullptr);
    // The expected picture name depends on the colour: the rhombus is looked up as colourless,
    // while the colour bomb of this stage carries RED.
    const EColor shown = c.id == EID::RHOMBUS ? EColor::NONE : EColor::RED;
    EXPECT_EQ(overlay->renderer->sprite->name, testing::SpriteName(c.id, shown, 1));
  }
}

TEST_F(ObjectStage, BarricadesLieOnTheTopOrLeftEdgeByTheirExtraValue) {
  engine::GameObject* horizontal = w.board->HorizontalBarricadeOrNull({1, 1});
  ASSERT_NE(horizontal, nullptr) << "extra value 0";
  EXPECT_EQ(horizontal->transform().Parent(), &w.Cell(1, 1).transform());
  // Cells are 0.8 wide, so 0.4 from the centre is exactly the edge. The barricade is a child of
  // its cell, which is why the offset is local.
  ExpectNear(horizontal->transform().LocalPosition(), {0.f, 0.4f, 0.f}, "horizontal");
  EXPECT_EQ(horizontal->transform().LocalEulerAngles().z, 90.f);
  engine::GameObject* vertical = w.board->VerticalBarricadeOrNull({2, 1});
  ASSERT_NE(vertical, nullptr) << "any other extra value";
  ExpectNear(vertical->transform().LocalPosition(), {-0.4f, 0.f, 0.f}, "vertical");
  EXPECT_EQ(vertical->transform().LocalEulerAngles().z, 0.f);
  EXPECT_EQ(w.board->VerticalBarricadeOrNull({1, 1}), nullptr);
  // An edge belongs to the two cells it separates. The top edge of (1, 1) is the bottom edge of
  // (1, 0), and the left edge of (2, 1) is the right edge of (1, 1), so the question must get the
  // same answer from either side.
  EXPECT_TRUE(w.board->CheckBarricade(1, 1, EDirection::UP));
  EXPECT_TRUE(w.board->CheckBarricade(1, 0, EDirection::DOWN));
  EXPECT_TRUE(w.board->CheckBarricade(1, 1, EDirection::RIGHT));
}

TEST_F(ObjectStage, TunnelEndsKnowEachOtherAndShowTheirMarkers) {
  EXPECT_EQ(w.Cell(0, 2).ExitTile(), &w.Cell(8, 6));
  EXPECT_EQ(w.Cell(8, 6).EntranceTile(), &w.Cell(0, 2));
  // The list holds one marker per tunnel end, with the entrance before its exit; the two checks
  // below rely on that order.
  ASSERT_EQ(w.board->Tunnels().size(), 2u);
  // Both cells drop DOWN: the entrance marker below the centre, the exit marker above it.
  ExpectNear(w.board->Tunnels()[0]->transform().LocalPosition(), {0.f, -0.42f, 0.f}, "entrance");
  ExpectNear(w.board->Tunnels()[1]->transform().LocalPosition(), {0.f, 0.42f, 0.f}, "exit");
}

TEST_F(ObjectStage, MarkersOfRelicTargetSpecialTileAndRail) {
  EXPECT_TRUE(w.Cell(7, 7).IsRelicTarget());
  EXPECT_EQ(w.Cell(7, 7).NormalBlock()->ID(), EID::NORMAL) << "a relic target is a marker, not a block";

  EXPECT_TRUE(w.Cell(3, 0).IsSpecialTile);
  EXPECT_EQ(w.Cell(3, 0).SpecialTileValue, 4);
  ASSERT_EQ(w.board->EtcObjects().size(), 1u);
  engine::GameObject* marker = w.board->EtcObjects()[0];
  // One cell upstream of a cell falling DOWN, 0.1 back toward it.
  const engine::Vector3 p = w.board->GetTilePosition(3, 0);
  // Cell (3, 0) lies at (-0.8, 1.84), so the marker stands at y = 1.84 + 0.8 - 0.1 = 2.54, just
  // outside the top row.
  ExpectNear(marker->transform().Position(), {p.x, p.y + 0.8f - 0.1f, 0.f}, "special tile marker");
  EXPECT_EQ(marker->GetComponent<engine::SpriteRenderer>()->sprite->name,
            testing::SpriteName(EID::SPECIAL_TILE, EColor::NONE, 1));

  ASSERT_EQ(w.board->Rails().size(), 1u);
  const Rail* rail = w.board->Rails()[0];
  EXPECT_EQ(rail->Tile(), &w.Cell(4, 7));
  // Power, kind and order are 1, 2 and 3. As they all differ, a mix-up between the parts of the
  // entry's value would be noticed.
  EXPECT_EQ(rail->RailProperty().property.power, 1);
  EXPECT_EQ(rail->RailProperty().property.railKind, 2);
  EXPECT_EQ(rail->RailProperty().property.order, 3);
  EXPECT_TRUE(rail->RailProperty().property.isRemove);
  EXPECT_EQ(rail->PreDirection(), EDirection::LEFT);
  EXPECT_EQ(rail->NextDirection(), EDirection::RIGHT);
  EXPECT_TRUE(w.board->RailUnions().empty()) << "a piece that joins no other one makes no chain";
}

TEST_F(ObjectStage, BlankAndRelicBoxCellsGetNoPlainBlockFromTheFill) {
  // The two cells are empty in different ways: BLANK holds nothing on any layer, while the relic
  // box lacks a NORMAL block but still has one on the RELIC layer.
  EXPECT_TRUE(w.Cell(8, 4).Blocks().empty()) << "BLANK";
  EXPECT_EQ(w.Cell(0, 5).NormalBlock(), nullptr) << "RELIC_IN_INVISIBLE_BOX";
  ASSERT_NE(w.Cell(0, 5).GetBlockOrNULL(EDepth::RELIC), nullptr);
}

TEST_F(ObjectStage, StartBoardHasATappableGroup) {
  EXPECT_TRUE(w.registry->BlastHintCheck_Bool());
}

TEST(MapBuilding, CentresASingleSubMapByItsEmptyLines) {
  BoardWorld w;
  w.Build(2);  // the two top rows and the leftmost column are VOID
  // One empty column on the left moves the board half a cell left, two empty rows a cell up.
  ExpectNear(w.board->GetTilePosition(0, 0), {-3.2f - 0.4f, 1.84f + 0.8f, 0.f}, "shifted origin");
}

TEST(MapBuilding, CentringReadsTheRecordTheBoardIsBuiltFrom) {
  BoardWorld w;
  // The editor plays its working record (the centred fixture) while the game stage is stage 1.
  w.data->LoadMapData(2);
  // The record is passed on without a null check, so stage 2 is loaded first.
  w.data->LoadTestMapData(*w.data->GetMapDataOrNULL(2));
  // Must be set before Build, which then takes the working record although it is called with stage
  // 1.
  w.stage->SetEditorMode(true);
  w.Build(1);
  EXPECT_TRUE(w.Cell(0, 0).TileKind() == ETileKind::VOID);
  // Stage 1 itself has its first cell at (-3.2, 1.84), so this position tells which of the two
  // records the centring read.
  ExpectNear(w.board->GetTilePosition(0, 0), {-3.6f, 2.64f, 0.f}, "shifted by the working record");
}

TEST(MapBuilding, SeveralSubMapsAreNeverShiftedAndTheWindowStartsOnTheFirst) {
  BoardWorld w;
  w.Build(11);  // 2 x 1 sub-maps, play order [10, 0], an empty top row
  // Two sub-maps of 9 x 9 cells make 162.
  EXPECT_EQ(w.board->Tiles().size(), 162u);
  EXPECT_EQ(w.board->Map99Matrix(), (CellPosition{2, 1}));
  ExpectNear(w.board->GetTilePosition(0, 0), {-3.2f, 1.84f, 0.f}, "not shifted");
  // The play order begins with 10, the right-hand sub-map, whose first cell is (9, 0). The window
  // therefore covers columns 9 to 17: (17, 8) is its last cell, and (8, 8) lies just left of it.
  EXPECT_EQ(w.board->PreViewLeftTop(), (CellPosition{9, 0}));
  EXPECT_TRUE(w.board->IsMultiMap());
  EXPECT_TRUE(w.board->IsPreViewTile(&w.Cell(17, 8)));
  EXPECT_FALSE(w.board->IsPreViewTile(&w.Cell(8, 8)));
}

TEST(MapBuilding, TileValuesGiveKindAndDropDirection) {
  BoardWorld w;
  w.Build(4);
  struct Case {
    int x;
    ETileKind kind;
    EDirection drop;
    float angle;
  };
  // In these values the tens give the direction and the units the kind. 34 is 3 for DOWN and 4 for
  // LADDER, 24 is 2 for RIGHT with the same 4, and a plain 4 has 0 tens, which is UP.
  const Case cases[] = {
      {0, ETileKind::LADDER, EDirection::UP, 0.f},      // 4
      {1, ETileKind::LADDER, EDirection::DOWN, 0.f},    // 34
      {2, ETileKind::START, EDirection::UP, 0.f},       // 2
      {3, ETileKind::END, EDirection::DOWN, 0.f},       // 33
      {4, ETileKind::LADDER, EDirection::RIGHT, 90.f},  // 24: a sideways ladder is turned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(w.Cell(c.x, 0).TileKind(), c.kind) << c.x;
    EXPECT_EQ(w.Cell(c.x, 0).DropDirection(), c.drop) << c.x;
    EXPECT_EQ(w.Cell(c.x, 0).transform().LocalEulerAngles().z, c.angle) << c.x;
  }
  // It takes no more than some cells dropping another way than DOWN, such as the UP and RIGHT ones
  // above, to set this for the whole board.
  EXPECT_TRUE(w.board->IsAnotherDirection());
}

TEST(MapBuilding, BorderPiecesShowWhereACellMeetsTheOutside) {
  BoardWorld w;
  // The first cell is a copy the pool kept, which it recycles as it hands it out again.
  engine::GameObject* kept = w.pool->GetObjectForType("GameTile", false);
  // Handing the tile back before Build makes the build reuse it, so the checks below also cover a
  // recycled cell, where border pieces from an earlier use must not carry over.
  ASSERT_TRUE(w.pool->PoolObject(kept, true));
  w.Build(4);  // (4, 4) is VOID, (0, 0) and (1, 0) are ladders
  // Collects the indices of the pieces that exist and are active. The null test is needed because
  // a play board drops the pieces a cell does not show.
  auto shown = [&](int x, int y) {
    std::vector<int> pieces;
    const GameTile& cell = w.Cell(x, y);
    for (int i = 0; i < 8; ++i) {
      if (cell.lines[static_cast<std::size_t>(i)] && cell.lines[static_cast<std::size_t>(i)]->ActiveSelf()) {
        pieces.push_back(i);
      }
    }
    return pieces;
  };
  // By these cases piece 2 is the right edge, 3 the bottom edge and 7 the corner between them.
  // Pieces 0 and 1 are the top and left edges, with 4 as their corner. A corner piece appears
  // where both of its edges do.
  EXPECT_EQ(shown(8, 8), (std::vector<int>{2, 3, 7})) << "a corner cell: its outer edges and corner";
  EXPECT_EQ(shown(8, 4), (std::vector<int>{2})) << "an edge cell";
  EXPECT_EQ(shown(4, 3), (std::vector<int>{3})) << "above the VOID cell";
  EXPECT_EQ(shown(3, 4), (std::vector<int>{2})) << "left of the VOID cell";
  EXPECT_EQ(shown(4, 4), (std::vector<int>{})) << "a VOID cell shows none";
  EXPECT_EQ(shown(0, 0), (std::vector<int>{})) << "a LADDER cell shows none";
  EXPECT_EQ(shown(0, 1), (std::vector<int>{0, 1, 4})) << "below a ladder, at the left edge";
  EXPECT_EQ(w.Cell(4, 4).lines[0], nullptr) << "a play board keeps only the pieces it shows";
  // The children are counted after a frame has run, so that objects removed during the build are
  // really gone.
  w.world.RunFrames(1, 1.f / 60.f);
  // (2, 0) has the board's end above it and a ladder on its left. A ladder counts as outside, so
  // the cell shows two edges and their corner, three pieces.
  for (const auto& [x, y, count] : {std::tuple{0, 0, 0}, std::tuple{2, 0, 3}, std::tuple{8, 4, 1}}) {
    EXPECT_EQ(w.Cell(x, y).transform().ChildCount(), count) << x << ", " << y << ": the hidden pieces leave the scene";
  }
}

TEST(MapBuilding, TabletCoversItsTurnedFootprint) {
  BoardWorld w;
  w.Build(3);
  ASSERT_EQ(w.board->Tablets().size(), 1u);
  Tablet* tablet = w.board->Tablets()[0];
  // Variant 1 is 3 x 2; orientation 1 exchanges width and height and turns it by 90 degrees.
  EXPECT_EQ(tablet->Size(), (CellPosition{2, 3}));
  EXPECT_EQ(tablet->LeftTopPosition(), (CellPosition{0, 0}));
  EXPECT_EQ(tablet->transform().LocalEulerAngles().z, 90.f);
  // The parent is the top left cell, whose own corner is at (-0.4, 0.4). Half of two columns is
  // 0.8 to the right and half of three rows is 1.2 down, which gives (0.4, -0.8).
  ExpectNear(tablet->transform().LocalPosition(), {-0.4f + 0.8f, 0.4f - 1.2f, 0.f}, "middle of the footprint");
  EXPECT_EQ(tablet->bigObjSprite->sprite->name, "Tablet_1");
  const auto parts = w.board->SerchBigBlocks(tablet);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 6u);
  // The order matters to callers: the first part is the top left one, which the lookup below has
  // to return as well.
  const CellPosition expected[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};  // column by column
  for (std::size_t i = 0; i < parts->size(); ++i) {
    EXPECT_EQ((*parts)[i]->Tile()->Matrix(), expected[i]) << i;
    EXPECT_EQ((*parts)[i]->ID(), EID::TABLET);
  }
  EXPECT_EQ(w.board->GetLeftTopBlockInBigObjOrNull(tablet), (*parts)[0]);
  EXPECT_TRUE(w.board->CheckEndBigAnim());
}

TEST(MapBuilding, GearRingRunsClockwiseOrBackAndItsCoreStandsInTheMiddle) {
  BoardWorld w;
  w.Build(3);  // a counter-clockwise gear at (3, 0) and a clockwise one at (3, 4)
  ASSERT_EQ(w.board->Gears().size(), 2u);
  // The eight outer cells of the 3 x 3 footprint, relative to its top left cell. (1, 1) is missing
  // because the core stands there.
  const std::vector<CellPosition> clockwise = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  struct Case {
    std::size_t index;
    CellPosition leftTop;
    bool isClockwise;
  };
  for (const Case c : {Case{0, {3, 0}, false}, Case{1, {3, 4}, true}}) {
    Gear* gear = w.board->Gears()[c.index];
    EXPECT_EQ(gear->IsClockwise(), c.isClockwise);
    std::vector<CellPosition> ring;
    // Subtracting the footprint's corner lets both gears be compared with the same list, wherever
    // they stand on the board.
    for (GameTile* cell : gear->Tiles()) ring.push_back(cell->Matrix() - c.leftTop);
    std::vector<CellPosition> expected = clockwise;
    // The backward ring is the same list read from its end, so it starts at (0, 1) and finishes at
    // (0, 0) instead of starting at (0, 0).
    if (!c.isClockwise) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(ring, expected);
    ASSERT_NE(gear->Core(), nullptr);
    EXPECT_EQ(gear->Core()->Tile(), &w.Cell(c.leftTop.x + 1, c.leftTop.y + 1));
    EXPECT_EQ(gear->Core()->GetGear(), gear);
    ExpectNear(gear->transform().LocalPosition(), {0.8f, -0.8f, 0.f}, "footprint centre");
    // Eight ring cells and the core.
    EXPECT_EQ(w.board->SerchBigBlocks(gear)->size(), 9u);
  }
  // The core keeps showing which way its gear turns when the blocks' pictures are applied again
  // (as after every group preview).
  Gear* gear = w.board->Gears()[1];
  // Two separate sprites are set by hand so that comparing pointers shows which one the core uses.
  // ApplyGear has to follow, since the gear was built before they were assigned.
  gear->clockwise = std::make_shared<const engine::Sprite>(engine::Sprite{.name = "turns clockwise"});
  gear->counterClockwise = std::make_shared<const engine::Sprite>(engine::Sprite{.name = "turns back"});
  gear->ApplyGear();
  gear->Core()->ApplySprite(0);
  EXPECT_EQ(gear->Core()->Renderer()->sprite, gear->clockwise);
  // Turning the gear round must reach the core as well: its next ApplySprite has to pick the other
  // picture, not the one it showed before.
  gear->ChangeDirection();
  gear->Core()->ApplySprite(0);
  EXPECT_EQ(gear->Core()->Renderer()->sprite, gear->counterClockwise);
}

TEST(MapBuilding, BigSideAndIronBlindBlocks) {
  BoardWorld w;
  w.Build(3);
  // The checks sit inside a loop that skips other objects, so without this flag the test would
  // pass even if no big object stood at (0, 5).
  bool found = false;
  for (BigObject* big : w.board->BigObjects()) {
    if (big->LeftTopPosition() != CellPosition{0, 5}) continue;
    found = true;
    EXPECT_EQ(big->Size(), (CellPosition{2, 2}));
    EXPECT_EQ(big->transform().Parent(), &w.Cell(0, 5).transform());
    // The middle of a 2 x 2 footprint is half a cell right of and below the centre of its top left
    // cell.
    ExpectNear(big->transform().LocalPosition(), {0.4f, -0.4f, 0.f}, "big side object");
    EXPECT_EQ(w.board->SerchBigBlocks(big)->size(), 4u);
  }
  EXPECT_TRUE(found);
  // The cast gives null when the top block is of another class, so the assertion below covers both
  // a missing block and one of the wrong kind.
  auto* left = dynamic_cast<IronBlockBlindBlock*>(w.Cell(6, 6).GetTopBlockOrNull());
  auto* right = dynamic_cast<IronBlockBlindBlock*>(w.Cell(7, 6).GetTopBlockOrNull());
  ASSERT_TRUE(left && right);
  // Each block has one flag set, and it fits the side where its partner stands: index 2 for the
  // neighbour on the right, index 1 for the one on the left.
  EXPECT_EQ(left->IsBlinder(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(right->IsBlinder(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(Order(left), 977 - 6);
}

TEST(MapBuilding, RelicTargetsOnEndCellsOnlyWhenTheStageHasNone) {
  struct Case {
    int stage;
    std::size_t targets;
  };
  // Stage 7 puts its target inside the board, stage 8 on an END cell; both have a relic mission.
  for (const Case c : {Case{7, 1 + 9}, Case{8, 1}}) {
    BoardWorld w;
    w.Build(c.stage);
    std::size_t targets = 0;
    for (GameTile* cell : w.board->Tiles()) targets += cell->IsRelicTarget() ? 1 : 0;
    EXPECT_EQ(targets, c.targets) << "stage " << c.stage;
  }
  BoardWorld w;
  w.Build(7);
  const engine::Transform* arrow = w.Cell(0, 8).transform().Find("Arrow");
  ASSERT_NE(arrow, nullptr);
  // The cell drops DOWN, so its arrow sits on the bottom edge, half of 0.8 below the centre.
  ExpectNear(arrow->LocalPosition(), {0.f, -0.4f, 0.f}, "arrow of an END cell");
}

TEST(MapBuilding, BoardWithoutAGroupIsRearrangedUntilItHasOne) {
  BoardWorld w;
  w.Build(9);  // a chequerboard of red and yellow: no two neighbours alike
  EXPECT_TRUE(w.registry->BlastHintCheck_Bool());
  int reds = 0;
  for (GameTile* cell : w.board->Tiles()) {
    GameBlock* block = cell->NormalBlock();
    ASSERT_NE(block, nullptr);
    // Rearranging moves blocks between cells, so the block's cell, the cell's list and the
    // position in the scene must all change together. This and the next check would catch one left
    // behind.
    EXPECT_EQ(block->Tile(), cell) << "every block stands on the cell that lists it";
    ExpectNear(block->transform().Position(), cell->GetPosition(), "moved to its new cell");
    reds += block->Color() == EColor::RED ? 1 : 0;
  }
  // On 81 cells a chequerboard with red in its corners has 41 red cells and 40 yellow ones. A
  // fresh random fill would hardly keep that count.
  EXPECT_EQ(reds, 41) << "the blocks are rearranged, not replaced";
}

TEST(MapBuilding, BoardWithAGroupIsNotRearranged) {
  BoardWorld w;
  w.Build(10);  // the chequerboard with (1, 0) turned red: one group of four
  for (GameTile* cell : w.board->Tiles()) {
    const CellPosition m = cell->Matrix();
    // An even x + y is RED and an odd one yellow. (1, 0) would be yellow; turned red it joins (0,
    // 0), (2, 0) and (1, 1), which makes the group of four.
    const EColor expected = m == CellPosition{1, 0} ? EColor::RED : static_cast<EColor>((m.x + m.y) % 2);
    EXPECT_EQ(cell->NormalBlock()->Color(), expected) << m.x << ", " << m.y;
  }
}

TEST(MapBuilding, BadEntriesAreSkippedWithALineNamingStageAndEntry) {
  // Declared before the world, so that it already listens when the build reports its bad entries.
  engine::LogCapture log;
  BoardWorld w;
  w.Build(5);
  EXPECT_EQ(w.board->Tiles().size(), 81u) << "the rest of the board is built";
  // The 70 entries fill rows 0 to 6 with 63 cells and then seven cells of row 7. (6, 7) is entry 7
  // x 9 + 6 = 69, the last one given, and the cells after it are padded.
  EXPECT_EQ(w.Cell(8, 8).TileKind(), ETileKind::VOID) << "beyond a short tiles array";
  EXPECT_EQ(w.Cell(8, 8).DropDirection(), EDirection::DOWN) << "a padded cell falls like a plain board";
  EXPECT_FALSE(w.board->IsAnotherDirection()) << "every cell the file names falls DOWN";
  EXPECT_EQ(w.Cell(6, 7).TileKind(), ETileKind::NORMAL);
  EXPECT_EQ(w.board->PreViewLeftTop(), (CellPosition{0, 0}));
  EXPECT_EQ(w.Cell(1, 1).ExitTile(), nullptr);
  // The big side at (1, 5) covers columns 1 and 2 of rows 5 and 6. The one at (2, 6) would share
  // cell (2, 6) with it and is refused as a whole.
  ASSERT_EQ(w.board->BigObjects().size(), 1u) << "only the big side that overlaps no other one";
  const BigObject* kept = w.board->BigObjects().front();
  EXPECT_EQ(kept->LeftTopPosition(), (CellPosition{1, 5}));
  const auto parts = w.board->SerchBigBlocks(kept);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 4u);
  for (GameBlock* part : *parts) {
    ASSERT_NE(part, nullptr) << "the earlier big side keeps every part";
    EXPECT_EQ(part->Tile()->NormalBlock(), part);
  }
  // (3, 7) would be the far corner of the refused big side, so this shows that no part of it was
  // placed before the overlap was found.
  EXPECT_NE(w.Cell(3, 7).NormalBlock()->ID(), EID::BIG_SIDE);
  EXPECT_EQ(w.Cell(4, 4).NormalBlock()->Color(), EColor::BLUE) << "a good entry after bad ones";
  EXPECT_EQ(w.Cell(6, 2).NormalBlock()->Color(), EColor::GREEN) << "of two blocks on one layer the later stays";
  // Entry numbers count from 0 and include the good entries, which lets an author find the entry
  // in the stage's list. The texts are compared in full, so a change of wording has to be made
  // here too.
  for (const char* line : {
           "Stage 5: tiles has 70 entries for 81 cells; the missing cells are left VOID",
           "Stage 5: multimapOrder names no sub-map of this board; play starts on sub-map 0",
           "Stage 5, object entry 0 (NORMAL at (12, 3)): the cell is not on the board; entry skipped",
           "Stage 5, object entry 1 (TUNNEL_ENTRANCE at (1, 1)): its other end (20, 20) is not on the board; entry "
           "skipped",
           "Stage 5, object entry 2 (BIG_SIDE at (8, 8)): its 2 x 2 footprint leaves the board; entry skipped",
           "Stage 5, object entry 3 (TABLET at (5, 5)): tablet variant 7 does not exist; entry skipped",
           "Stage 5, object entry 6 (BIG_SIDE at (2, 6)): its footprint overlaps the BIG_SIDE at (1, 5); entry skipped",
           "Stage 5, object entry 8 (NORMAL at (6, 2)): the cell already holds a NORMAL on the same layer, which this "
           "entry replaces; the earlier block leaves the board",
       }) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST(MapBuilding, AStageOfThousandsOfBadEntriesLogsTheFirstFewAndCountsTheRest) {
  engine::LogCapture log;
  BoardWorld w;
  StageMapData record = *w.data->GetBaseData();
  constexpr int kEntries = 5000;
  // The three arrays describe the same entries by index, so they are given the same length. All
  // 5000 entries name a cell beyond the last column, which makes each of them bad.
  record.object_XY.assign(kEntries, EncodeCell(12, 3));
  record.object_EtcID.assign(kEntries, static_cast<int>(EID::NORMAL));
  record.object_ColorHp.assign(kEntries, 1);
  w.data->LoadTestMapData(record);
  w.Build(77);  // no file of its own: the stage plays the working record
  EXPECT_EQ(w.board->Tiles().size(), 81u);
  // The extra line is the summary. It has to come last, because the number of problems left out is
  // known only once all entries have been read.
  ASSERT_EQ(log.Lines().size(), engine::BoundedLog::kLoggedLines + 1u);
  EXPECT_EQ(log.Lines().front(),
            "[warning] Stage 77, object entry 0 (NORMAL at (12, 3)): the cell is not on the board; entry skipped");
  EXPECT_EQ(log.Lines().back(), "[warning] Stage 77: " + std::to_string(kEntries - engine::BoundedLog::kLoggedLines) +
                                    " more problems like these were not logged one by one");
}

TEST(MapBuilding, ObstacleEntriesBeyondTheirKindsLimitsPlayWithTheNearestHitPoints) {
  engine::LogCapture log;
  BoardWorld w;
  w.Build(21);
  // A skipped entry leaves its cell free, and the fill then treats it like any other cell. The
  // same happens at (7, 5).
  EXPECT_EQ(w.Cell(7, 1).NormalBlock()->ID(), EID::NORMAL) << "the random fill takes the cell of no kind";
  // Hit points are moved to the nearest allowed value instead of dropping the entry: 0 becomes 1,
  // and 9 becomes 3, the most a BOX takes.
  EXPECT_EQ(w.Cell(7, 2).NormalBlock()->HP(), 1);
  EXPECT_EQ(w.Cell(7, 3).NormalBlock()->HP(), 3);
  EXPECT_EQ(w.Cell(7, 4).NormalBlock()->HP(), 2) << "a good entry after bad ones";
  EXPECT_EQ(w.Cell(7, 5).NormalBlock()->ID(), EID::NORMAL);
  for (const char* line : {
           "Stage 21, object entry 0 (kind 61 at (7, 1)): it names no kind a stage can place; entry skipped",
           "Stage 21, object entry 1 (BOX at (7, 2)): an obstacle has at least 1 hit point, not 0; it gets 1",
           "Stage 21, object entry 2 (BOX at (7, 3)): 9 hit points are more than this kind takes (3); it gets 3",
           "Stage 21, object entry 4 (NORMAL_COLOR at (7, 5)): it names no kind a stage can place; entry skipped",
       }) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST(MapBuilding, ValuesOutsideWhatTheyMeanAreReadAsThePlayReadsThem) {
  BoardWorld w;
  w.Build(23);
  ASSERT_EQ(w.board->Tablets().size(), 1u) << "a tablet turned 4 is placed";
  EXPECT_EQ(w.board->Tablets()[0]->transform().LocalEulerAngles().z, 0.f) << "and not turned";
  const std::vector<Rail*> rails = w.board->Rails();
  ASSERT_EQ(rails.size(), 3u);
  for (const Rail* rail : rails) EXPECT_FALSE(rail->RailProperty().property.isRemove) << "a remove digit of 2 is off";
  // Without sides the third piece cannot join a neighbour, which is why the chain below counts two
  // pieces although three are on the board.
  EXPECT_EQ(rails[2]->NextDirection(), EDirection::NONE) << "rail kind 13 has no sides";
  ASSERT_EQ(w.board->RailUnions().size(), 1u) << "the two pieces that join make the chain";
  EXPECT_EQ(w.board->RailUnions()[0].Rails().size(), 2u);
}

TEST(MapBuilding, SpawnTableWithoutAPlainBlockLeavesTheFillEmpty) {
  engine::LogCapture log;
  BoardWorld w;
  w.Build(6);  // the spawn table holds only BOX
  EXPECT_EQ(w.board->Tiles().size(), 81u);
  // The cells themselves are still built; a missing plain block in the table leaves them empty and
  // logs a line, and the build goes on.
  for (GameTile* cell : w.board->Tiles()) EXPECT_TRUE(cell->Blocks().empty());
  EXPECT_TRUE(log.Contains("Stage 6: the spawn table has no NORMAL entry that can be drawn"));
}

TEST(MapBuilding, ClearEmptiesTheBoardForTheNextBuild) {
  BoardWorld w;
  w.Build(4);  // a board with ladders falling UP and RIGHT
  ASSERT_TRUE(w.board->IsAnotherDirection());
  w.registry->Clear();
  w.board->Clear();
  // One step lets the cells that Clear removed leave the scene before they are searched for below.
  w.world.Step(1.f / 60.f);
  EXPECT_TRUE(w.board->Tiles().empty());
  EXPECT_TRUE(w.board->StartTiles().empty());
  EXPECT_TRUE(w.board->EndTiles().empty());
  EXPECT_TRUE(w.board->EndToStartTiles().empty());
  EXPECT_TRUE(w.board->BigObjects().empty());
  EXPECT_EQ(w.world.FindObjectsOfType<GameTile>(true).size(), 0u) << "no cell remains in the scene";
  EXPECT_FALSE(w.board->IsAnotherDirection()) << "the next board starts without a sideways fall";
  EXPECT_EQ(w.board->GetDropRelicCount(), 0);
  // Building again in the same world shows that nothing of stage 4 is left over: neither extra
  // cells nor the mark for a sideways fall.
  w.Build(1);
  EXPECT_EQ(w.board->Tiles().size(), 81u);
  EXPECT_FALSE(w.board->IsAnotherDirection());
}

TEST(MapBuilding, LanesRunFromEndCellsUpToTheirStartCells) {
  BoardWorld w;
  w.Build(10);  // nine straight columns from the top row down to the bottom row
  // Lanes are listed against the fall: index 0 is the END cell at the bottom and the last index is
  // the START cell at the top.
  const auto lanes = w.board->EndToStartTiles();
  ASSERT_EQ(lanes.size(), 9u);
  for (const auto& lane : lanes) {
    ASSERT_EQ(lane.size(), 9u);
    EXPECT_EQ(lane.front()->TileKind(), ETileKind::END);
    EXPECT_EQ(lane.back()->TileKind(), ETileKind::START);
  }
  // Next means the way blocks fall and previous the way they come from. An END cell has nothing
  // after it, so the last lookup gives null.
  EXPECT_EQ(w.board->GetNextTileOrNull(&w.Cell(2, 3)), &w.Cell(2, 4));
  EXPECT_EQ(w.board->GetPreviousTileOrNull(&w.Cell(2, 3)), &w.Cell(2, 2));
  EXPECT_EQ(w.board->GetNextTileOrNull(&w.Cell(2, 8)), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GameStages, EveryStageFileBuildsItsWholeBoardWithATappableGroup) {
  // The root has to be set before the folder is listed, because that happens before the first
  // BoardWorld of this test exists.
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  std::vector<int> stages;
  for (const std::string& path : engine::Resources::List("MapData")) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // Takes names of exactly four digits and passes over other files in the folder. stoi then
    // drops leading zeros, so a name such as 0012 becomes stage 12.
    if (name.size() == 4 && std::all_of(name.begin(), name.end(), ::isdigit)) stages.push_back(std::stoi(name));
  }
  if (stages.empty()) GTEST_SKIP() << "no stage files in assets/MapData yet";
  for (int number : stages) {
    // A new world for each stage, so that one stage's board or log lines cannot affect the next.
    testing::BoardWorld w({}, LUMORA_SOURCE_DIR "/assets");
    {
      // The braces end this capture before the next one starts, so lines about pictures that
      // cannot be found are not counted as faults of the stage.
      engine::LogCapture atlasless;  // no atlas is loaded here, so no picture resolves
      ASSERT_TRUE(w.tablets->LoadTables("settings/tablet_container"));
    }
    engine::LogCapture log;
    w.Build(number);
    const auto record = w.data->GetMapDataOrNULL(number);
    EXPECT_EQ(w.board->Tiles().size(), static_cast<std::size_t>(record->Width() * record->Height())) << number;
    EXPECT_TRUE(w.registry->BlastHintCheck_Bool()) << "stage " << number;
    // Any line logged during the build fails the test. ADD_FAILURE does not stop it, so one run
    // lists the problems of all the stages it reaches.
    for (const std::string& line : log.Lines()) ADD_FAILURE() << "stage " << number << ": " << line;
  }
}

}  // namespace
}  // namespace game
