/*
 * Checks the registry that makes, lists, groups and takes back the blocks of a board. Blocks come
 * from the factory by kind, are listed in the order they were made, and return to the pool through
 * Clear, which may hand the same object out again. On that list the group search marks blocks,
 * gathers groups and shows previews, and several tests compare its shortcuts, such as a repeated
 * search, a skipped preview or a skipped clear of flags, with the full work. Many case tables run
 * on one shared world, so their rows depend on their order.
 */
#include "blocks/block_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "blocks/block_manager_test_access.h"
#include "blocks/game_block.h"
#include "blocks/obstacles/bomb_timer.h"
#include "blocks/obstacles/gear_core.h"
#include "blocks/obstacles/iron_block_blind_block.h"
#include "board/board_world.h"

namespace game {

namespace {

using testing::BoardWorld;

TEST(BlockRegistry, FactoryPicksTheTemplateOfTheKind) {
  BoardWorld w;
  w.Build(10);
  struct Case {
    EID id;
    const char* templateName;
    // Whether a block taken after the first one was cleared is the same object again.
    bool reused;
  };
  const Case cases[] = {
      {EID::NORMAL, "NormalBlock", true},  // no rule record
      {EID::HORIZONTAL, "NormalBlock", true},
      {EID::BOX, "ObstacleBlock", false},  // a record but no template of its own: always new
      {EID::OAK, "Dice", true},
      {EID::GEAR_CORE, "GearCore", true},
      {EID::IRONBLOCKBLIND, "IronBlockBlind", true},
  };
  for (const Case& c : cases) {
    GameBlock* first = w.registry->GetGameBlockOrNull(c.id);
    ASSERT_NE(first, nullptr) << c.templateName;
    EXPECT_EQ(first->gameObject().Name(), c.templateName);
    // Kept before Clear, so that the second take can be compared with the object and not with a
    // block that may have gone.
    engine::GameObject* object = &first->gameObject();
    first->Clear();
    GameBlock* second = w.registry->GetGameBlockOrNull(c.id);
    EXPECT_EQ(&second->gameObject() == object, c.reused) << c.templateName;
  }
  // The template's name alone does not prove the class, so the two kinds with a block class of
  // their own are also tested by type.
  EXPECT_NE(dynamic_cast<GearCore*>(w.registry->GetGameBlockOrNull(EID::GEAR_CORE)), nullptr);
  EXPECT_NE(dynamic_cast<IronBlockBlindBlock*>(w.registry->GetGameBlockOrNull(EID::IRONBLOCKBLIND)), nullptr);
}

TEST(BlockRegistry, TimeBombsCarryATurnLabelWhenThePoolHasOne) {
  struct Case {
    std::vector<std::string> without;
    bool labelled;
  };
  for (const Case& c : {Case{{}, true}, Case{{"TimeBombText"}, false}}) {
    BoardWorld w(c.without);
    w.Build(10);
    GameBlock* bomb = w.registry->GetGameBlockOrNull(EID::TIMEBOMB_ICE);
    ASSERT_NE(bomb, nullptr);
    // The last argument is the extra value, which for a time bomb is the turns left; the label has
    // to show the same 9.
    bomb->Setting(EColor::RED, EID::TIMEBOMB_ICE, 1, 9);
    auto* label = bomb->gameObject().GetComponentInChildren<BombTimer>(true);
    EXPECT_EQ(label != nullptr, c.labelled);
    if (label) {
      EXPECT_EQ(label->Turn, 9);
    }
    // Holds with and without a label: the block itself keeps the turns, and the label only shows
    // them.
    EXPECT_EQ(bomb->ETC(), 9);
  }
}

TEST(BlockRegistry, KindQuestions) {
  BoardWorld w;
  w.Build(10);
  struct Kind {
    EID id;
    EBlockKind kind;
    bool jamHater;
  };
  // The two answers are independent. A climbing relic is an obstacle that is no jam hater, while a
  // gift box is a jam hater of kind NONE, so neither can be worked out from the other.
  const Kind kinds[] = {
      {EID::NORMAL, EBlockKind::NORMAL, false},    {EID::FISH, EBlockKind::BOMB, false},
      {EID::RHOMBUS, EBlockKind::BOMB, false},     {EID::CLIMBRELIC, EBlockKind::OBSTACLE, false},
      {EID::BOX, EBlockKind::OBSTACLE, true},      {EID::CLAM, EBlockKind::OBSTACLE, true},
      {EID::GIFTBOX, EBlockKind::NONE, true},      {EID::CHAMELEON, EBlockKind::NONE, true},
      {EID::GOLD, EBlockKind::NONE, false},        {EID::TABLET, EBlockKind::NONE, false},
      {EID::DROP_RELIC1, EBlockKind::NONE, false}, {EID::JAM, EBlockKind::NONE, false},
  };
  for (const Kind& k : kinds) {
    EXPECT_EQ(w.registry->GetBlockKind(k.id), k.kind) << static_cast<int>(k.id);
    EXPECT_EQ(BlockManager::IsJamHater(k.id), k.jamHater) << static_cast<int>(k.id);
  }
  struct Big {
    EID id;
    CellPosition size;
    bool isBig;
    const char* templateName;
  };
  // A kind can have a big object without counting as big: the tablet has a template but no fixed
  // size, while the box has neither.
  const Big bigs[] = {
      {EID::BIG_SIDE, {2, 2}, true, "BigSideObj"},
      {EID::BIG_SIDE_COLOR, {2, 2}, true, "BigSideColorObj"},
      {EID::BIG_SIDE_DIRECTION, {2, 2}, true, "BigSideDirectionObj"},
      {EID::BIG_RELIC, {2, 2}, true, "BigRelicObj"},
      {EID::GEAR, {3, 3}, true, "Gear"},
      {EID::TABLET, {0, 0}, false, "Tablet22"},  // sized by its variant instead
      {EID::BOX, {0, 0}, false, nullptr},
  };
  for (const Big& b : bigs) {
    EXPECT_EQ(w.registry->GetBigObjSize(b.id), b.size) << static_cast<int>(b.id);
    EXPECT_EQ(w.registry->IsBigBlock(b.id), b.isBig) << static_cast<int>(b.id);
    engine::GameObject* obj = w.registry->GetBigObject(b.id);
    // A missing object and a missing name both become the empty string, so the box's row compares
    // without reading a null pointer.
    EXPECT_EQ(obj ? obj->Name() : std::string(), b.templateName ? b.templateName : "");
  }
}

TEST(BlockRegistry, ClearSendsEveryBlockBackAndANewPlayStartsClean) {
  BoardWorld w;
  w.Build(10);
  ASSERT_EQ(w.registry->Blocks().size(), 81u);
  // Every value that the checks below read after Init is first set to something else where this
  // helper can: two flights awaited, a tapped block, one popped block and three flags on. A reset
  // that forgets one of them then fails here instead of passing by chance.
  BlockManagerTestAccess::InterruptMidRainbow(*w.registry, w.Cell(0, 0).NormalBlock());
  w.registry->Clear();
  EXPECT_TRUE(w.registry->Blocks().empty());
  // All 81 blocks of this stage are plain, so the pool of one template receives the whole window.
  EXPECT_EQ(w.pool->PooledCount("NormalBlock"), 81);
  w.registry->Init();
  EXPECT_EQ(w.registry->CombineMoveCount(), 0) << "no merge flight is waited for";
  EXPECT_FALSE(w.registry->IsRainbowCoroutine()) << "no rainbow sequence is running";
  EXPECT_FALSE(w.registry->RainbowsNextPop());
  EXPECT_FALSE(w.registry->IsSwapAble) << "taps open only when the play waits for one";
  EXPECT_EQ(w.registry->TouchBlock(), nullptr);
  EXPECT_EQ(BlockManagerTestAccess::PopBlockCount(*w.registry), 0u);
  EXPECT_TRUE(w.registry->IsEndObstacleActive);
}

// Taking blocks out leaves holes that the list later closes up: the live blocks stay in the
// order they were made, each knows whether it is listed, and a block taken out after the
// list closed up is still found in its new place.
TEST(BlockRegistry, TakingBlocksOutKeepsTheOthersInOrderThroughTheListClosingUp) {
  BoardWorld w;
  w.Build(10);
  // A copy of the list that each step changes in the plainest way; the registry, with its holes
  // and closing up, has to stay equal to it.
  std::vector<GameBlock*> model = w.registry->Blocks();
  ASSERT_EQ(model.size(), 81u);
  std::vector<GameBlock*> gone;
  // Takes an index into the model as it stands now, so what a step removes depends on the steps
  // before it.
  auto takeOut = [&](std::size_t i) {
    GameBlock* b = model[i];
    model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
    b->Clear();
    gone.push_back(b);
  };
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"the first", [&] { takeOut(0); }},
      {"the last", [&] { takeOut(model.size() - 1); }},
      {"one in the middle", [&] { takeOut(model.size() / 2); }},
      {"a new block", [&] { model.push_back(w.registry->GetGameBlockOrNull(EID::NORMAL)); }},
      {"every third, past a quarter of the list",
       [&] {
         // Goes from the back, so that an erase does not shift the indices still to come. The list
         // holds 79 blocks here (81, less three, plus one), and 27 of them go, more than the
         // quarter of about 20.
         for (std::size_t i = model.size(); i-- > 0;) {
           if (i % 3 == 0) takeOut(i);
         }
       }},
      {"the new block, after the close-up", [&] { takeOut(model.size() - 1); }},
      {"two new blocks",
       [&] {
         for (int i = 0; i < 2; ++i) model.push_back(w.registry->GetGameBlockOrNull(EID::NORMAL));
       }},
      {"every block but two",
       [&] {
         while (model.size() > 2) takeOut(1);
       }},
  };
  for (const Step& step : steps) {
    step.run();
    EXPECT_EQ(w.registry->Blocks(), model) << step.what;
    for (GameBlock* b : model) EXPECT_TRUE(b->IsRegistered()) << step.what;
    // Blocks cleared in earlier steps are looked at again after each later one, so a close-up that
    // wrongly relists an old block shows up.
    for (GameBlock* b : gone) {
      // The pool hands taken-out blocks out again as new ones.
      if (std::find(model.begin(), model.end(), b) == model.end()) {
        EXPECT_FALSE(b->IsRegistered()) << step.what;
      }
    }
  }
}

// Blue and green alternate around a red run of `length` cells on row 4 from the left.
void PaintRedRun(BoardWorld& w, int length) {
  // Needs a full board, since each cell's block is used without a test for an empty cell.
  for (GameTile* cell : w.board->Tiles()) {
    const CellPosition m = cell->Matrix();
    // Side neighbours differ by one in x + y and so always in colour, which leaves the red run as
    // the only group. A length of 0 gives the bare chequerboard.
    EColor c = (m.x + m.y) % 2 ? EColor::GREEN : EColor::BLUE;
    if (m.y == 4 && m.x < length) c = EColor::RED;
    cell->NormalBlock()->Setting(c, EID::NORMAL, 1, 0);
  }
}

// Stage 10: a chequerboard of red and yellow with (1, 0) turned red, so that its only group is
// the four red cells (0, 0), (1, 0), (2, 0) and (1, 1).
class Groups : public ::testing::Test {
 protected:
  void SetUp() override { w.Build(10); }
  void RedRun(int length) { PaintRedRun(w, length); }
  BoardWorld w;
};

TEST_F(Groups, TheHintIsTheFirstRegisteredBlockOfTheFirstGroup) {
  GameBlock* hint = w.registry->BlastHintCheck();
  ASSERT_EQ(w.registry->PopList().size(), 1u);
  EXPECT_EQ(w.registry->PopList()[0].size(), 4u);
  EXPECT_EQ(hint, w.Cell(0, 0).NormalBlock());
}

TEST_F(Groups, GroupSizeGivesItsMembersThePreviewOfTheirSpecial) {
  struct Case {
    int size;
    EID key;
  };
  // Both ends of each range are tried: 2 and 4 stay plain, 5 and 6 promise a rocket, 7 and 8 a
  // rhombus, and 9, the full width of the row, a colour bomb.
  for (const Case c :
       {Case{2, EID::NORMAL}, Case{4, EID::NORMAL}, Case{5, EID::NORMAL_ROCKET}, Case{6, EID::NORMAL_ROCKET},
        Case{7, EID::NORMAL_RHOMBUS}, Case{8, EID::NORMAL_RHOMBUS}, Case{9, EID::NORMAL_COLOR}}) {
    RedRun(c.size);
    w.registry->BlastHintCheck();
    const GameBlock* member = w.Cell(0, 4).NormalBlock();
    EXPECT_EQ(member->Renderer()->sprite->name, testing::SpriteName(c.key, EColor::RED, 1)) << c.size;
  }
}

// The size previews are only seen: a world that never draws gathers, marks and repeats the groups
// a world that draws gathers, and its searches leave every block's sprite as it was.
TEST(GroupPreviews, AWorldThatNeverDrawsGathersTheSameGroupsAndLeavesTheSprites) {
  // Keeps cells and not block pointers, because the two worlds have different block objects and
  // only places can be compared between them.
  struct Seen {
    std::vector<std::vector<CellPosition>> groups;
    std::vector<CellPosition> marked;
    CellPosition hint{-1, -1};
    bool repeated = false;
    bool operator==(const Seen&) const = default;
  };
  auto spriteNames = [](const BlockManager& registry) {
    std::vector<std::string> names;
    for (const GameBlock* b : registry.Blocks()) names.push_back(b->Renderer()->sprite->name);
    return names;
  };
  std::vector<Seen> seen[2];
  for (const bool draws : {true, false}) {
    SCOPED_TRACE(draws);
    BoardWorld w;
    w.Build(10);
    w.world.SetDraws(draws);
    // Each run searched twice: the second search repeats the first.
    for (const int length : {2, 5, 7, 9, 5}) {
      PaintRedRun(w, length);
      for (int search = 0; search < 2; ++search) {
        // Taken after the repaint, so that a changed name can only come from the search itself.
        const auto before = spriteNames(*w.registry);
        Seen s;
        if (const GameBlock* hint = w.registry->BlastHintCheck()) s.hint = hint->Tile()->Matrix();
        s.repeated = BlockManagerTestAccess::LastSearchRepeated(*w.registry);
        for (const auto& group : w.registry->PopList()) {
          auto& cells = s.groups.emplace_back();
          for (const GameBlock* b : group) cells.push_back(b->Tile()->Matrix());
        }
        for (const GameBlock* b : w.registry->Blocks()) {
          if (b->IsMatchMark) s.marked.push_back(b->Tile()->Matrix());
        }
        const std::string& member = w.Cell(0, 4).NormalBlock()->Renderer()->sprite->name;
        if (!draws) {
          EXPECT_EQ(spriteNames(*w.registry), before);
        } else if (length >= 5) {
          // A run of 2 promises no special, so it is left out of this check.
          EXPECT_NE(member, testing::SpriteName(EID::NORMAL, EColor::RED, 1)) << length << " reds show their special";
        }
        seen[draws ? 0 : 1].push_back(std::move(s));
      }
    }
  }
  // The repeated flag is part of Seen, so both worlds must also take the shortcut at the same
  // searches.
  EXPECT_EQ(seen[0], seen[1]);
  // Each length adds two entries: index 1 is the second search of the run of 2, which found
  // nothing changed, and index 2 is the first search after the repaint to 5.
  EXPECT_TRUE(seen[0][1].repeated);
  EXPECT_FALSE(seen[0][2].repeated);
}

// The group search shows a preview only where it changed: after each change below the block
// must look exactly as a full ApplySprite of that preview leaves it.
TEST_F(Groups, APreviewShownAgainLooksAsAFullApplyLeavesIt) {
  GameBlock* b = w.Cell(3, 3).NormalBlock();
  engine::SpriteRenderer* r = b->Renderer();
  struct Look {
    // Compared by address only and not read through, so the look need not keep the sprite alive.
    const engine::Sprite* sprite;
    int order;
    engine::SpriteMaskInteraction mask;
    bool operator==(const Look&) const = default;
  };
  auto look = [&] { return Look{r->sprite.get(), r->sortingOrder, r->maskInteraction}; };
  struct Case {
    const char* change;
    int level;
    std::function<void()> run;
  };
  // Each row starts from what the row before it left. That is how "the same group again" meets an
  // unchanged preview, and how the later rows alter the renderer or the block behind the back of a
  // preview already shown.
  const Case cases[] = {
      {"nothing", 0, [] {}},
      {"a bigger group", 2, [] {}},
      {"the same group again", 2, [] {}},
      {"another colour", 2, [&] { b->Setting(EColor::BLUE, EID::NORMAL, 1, 0); }},
      {"two hit points", 2, [&] { b->SetHP(2); }},
      {"back to one hit point", 0, [&] { b->SetHP(1); }},
      {"a rocket", 0, [&] { b->Setting(EColor::NONE, EID::HORIZONTAL, 1, 0); }},
      {"plain again", 0, [&] { b->Setting(EColor::RED, EID::NORMAL, 1, 0); }},
      {"lit", 0, [&] { b->SetHighlight(true); }},
      {"another sprite drawn over it", 0, [&] { r->sprite = nullptr; }},
      {"another order", 0, [&] { r->sortingOrder = 5; }},
      {"another row", 0, [&] { b->SetTile(&w.Cell(3, 7)); }},
      {"a new play", 1, [&] { w.registry->Init(); }},
  };
  for (const Case& c : cases) {
    c.run();
    // The look is taken between the two calls: first what the preview left, then what the full
    // apply makes of the same block at the same level.
    b->ApplyPreview(c.level);
    const Look shown = look();
    b->ApplySprite(c.level);
    EXPECT_EQ(shown, look()) << c.change;
  }
}

// The clear of the pop flags skips its walk while it knows every flag is off: after each way
// the game sets one, the next clear must leave none on.
TEST_F(Groups, TheClearOfThePopFlagsLeavesNoneOnAfterAnythingSetOne) {
  // Five reds in a row give the group search and the line test something to mark.
  RedRun(5);
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"the group search", [&] { w.registry->BlastHintCheck(); }},
      {"the line test", [&] { w.registry->PopCheck(true); }},
      {"a line match", [&] { w.Cell(0, 4).NormalBlock()->MarkMatch(EDirection::RIGHT, 3, EColor::RED); }},
      {"a pooled block that comes back protected",
       [&] {
         GameBlock* b = w.registry->GetGameBlockOrNull(EID::NORMAL);
         // The flag is raised just before the block goes back to the pool, so it could return to
         // the list on a block that no call has marked since.
         b->isInvicibility = true;
         b->Clear();
         EXPECT_EQ(w.registry->GetGameBlockOrNull(EID::NORMAL), b) << "the pool hands the same block out";
       }},
      {"the end of a pop after the group search",
       [&] {
         w.registry->BlastHintCheck();
         w.registry->EndPopFlags();
       }},
      {"the group search after the end of a pop", [&] { w.registry->BlastHintCheck(); }},
  };
  for (const Case& c : cases) {
    c.run();
    // Each row begins with all flags known to be off, after the clear of the row before. A way of
    // setting a flag that does not report it would let this call skip its walk and leave the flag
    // on.
    w.registry->ClearPopCondition();
    for (const GameBlock* b : w.registry->Blocks()) {
      EXPECT_FALSE(b->IsMatchMark || b->IsPopConditionClear || b->isInvicibility) << c.what;
    }
  }
}

TEST_F(Groups, LinkedSpecialsGroupWhateverTheirColoursAndPlainBlocksStayOut) {
  // No red run: the chequerboard has no plain groups, so the groups found can only come from the
  // specials set below.
  RedRun(0);
  w.Cell(4, 6).NormalBlock()->Setting(EColor::NONE, EID::HORIZONTAL, 1, 0);
  w.Cell(5, 6).NormalBlock()->Setting(EColor::NONE, EID::RHOMBUS, 1, 0);
  // Touches neither of the other two, so it has to form its own group.
  w.Cell(7, 7).NormalBlock()->Setting(EColor::NONE, EID::VERTICAL, 1, 0);
  w.registry->BlastHintCheck();
  const auto groups = w.registry->PopList();
  ASSERT_EQ(groups.size(), 2u) << "the pair, and the lone rocket as a group of one";
  EXPECT_EQ(groups[0], (std::vector<GameBlock*>{w.Cell(4, 6).NormalBlock(), w.Cell(5, 6).NormalBlock()}));
  EXPECT_EQ(groups[1], (std::vector<GameBlock*>{w.Cell(7, 7).NormalBlock()}));
}

TEST_F(Groups, LineOfThreeTest) {
  struct Case {
    int run;
    bool line;
  };
  for (const Case c : {Case{2, false}, Case{3, true}}) {
    RedRun(c.run);
    // Takes away the marks of the run before, so that the answer for three reds does not rest on
    // those left by two.
    w.registry->ClearPopCondition();
    EXPECT_EQ(w.registry->PopCheck(true), c.line) << c.run;
  }
}

}  // namespace
}  // namespace game
