/*
 * Checks how obstacles answer the pops of a blast: which rule flag lets which pop through, what a
 * hit does to hit points, sprite, score, mission and sound, and when the block leaves its cell.
 * Most tests set the rules of a single box and pop it by hand. A block takes no second hit from
 * the same explosion, so EndBlast has to run between pops that should count separately. Later
 * tests cover gift boxes, hit sounds and the labels of time bombs.
 */
#include "blocks/obstacles/obstacle_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "blocks/obstacles/bomb_timer.h"
#include "blocks/obstacles/hit_sound.h"
#include "blocks/obstacles/obstacle_world.h"
#include "engine/platform/random.h"

namespace game {
namespace {

using testing::ObstacleWorld;
using testing::SpriteName;

// The pops of the block protocol as the board hands them to a block.
struct PopKind {
  const char* name;
  std::function<void(GameBlock&)> pop;
};

// The order is fixed: the hit strings and the pop indices in the tests below refer to these
// entries by position.
const std::vector<PopKind>& Pops() {
  static const std::vector<PopKind> pops{
      {"colour pop", [](GameBlock& b) { b.Pop(true); }},
      {"side pop of its colour", [](GameBlock& b) { b.SidePop(b.Color(), EDirection::LEFT); }},
      {"side pop of another colour", [](GameBlock& b) { b.SidePop(EColor::BLUE, EDirection::LEFT); }},
      {"bomb pop", [](GameBlock& b) { b.BombPop(); }},
      {"bomb side pop", [](GameBlock& b) { b.BombSidePop(); }},
  };
  return pops;
}

class Obstacles : public ::testing::Test {
 protected:
  // A red obstacle of two hit points whose rules allow exactly the given pops.
  GameBlock* Box(int x, int y, BlockPopProperty pops, int hp = 2) {
    GameBlock* box = o.Place(EID::BOX, x, y, EColor::RED, hp);
    // This replaces all the pop flags of the placed block, so a flag that the caller leaves out is
    // off.
    box->Property().popProperty = pops;
    return box;
  }
  // What the registry and the board do after every blast.
  void EndBlast() {
    o.w.board->TileBombEnd();
    o.w.registry->BombEnd();
  }
  ObstacleWorld o;
};

TEST_F(Obstacles, EachPopReachesAnObstacleOnlyThroughItsOwnRuleFlag) {
  struct Case {
    const char* flag;
    BlockPopProperty pops;
    const char* hits;  // per pop of Pops(): 'x' takes a hit point, '.' does not
  };
  const Case cases[] = {
      {"ColorPop", {.ColorPop = true, .Break = true}, "x...."},
      {"SidePop", {.SidePop = true, .Break = true}, ".xx.."},
      {"SideColorPop", {.Break = true, .SideColorPop = true}, ".x..."},
      {"BombPop", {.BombPop = true, .Break = true}, "...x."},
      {"SideBombPop", {.SideBombPop = true, .Break = true}, "....x"},
  };
  for (const Case& c : cases) {
    for (std::size_t p = 0; p < Pops().size(); ++p) {
      // A new box for every pair starts at 2 hit points again. The row ".xx.." therefore expects
      // 2, 1, 1, 2, 2 over the five pops.
      GameBlock* box = Box(4, 4, c.pops);
      Pops()[p].pop(*box);
      EXPECT_EQ(box->HP(), c.hits[p] == 'x' ? 1 : 2) << c.flag << ", " << Pops()[p].name;
      EndBlast();
    }
  }
}

TEST_F(Obstacles, EveryHitShowsTheSpriteOfTheHitPointsLeftAndTheLastOneBreaksIt) {
  o.AddMission(EID::BOX, 2);
  GameBlock* box = Box(3, 3, {.BombPop = true, .Break = true}, 3);
  EXPECT_EQ(box->Renderer()->sprite->name, SpriteName(EID::BOX, EColor::RED, 3));
  for (int left : {2, 1}) {
    box->BombPop();
    EndBlast();
    EXPECT_EQ(box->HP(), left);
    EXPECT_EQ(box->Renderer()->sprite->name, SpriteName(EID::BOX, EColor::RED, left));
  }
  const int before = o.Score();
  // The third hit takes the last hit point: the cell is empty, the score is 25 higher and the
  // mission goes from 2 to 1.
  box->BombPop();
  EXPECT_EQ(o.w.Cell(3, 3).NormalBlock(), nullptr);
  EXPECT_EQ(o.Score() - before, 25);
  EXPECT_EQ(o.w.stage->preMissions.back()->count, 1) << "its mission counts it when it leaves";
}

TEST_F(Obstacles, AtZeroHitPointsOnlyAnExplosionRemovesAnObstacleThatDoesNotBreak) {
  struct Case {
    // Entry 2, the side pop of another colour, is not used in this table. The colour pop scores 50
    // and the others 25, and the bomb pop is the one that removes the box even when it does not
    // break.
    std::size_t pop;  // into Pops()
    bool breaks;
    bool leaves;
    int score;
  };
  const Case cases[] = {
      {0, true, true, 50}, {0, false, false, 50}, {1, true, true, 25}, {1, false, false, 25},
      {3, true, true, 25}, {3, false, true, 25},  {4, true, true, 25}, {4, false, false, 25},
  };
  for (const Case& c : cases) {
    GameBlock* box =
        Box(5, 5, {.SidePop = true, .SideBombPop = true, .ColorPop = true, .BombPop = true, .Break = c.breaks}, 1);
    const int before = o.Score();
    Pops()[c.pop].pop(*box);
    const std::string what = std::string(Pops()[c.pop].name) + (c.breaks ? ", breaks" : ", does not break");
    EXPECT_EQ(ObstacleWorld::Stands(box, o.w.Cell(5, 5)), !c.leaves) << what;
    EXPECT_EQ(o.Score() - before, c.score) << what;
    EndBlast();
    // A box that left its cell cannot be hit again; the rest is for boxes that stay at 0 hit
    // points.
    if (c.leaves) continue;
    EXPECT_EQ(box->HP(), 0) << what;
    const int again = o.Score();
    // The blast was closed above, so this is a new hit: hit points stay at 0, the box stays on its
    // cell, and the full score is paid once more.
    Pops()[c.pop].pop(*box);
    EXPECT_EQ(o.Score() - again, c.score) << what << ": it scores again at 0 hit points";
    EXPECT_TRUE(ObstacleWorld::Stands(box, o.w.Cell(5, 5))) << what;
    EndBlast();
    o.Take(box);
  }
}

TEST_F(Obstacles, AColourPopOnABlockUnderAJailPopsTheJail) {
  GameBlock* box = Box(2, 2, {.ColorPop = true, .Break = true});
  // The jail lies on another layer than the box, so Place leaves the box where it is and both
  // share the cell.
  GameBlock* jail = o.Place(EID::JAIL, 2, 2, EColor::NONE, 2);
  // The pop is called on the box but lands on the jail: the box stays at 2 and the jail goes from
  // 2 to 1.
  box->Pop(true);
  EXPECT_EQ(box->HP(), 2);
  EXPECT_EQ(jail->HP(), 1);
  EndBlast();
  jail->Pop(true);
  EXPECT_EQ(o.w.Cell(2, 2).GetTopBlockOrNull(), nullptr) << "a colour pop on the jail itself breaks it";
  EXPECT_EQ(box->HP(), 2);
}

TEST_F(Obstacles, ABlockMadeThisBlastOnAHitCellIgnoresPopsButAnExplosionStillReachesGold) {
  GameBlock* box = Box(6, 2, {.SidePop = true, .ColorPop = true, .BombPop = true, .Break = true});
  box->isInvicibility = true;
  // The test sets both conditions, the mark on the block and the damaged cell, before it expects
  // the pops to be ignored.
  o.w.Cell(6, 2).SetIsDamagedThisTurn(true);
  for (const PopKind& p : Pops()) {
    if (std::string(p.name) == "bomb side pop") continue;  // the cell itself stops those
    p.pop(*box);
    EXPECT_EQ(box->HP(), 2) << p.name;
  }
  GameBlock* gold = o.Place(EID::GOLD, 6, 3, EColor::NONE, 1);
  gold->isInvicibility = true;
  o.w.Cell(6, 3).SetIsDamagedThisTurn(true);
  gold->BombPop();
  EXPECT_EQ(o.w.Cell(6, 3).GetTopBlockOrNull(), nullptr);
}

TEST_F(Obstacles, TwoBombsOfOneExplosionTakeOneHitPoint) {
  GameBlock* box = Box(1, 6, {.BombPop = true, .Break = true}, 3);
  box->BombPop();
  // There is no EndBlast between the two pops, so they belong to one explosion and 3 becomes 2,
  // not 1.
  box->BombPop();
  EXPECT_EQ(box->HP(), 2);
}

TEST(ObstaclesOutsideTheWindow, ASidePopThereDoesNothing) {
  ObstacleWorld o(11);  // two sub-maps side by side; play starts on the right one
  GameBlock* outside = o.Place(EID::BOX, 8, 4, EColor::NONE, 2);
  GameBlock* inside = o.Place(EID::BOX, 9, 4, EColor::NONE, 2);
  // The same kind of pop inside the window does take a hit point, which shows that the position
  // alone protects the other box.
  inside->SidePop(EColor::RED, EDirection::RIGHT);
  outside->SidePop(EColor::RED, EDirection::LEFT);
  EXPECT_EQ(inside->HP(), 1);
  EXPECT_EQ(outside->HP(), 2);
}

TEST_F(Obstacles, AGiftBoxLeavesARandomSpecialOfARandomColourDrawnBeforeTheKind) {
  struct Case {
    int roll;
    EID kind;
  };
  // The rolls are the two ends of each band: 0 to 40, 41 to 80, 81 to 95 and 96 to 99, which gives
  // 41, 40, 15 and 4 chances in 100.
  for (const Case c :
       {Case{0, EID::VERTICAL}, Case{40, EID::VERTICAL}, Case{41, EID::HORIZONTAL}, Case{80, EID::HORIZONTAL},
        Case{81, EID::RHOMBUS}, Case{95, EID::RHOMBUS}, Case{96, EID::COLOR_BOMB}, Case{99, EID::COLOR_BOMB}}) {
    EXPECT_EQ(GiftContentKind(c.roll), c.kind) << c.roll;
  }
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    // These two draws repeat what the gift box will draw, colour first and kind second. In the
    // other order the same seed would give different values.
    const int colour = engine::Random::Range(0, o.w.stage->GetBlockColorCount());
    const EID kind = GiftContentKind(engine::Random::Range(0, 100));
    GameBlock* gift = o.Place(EID::GIFTBOX, 4, 1, EColor::NONE, 1);
    gift->SetHP(1);
    // Seeding again puts the generator back to the start, so the gift box gets the very numbers
    // read above, whatever was drawn in between.
    engine::Random::InitState(seed);
    gift->BombPop();
    o.w.registry->CreateGiftBlock();
    const GameBlock* left = o.Plain(4, 1);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->ID(), kind) << seed;
    // Rockets and the bomb are colourless whatever was drawn.
    const bool colourless = kind == EID::HORIZONTAL || kind == EID::VERTICAL || kind == EID::RHOMBUS;
    EXPECT_EQ(left->Color(), colourless ? EColor::NONE : static_cast<EColor>(colour)) << seed;
    EndBlast();
  }
}

TEST_F(Obstacles, AGiftBoxBrokenOnACellThatHasContentAlreadyAddsNothing) {
  GameTile& cell = o.w.Cell(2, 7);
  // The cell gets its content before the gift box breaks, so the X has to win over the special
  // that the box would leave.
  o.w.registry->AddOpenBox(&cell, BlockInfo(static_cast<int>(EID::X), 1, 1, 0));
  GameBlock* gift = o.Place(EID::GIFTBOX, 2, 7, EColor::NONE, 1);
  gift->SetHP(1);
  gift->BombPop();
  o.w.registry->CreateGiftBlock();
  EXPECT_EQ(o.Plain(2, 7)->ID(), EID::X);
}

TEST(HitSounds, EachKindSoundsByTheHitPointsItHasLeft) {
  struct Case {
    EID kind;
    // Hit points after the hit, not before it: DOUBLE opens at 1 and closes at 0.
    int hpAfter;
    std::string_view clip;
  };
  const Case cases[] = {
      {EID::BOX, 1, "Box"},
      {EID::SHIELD, 0, "Box"},
      {EID::TABLET_FLOOR, 0, "Sand"},
      {EID::METAL_BOX, 1, "MetalDestroy"},
      {EID::INVISIBLE_BOX, 0, "poolHit"},
      {EID::DOUBLE, 2, ""},
      {EID::DOUBLE, 1, "Double_Open"},
      {EID::DOUBLE, 0, "Double_Close"},
      {EID::INVERSE_GRAVITY, 1, "Ice"},
      {EID::INVERSE_GRAVITY, 0, "Lava"},
      {EID::INVERSE_COLOR, 1, "Inverse_Color_0"},
      {EID::INVERSE_COLOR, 0, "Inverse_Color_1"},
      {EID::FIZZ, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ObstacleHitSound(c.kind, c.hpAfter), c.clip) << EIDName(c.kind) << " at " << c.hpAfter;
  }
}

TEST_F(Obstacles, AHitPlaysItsSoundOnceAndABrokenClamItsBreak) {
  GameBlock* box = Box(7, 7, {.SidePop = true, .Break = true});
  box->SidePop(EColor::RED, EDirection::UP);
  // The whole list is compared, so a sound played twice would fail. TakeClips also empties it,
  // which keeps the box out of the clam's check below.
  EXPECT_EQ(o.TakeClips(), std::vector<std::string>{"Box"});
  GameBlock* clam = o.Place(EID::CLAM, 7, 6, EColor::NONE, 1);
  clam->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(o.TakeClips(), (std::vector<std::string>{"clamBroken"}));
}

TEST_F(Obstacles, AnIceTimeBombsLabelLeavesTheMaskWithItsBomb) {
  for (EID kind : {EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA}) {
    GameBlock* bomb = o.Place(kind, 3, 4, EColor::RED, 1, 7);
    auto* label = bomb->gameObject().GetComponentInChildren<BombTimer>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->TurnText->text, "7");
    bomb->SetHighlight(true);
    if (kind == EID::TIMEBOMB_ICE) {
      // The ice bomb's label has an order of its own, by row: in row 4 it is 1821 - 120 = 1701
      // when lit and 821 - 120 = 701 when not.
      EXPECT_EQ(label->TurnText->sortingOrder, 1821 - 30 * 4);
    } else {
      EXPECT_EQ(label->TurnText->sortingOrder, bomb->Renderer()->sortingOrder + 1) << "just above its bomb";
    }
    bomb->SetHighlight(false);
    if (kind == EID::TIMEBOMB_ICE) {
      EXPECT_EQ(label->TurnText->sortingOrder, 821 - 30 * 4);
    }
  }
}

TEST_F(Obstacles, ABrokenTimeBombTakesItsLabelAlong) {
  o.AddMission(EID::TIMEBOMB_LAVA, 3);
  GameBlock* bomb = o.Place(EID::TIMEBOMB_LAVA, 1, 1, EColor::RED, 1, 4);
  ASSERT_NE(bomb->gameObject().GetComponentInChildren<BombTimer>(true), nullptr);
  bomb->BombPop();
  EXPECT_EQ(o.w.stage->preMissions.back()->count, 2);
  // The label is looked for only after one more frame; the test does not ask for it to be gone
  // right after the pop.
  o.w.world.Step(1.f / 60.f);
  EXPECT_EQ(bomb->gameObject().GetComponentInChildren<BombTimer>(true), nullptr);
}

}  // namespace
}  // namespace game
