// Combinations: which pairs and groups of specials make which combination, where it goes off,
// what is left of the group, and the gift blocks that broken boxes leave behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/block_manager_test_access.h"
#include "blocks/e_item.h"
#include "blocks/game_block.h"
#include "board/board_world.h"
#include "foundation/play_state.h"

namespace game {
namespace {

using testing::BoardWorld;

// One step of 1/60 s, so the loops of 60, 120 and 300 steps below play at most 1, 2 and 5 seconds.
constexpr float kFrame = 1.f / 60.f;

TEST(CombinePairs, TheSumOfTwoSpecialsNamesTheirCombination) {
  BoardWorld w;
  w.Build(10);
  // A pair is looked up by one integer, the sum of its two EItem values, so the order of the two
  // does not matter: horizontal plus vertical is the same key as vertical plus horizontal. Two
  // pairs whose sums are equal share one result, which a change to the values of EItem has to
  // respect.
  const auto v = [](EItem i) { return static_cast<int>(i); };
  using I = EItem;
  struct Case {
    int key;
    ECombine combine;
  };
  const Case cases[] = {
      {v(I::HORIZONTAL_BOMB) * 2, ECombine::CROSS},
      {v(I::VERTICAL_BOMB) * 2, ECombine::CROSS},
      {v(I::HORIZONTAL_BOMB) + v(I::VERTICAL_BOMB), ECombine::CROSS},
      {v(I::HORIZONTAL_BOMB) + v(I::X_BOMB), ECombine::ASTERISK},
      {v(I::VERTICAL_BOMB) + v(I::X_BOMB), ECombine::ASTERISK},
      {v(I::X_BOMB) * 2, ECombine::X_X},
      {v(I::HORIZONTAL_BOMB) + v(I::RHOMBUS_BOMB), ECombine::BIG_CROSS},
      {v(I::VERTICAL_BOMB) + v(I::RHOMBUS_BOMB), ECombine::BIG_CROSS},
      {v(I::X_BOMB) + v(I::RHOMBUS_BOMB), ECombine::BIG_X},
      {v(I::RHOMBUS_BOMB) * 2, ECombine::BIG_RHOMBUS},
      {v(I::COLOR_BOMB) + v(I::NONE), ECombine::RAINBOW_NORMAL},
      {v(I::COLOR_BOMB) + v(I::VERTICAL_BOMB), ECombine::RAINBOW_DIRECTION},
      {v(I::COLOR_BOMB) + v(I::HORIZONTAL_BOMB), ECombine::RAINBOW_DIRECTION},
      {v(I::COLOR_BOMB) + v(I::X_BOMB), ECombine::RAINBOW_X},
      {v(I::COLOR_BOMB) + v(I::RHOMBUS_BOMB), ECombine::RAINBOW_RHOMBUS},
      {v(I::COLOR_BOMB) * 2, ECombine::RAINBOW_RAINBOW},
      {v(I::FISH) + v(I::HORIZONTAL_BOMB), ECombine::NONE},  // a fish has no row
      {v(I::FISH) * 2, ECombine::NONE},
  };
  for (const Case& c : cases) {
    // A key without a row reads as NONE here, so the two fish cases hold whether the table leaves
    // them out or lists them as NONE.
    EXPECT_EQ(BlockManagerTestAccess::PairCombine(*w.registry, c.key), c.combine) << c.key;
  }
}

// Stage 10 (red and yellow) with a row of specials from (1, 4) on, yellow but the tapped first one.
class TappedGroup {
 public:
  // Plays the whole tap inside the constructor, so a test starts with the combination already set
  // off. Letter i is put at (1 + i, 4): "bhh" makes a rhombus at (1, 4) and rockets at (2, 4) and
  // (3, 4). A letter other than h, v or b makes a colour bomb.
  explicit TappedGroup(const std::string& specials, EColor tappedColour = EColor::RED) {
    w.Build(10);
    for (std::size_t i = 0; i < specials.size(); ++i) {
      const EID id = specials[i] == 'h'   ? EID::HORIZONTAL
                     : specials[i] == 'v' ? EID::VERTICAL
                     : specials[i] == 'b' ? EID::RHOMBUS
                                          : EID::COLOR_BOMB;
      GameBlock* b = w.Cell(1 + static_cast<int>(i), 4).NormalBlock();
      b->Setting(i == 0 ? tappedColour : EColor::YELLOW, id, 1, 0);
      members.emplace_back(b);
    }
    // The search comes after the blocks are set, so that the groups it gathers hold the specials
    // and not the plain blocks Build made.
    w.registry->BlastHintCheck();
    w.registry->BlastTouchBlock(members.front().Get());
    // The combination goes off once the merge flights have landed.
    for (int i = 0; i < 60 && !w.registry->SetcombineMoveCount(); ++i) w.world.Step(kFrame);
    w.registry->ActiveCombine();
  }
  GameTile& Tapped() const { return w.Cell(1, 4); }
  BoardWorld w;
  // Handles and not pointers: a merged block goes back to the pool, and its handle then tests
  // false where a pointer would still look set. Being declared after w, they are destroyed before
  // the world.
  std::vector<engine::Handle<GameBlock>> members;
};

TEST(CombineGroups, TheGroupsSpecialsChooseTheCombination) {
  struct Case {
    const char* specials;  // the tapped one first
    ECombine combine;
  };
  // The strongest pair inside the group decides, not the number of members or the tapped special
  // alone. "cch" holds both rainbow with rocket and rainbow with rainbow, and the second wins;
  // "bbh" is a big rhombus although a rocket is linked, while "bhh", with one rhombus, falls to
  // the big cross.
  const Case cases[] = {
      {"hhh", ECombine::CROSS},
      {"hv", ECombine::CROSS},
      {"bbh", ECombine::BIG_RHOMBUS},
      {"bhh", ECombine::BIG_CROSS},
      {"hb", ECombine::BIG_CROSS},
      {"c", ECombine::RAINBOW_NORMAL},
      {"hc", ECombine::RAINBOW_DIRECTION},
      {"cb", ECombine::RAINBOW_RHOMBUS},
      {"cch", ECombine::RAINBOW_RAINBOW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.specials);
    TappedGroup g(c.specials);
    EXPECT_EQ(BlockManagerTestAccess::LastCombine(*g.w.registry), c.combine);
  }
}

TEST(CombineGroups, ASpecialsCombinationGoesOffOnTheTappedCellAndTheGroupIsGone) {
  TappedGroup g("bhh");
  ASSERT_TRUE(g.Tapped().IsBombing());
  for (const auto& m : g.members) EXPECT_FALSE(m) << "every member is back in the pool";
  // The damage marks are read only after the waves have run out, since they spread over several
  // frames.
  for (int i = 0; i < 300 && g.w.board->IsBombing(); ++i) g.w.world.Step(kFrame);
  // BIG_CROSS: three full rows and three full columns around the tapped cell.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const bool hit = (x >= 0 && x <= 2) || (y >= 3 && y <= 5);
      // The group left these cells empty before the waves came, so they carry no damage mark
      // although row 4 crosses them. (3, 4) is therefore expected unmarked, while (3, 3) beside it
      // is struck by its row.
      const bool emptied = y == 4 && x >= 1 && x <= 3;  // the group's own cells
      EXPECT_EQ(g.w.Cell(x, y).IsDamagedThisTurn(), hit && !emptied) << x << "," << y;
    }
  }
}

TEST(CombineGroups, ARocketLinkedToARainbowKeepsTheRocketForTheRainbowOfItsColour) {
  TappedGroup g("hc", EColor::NONE);  // a rocket is colourless; the rainbow is yellow
  // Read through the handle after the tap: it is still set only because this rocket, unlike the
  // members of a plain merge, stays on the board.
  GameBlock* rocket = g.members[0].Get();
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(g.Tapped().NormalBlock(), rocket);
  EXPECT_TRUE(rocket->IsRainbowActive()) << "the rocket's cell becomes the rainbow";
  EXPECT_FALSE(g.members[1]) << "the rainbow left the board";
  EXPECT_FALSE(g.Tapped().IsBombing()) << "a rainbow with a special registers no waves";
  // Every yellow block of the window is struck and turns into a rocket.
  // A line every 0.01 s: one a frame.
  for (int i = 0; i < 60; ++i) g.w.world.Step(kFrame);
  int rockets = 0;
  for (GameTile* cell : g.w.board->Tiles()) {
    const GameBlock* b = cell->NormalBlock();
    // A struck block may become a rocket of either direction, so both count. The tapped rocket is
    // left out, as it was there before.
    if (b && b != rocket && (b->ID() == EID::HORIZONTAL || b->ID() == EID::VERTICAL)) ++rockets;
    if (b && b != rocket) {
      EXPECT_NE(b->Color(), EColor::YELLOW);
    }
  }
  // Without this count the colour check above would also pass if the yellow blocks had merely
  // vanished.
  EXPECT_GT(rockets, 0);
}

TEST(CombineGroups, TwoRainbowsFloodTheWindowFromTheTappedCell) {
  TappedGroup g("cch");
  GameBlock* tapped = g.members[0].Get();
  ASSERT_NE(tapped, nullptr) << "the tapped block stays, plain, while the flood runs";
  EXPECT_EQ(tapped->ID(), EID::NORMAL);
  EXPECT_EQ(tapped->Color(), EColor::NONE);
  EXPECT_FALSE(g.members[1]);
  EXPECT_FALSE(g.members[2]);
  ASSERT_TRUE(g.Tapped().IsBombing());
  EXPECT_EQ(PlayState::Of(g.w.world).AnimCount, 0) << "no effects manager here, so nothing is counted";
  for (int i = 0; i < 300 && g.w.board->IsBombing(); ++i) g.w.world.Step(kFrame);
  EXPECT_FALSE(g.members[0]) << "the flood's routine took it away";
  // The window has 81 cells; (1, 4), (2, 4) and (3, 4) held the group, which leaves 78 to be
  // struck.
  int hit = 0;
  for (GameTile* cell : g.w.board->Tiles()) hit += cell->IsDamagedThisTurn() ? 1 : 0;
  EXPECT_EQ(hit, 78) << "every window cell but the tapped one and the two the other rainbow and the rocket left";
}

TEST(CombineGroups, ColourlessMembersLeaveTheRainbowTheWindowsMostFrequentColour) {
  TappedGroup g("ch", EColor::NONE);  // a colourless rainbow and a colourless rocket
  GameBlock* rainbow = g.members[0].Get();
  ASSERT_NE(rainbow, nullptr);
  // Asked before the world steps on: once the rainbow has run, its colour is gone from the window
  // and another one would be the most frequent.
  const EColor most = g.w.registry->GetMostColor();
  for (int i = 0; i < 120; ++i) g.w.world.Step(kFrame);
  for (GameTile* cell : g.w.board->Tiles()) {
    if (const GameBlock* b = cell->NormalBlock()) {
      EXPECT_NE(b->Color(), most);
    }
  }
}

TEST(GiftBlocks, OneGiftPerCellAppearsAtTheNextVisit) {
  BoardWorld w;
  w.Build(10);
  GameTile& cell = w.Cell(2, 2);
  GameBlock* plain = cell.NormalBlock();
  // The cell has to be empty for the gift, so the block is first taken off it and then sent back
  // to the pool.
  cell.RemoveBlock(plain);
  plain->Clear();
  // The 3 and 7 are hit points and extra value, chosen to differ from the 1 and 0 the gift is
  // expected to have.
  w.registry->AddOpenBox(&cell, BlockInfo(static_cast<int>(EID::RHOMBUS), static_cast<int>(EColor::NONE), 3, 7));
  // Another kind on the same cell, so the gift's ID tells which of the two records was used.
  w.registry->AddOpenBox(&cell, BlockInfo(static_cast<int>(EID::NORMAL), static_cast<int>(EColor::RED), 1, 0));
  // Adding a box only records it; the block itself is made by this call.
  w.registry->CreateGiftBlock();
  GameBlock* gift = cell.NormalBlock();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->ID(), EID::RHOMBUS) << "the second box on the cell added nothing";
  EXPECT_EQ(gift->HP(), 1) << "the record's hit points and extra value are not used";
  EXPECT_EQ(gift->ETC(), 0);
  EXPECT_EQ(gift->Renderer()->sprite, nullptr) << "a bomb shows itself on its overlay";
  w.registry->CreateGiftBlock();
  EXPECT_EQ(cell.NormalBlock(), gift) << "the list was emptied";
}

}  // namespace
}  // namespace game
