// The specials a paid continue or a watched in-play ad puts on random plain blocks.

#include <gtest/gtest.h>

#include <map>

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

std::map<EID, int> KindsInWindow(const TurnWorld& w) {
  std::map<EID, int> kinds;
  for (GameTile* cell : w.board->Tiles()) {
    if (const GameBlock* b = cell->NormalBlock(); b && w.board->IsPreViewTile(cell)) ++kinds[b->ID()];
  }
  return kinds;
}

TEST(RewardedSpecial, BoosterNumberBecomesItsSpecialOnOnePlainBlock) {
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::SpriteCatalog::Load().AddToSpriteLibrary();
  struct Case {
    int n;
    EID special;  // NONE: nothing changes
  };
  for (const Case& c : {Case{0, EID::VERTICAL}, Case{1, EID::HORIZONTAL}, Case{2, EID::RHOMBUS},
                        Case{3, EID::COLOR_BOMB}, Case{4, EID::NONE}}) {
    TurnWorld w(PlainStage(NoGroupPattern(), 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.registry->AddStartItem(c.n);
    const std::map<EID, int> kinds = KindsInWindow(w);
    if (c.special == EID::NONE) {
      EXPECT_EQ(kinds, (std::map<EID, int>{{EID::NORMAL, 81}})) << c.n;
      continue;
    }
    EXPECT_EQ(kinds, (std::map<EID, int>{{EID::NORMAL, 80}, {c.special, 1}})) << c.n;
    if (c.special == EID::COLOR_BOMB) {
      for (GameBlock* b : w.registry->Blocks()) {
        if (b->ID() == EID::COLOR_BOMB) {
          EXPECT_NE(b->Color(), EColor::NONE) << "a rainbow of its block's colour";
        }
      }
    }
    EXPECT_GE(w.StepUntilWaiting(), 0) << "the loop finds its groups again";
  }
}

TEST(RewardedSpecial, AMissingPictureDoesNotCostThePlayerTheSpecialTheAdEarned) {
  TurnWorld w(PlainStage(NoGroupPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  // The sprite registry has no row for the vertical rocket.
  std::erase_if(w.registry->spriteContainer->list, [](const BlockSpriteInfo& row) { return row.id == EID::VERTICAL; });
  engine::LogCapture log;
  w.registry->AddStartItem(0);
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
    PlayerData::GetInstance()->SetGold(5000);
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
  w.TakeTrace();
  w.registry->SetBlockToItem(EID::COLOR_BOMB);
  EXPECT_EQ(KindsInWindow(w), (std::map<EID, int>{{EID::NORMAL, 81}}));
  EXPECT_TRUE(w.TakeTrace().empty());
}

}  // namespace
}  // namespace game::testing
