// The special a watched in-play ad drops on the board: it flies onto a plain block and becomes
// that special when it lands.

#include <gtest/gtest.h>

#include <map>

#include "effects/dummy_object.h"
#include "effects/reward_ads_get_item.h"
#include "engine/core/log.h"
#include "engine/render/sprite_catalog.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/data_container.h"
#include "foundation/player_data.h"
#include "foundation/sprite_container.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

// Counts, per kind, the block each cell gives as NormalBlock() inside the visible window. A cover
// such as ICE lying on a cell does not hide the block below it from this count. Kinds with no
// block get no entry, so whole maps can be compared and count() tells whether a kind is present.
std::map<EID, int> KindsInWindow(const TurnWorld& w) {
  std::map<EID, int> kinds;
  for (GameTile* cell : w.board->Tiles()) {
    if (const GameBlock* b = cell->NormalBlock(); b && w.board->IsPreViewTile(cell)) ++kinds[b->ID()];
  }
  return kinds;
}

// Returns the first registered block that is not NORMAL, or null. It searches the registry and not
// just the window, so it can serve as a landing signal only while the board holds nothing but
// plain blocks.
GameBlock* SpecialOrNull(const TurnWorld& w) {
  for (GameBlock* b : w.registry->Blocks()) {
    if (b->ID() != EID::NORMAL) return b;
  }
  return nullptr;
}

class RewardedSpecial : public ::testing::Test {
 protected:
  // The specials' sprites: a special without one is not given.
  RewardedSpecial() {
    engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
    engine::SpriteCatalog::Load().AddToSpriteLibrary();
  }
};

TEST_F(RewardedSpecial, BoosterNumberFliesItsSpecialOntoOnePlainBlock) {
  // The table runs through the booster numbers 0 to 3, which give a special, and 4, the first
  // number past them, which must leave the board as it was.
  struct Case {
    int n;
    EID special;    // NONE: nothing changes
    bool overlaid;  // the block's picture moves to an overlay above the board
  };
  for (const Case& c : {Case{0, EID::VERTICAL, false}, Case{1, EID::HORIZONTAL, false}, Case{2, EID::RHOMBUS, true},
                        Case{3, EID::COLOR_BOMB, true}, Case{4, EID::NONE, false}}) {
    SCOPED_TRACE(c.n);
    TurnWorld w(PlainStage(NoGroupPattern(), 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    ASSERT_TRUE(w.registry->IsSwapAble);
    w.registry->AddStartItem(c.n);
    // A number without a special starts no flight, so the case ends here: the wait below would
    // never see a special.
    if (c.special == EID::NONE) {
      EXPECT_EQ(KindsInWindow(w), (std::map<EID, int>{{EID::NORMAL, 81}}));
      EXPECT_TRUE(w.registry->IsSwapAble);
      continue;
    }
    // Taps are off from the start of the flight, not only once the picture has grown in.
    EXPECT_FALSE(w.registry->IsSwapAble);
    EXPECT_EQ(KindsInWindow(w), (std::map<EID, int>{{EID::NORMAL, 81}})) << "nothing changes before the landing";
    const int frames = w.StepUntil([&] { return SpecialOrNull(w) != nullptr; });
    ASSERT_GT(frames, 35) << "the 35 points of its path and its growing in come first";
    // The special takes the place of a plain block and adds none: 81 window cells before, 80 plain
    // blocks and 1 special after.
    EXPECT_EQ(KindsInWindow(w), (std::map<EID, int>{{EID::NORMAL, 80}, {c.special, 1}}));
    GameBlock* special = SpecialOrNull(w);
    // The overlay hangs below the special's own object, so the search among its children finds
    // null for the two rockets and a DummyObject for the bomb and the rainbow.
    auto* overlay = special->gameObject().GetComponentInChildren<DummyObject>();
    EXPECT_EQ(overlay != nullptr, c.overlaid);
    if (c.special == EID::COLOR_BOMB) {
      EXPECT_NE(special->Color(), EColor::NONE) << "a rainbow of its block's colour";
    }
    EXPECT_TRUE(w.registry->IsSwapAble);
    EXPECT_TRUE(w.IsWaiting()) << "the loop waits for a tap again";
    EXPECT_GE(w.StepUntilWaiting(), 0) << "and finds its groups again";
  }
}

// The target is looked at again when the special lands: one that is no plain block any more
// passes the special to another plain block rather than losing the reward.
TEST_F(RewardedSpecial, ATargetThatChangedMeanwhileHandsTheSpecialToAnotherPlainBlock) {
  TurnWorld w(PlainStage(NoGroupPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.registry->AddStartItem(2);
  // The item is fetched with no step in between, while the special is still on its way and its
  // target is already chosen.
  RewardAdsGetItem* item = w.registry->rewardChangeItem.Get();
  ASSERT_NE(item, nullptr);
  GameBlock* target = item->targetBlock->GetComponent<GameBlock>();
  // The target keeps its colour but turns into an X in mid-flight, so it no longer counts as plain
  // when the special arrives.
  target->Setting(target->Color(), EID::X, 1, 0);
  // The wait asks for RHOMBUS by kind. SpecialOrNull would end it at once, because the target is
  // already an X.
  ASSERT_GE(w.StepUntil([&] { return KindsInWindow(w).count(EID::RHOMBUS) == 1; }), 0);
  // The X survives and a second plain block is used up: 79 + 1 + 1 makes the 81 cells again.
  EXPECT_EQ(KindsInWindow(w), (std::map<EID, int>{{EID::NORMAL, 79}, {EID::X, 1}, {EID::RHOMBUS, 1}}));
  EXPECT_TRUE(w.registry->IsSwapAble);
}

TEST_F(RewardedSpecial, AMissingPictureDoesNotCostThePlayerTheSpecialTheAdEarned) {
  TurnWorld w(PlainStage(NoGroupPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  // The sprite registry has no row for the vertical rocket.
  std::erase_if(w.registry->spriteContainer->list, [](const BlockSpriteInfo& row) { return row.id == EID::VERTICAL; });
  // Capturing starts before the booster is given, so a message logged at any moment of the flight
  // is caught.
  engine::LogCapture log;
  w.registry->AddStartItem(0);
  ASSERT_GE(w.StepUntil([&] { return SpecialOrNull(w) != nullptr; }), 0);
  EXPECT_EQ(KindsInWindow(w), (std::map<EID, int>{{EID::NORMAL, 80}, {EID::VERTICAL, 1}}));
  EXPECT_TRUE(log.Contains("no sprite for the rewarded VERTICAL"));
}

TEST(ContinueSpecials, TheSecondOfferAddsABombAndEveryLaterOneABombAndARainbow) {
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  struct Case {
    int offer;
    std::map<EID, int> kinds;
  };
  const Case cases[] = {
      {0, {{EID::NORMAL, 81}}},
      {1, {{EID::NORMAL, 80}, {EID::RHOMBUS, 1}}},
      {2, {{EID::NORMAL, 79}, {EID::RHOMBUS, 1}, {EID::COLOR_BOMB, 1}}},
      {4, {{EID::NORMAL, 79}, {EID::RHOMBUS, 1}, {EID::COLOR_BOMB, 1}}},
  };
  for (const Case& c : cases) {
    TurnWorld w(PlainStage(NoGroupPattern(), 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    // The gold lives in a singleton that outlasts the loop's worlds, so it is set again for each
    // case and does not depend on what the previous one left.
    PlayerData::GetInstance()->SetGold(5000);
    // The fail count is written directly instead of losing the stage that many times. It starts at
    // 0, so 1 stands for the second offer. The kinds are read right after ContinueStage() with no
    // step, so these specials must appear within the call, unlike the one that flies in.
    w.stageRules->stageFailNumber = c.offer;
    w.stageRules->ContinueStage();
    EXPECT_EQ(KindsInWindow(w), c.kinds) << "offer " << c.offer;
  }
}

TEST(ContinueSpecials, WithEveryPlainBlockCoveredNothingChangesNotEvenTheState) {
  TurnWorld w(PlainStage(NoGroupPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  for (GameTile* cell : w.board->Tiles()) {
    GameBlock* ice = w.registry->GetGameBlockOrNull(EID::ICE);
    ASSERT_NE(ice, nullptr);
    ice->Setting(EColor::NONE, EID::ICE, 1, 0);
    ice->SetProperty(DataContainer::GetInstance()->GetObstacleDataOrNULL(static_cast<int>(EID::ICE)));
    ice->SetTile(cell);
  }
  // Throws away what was traced while the stage started, so the check at the end sees just the
  // entries SetBlockToItem causes.
  w.TakeTrace();
  w.registry->SetBlockToItem(EID::COLOR_BOMB);
  EXPECT_EQ(KindsInWindow(w), (std::map<EID, int>{{EID::NORMAL, 81}}));
  EXPECT_TRUE(w.TakeTrace().empty());
}

}  // namespace
}  // namespace game::testing
