// The end of a cleared stage: each move left becomes a missile that turns a plain block into a
// line rocket and scores, the volleys set off the specials left, and the clear result opens
// once and stores the clear; the skip scores the moves left once instead.

#include <gtest/gtest.h>

#include <set>

#include "board/board_world.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

bool IsRocket(EID id) {
  return id == EID::HORIZONTAL || id == EID::VERTICAL;
}

std::vector<GameBlock*> PlainInWindow(const TurnWorld& w) {
  std::vector<GameBlock*> plain;
  for (GameBlock* b : w.registry->Blocks()) {
    if (b->ID() == EID::NORMAL && w.board->IsPreViewTile(b->Tile())) plain.push_back(b);
  }
  return plain;
}

TEST(EndBonus, EachMissileTurnsADifferentPlainBlockIntoARocketByItsIndexAndScores1500OnLanding) {
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const int scoreBefore = w.stageRules->PreScore;
  std::set<GameBlock*> changed;
  for (int missile = 0; missile < 6; ++missile) {
    const std::vector<GameBlock*> candidates = PlainInWindow(w);
    w.registry->CreateChangeBlockMissile(nullptr);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (!IsRocket(candidates[i]->ID())) continue;
      EXPECT_TRUE(changed.insert(candidates[i]).second) << "a block is picked once";
      EXPECT_EQ(candidates[i]->ID(), i % 2 == 0 ? EID::HORIZONTAL : EID::VERTICAL) << "index " << i;
    }
    EXPECT_EQ(static_cast<int>(changed.size()), missile + 1);
  }
  EXPECT_EQ(w.play().FireworkCount, 6);
  EXPECT_EQ(w.stageRules->PreScore, scoreBefore) << "a missile scores when it lands";
  w.StepFrames(25);  // 0.4 s of flight and a frame
  EXPECT_EQ(w.play().FireworkCount, 0);
  EXPECT_EQ(w.stageRules->PreScore, scoreBefore + 6 * 1500);
}

TEST(EndBonus, WithNoPlainBlockAMissileScoresAtOnceAndWithoutAMissileNothing) {
  {
    TurnWorld w(PlainStage(NoGroupPattern(), 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    for (GameBlock* b : PlainInWindow(w)) b->Setting(EColor::NONE, EID::BOX, 1, 0);
    const int before = w.stageRules->PreScore;
    w.registry->CreateChangeBlockMissile(nullptr);
    EXPECT_EQ(w.stageRules->PreScore, before + 1500);
    EXPECT_EQ(w.play().FireworkCount, 0);
  }
  {
    // This scene's pool has no missile template: the move is spent and nothing is scored.
    BoardWorld scene;
    scene.Build(1);
    auto rockets = [&] {
      const auto all = scene.registry->Blocks();
      return std::count_if(all.begin(), all.end(), [](const GameBlock* b) { return IsRocket(b->ID()); });
    };
    const auto rocketsBefore = rockets();
    const int before = scene.stage->PreScore;
    scene.registry->CreateChangeBlockMissile(nullptr);
    EXPECT_EQ(scene.stage->PreScore, before);
    EXPECT_EQ(PlayState::Of(scene.world).FireworkCount, 0);
    EXPECT_EQ(rockets(), rocketsBefore) << "no block changed";
  }
}

// Nine horizontal rockets down the left edge, one a row, so no rocket's line meets another.
StageMapData NineRockets() {
  std::vector<std::string> rows = NoGroupPattern();
  for (std::string& row : rows) row[0] = 'h';
  return PlainStage(WithCells(rows, 'R', {{4, 6}, {4, 7}, {4, 8}}), 20);
}

int RocketsLeft(const TurnWorld& w) {
  int n = 0;
  for (const GameBlock* b : w.registry->Blocks()) n += b->ID() == EID::HORIZONTAL ? 1 : 0;
  return n;
}

TEST(EndBonus, TheKthVolleySetsOffKDifferentSpecialsOrAllThatAreLeft) {
  struct Case {
    int volleysBefore;  // volleys that found no special
    int left;
  };
  // Volley 8 of 9 rockets sets off 8 different ones; volley 12 sets off all 9.
  for (const Case c : {Case{7, 1}, Case{11, 0}, Case{0, 8}}) {
    TurnWorld w(NineRockets());
    ASSERT_GE(w.StepUntilWaiting(), 0);
    ASSERT_EQ(RocketsLeft(w), 9);
    // The volleys that found nothing: the rockets are out of kind meanwhile.
    std::vector<GameBlock*> rockets;
    for (GameBlock* b : w.registry->Blocks()) {
      if (b->ID() == EID::HORIZONTAL) rockets.push_back(b);
    }
    for (GameBlock* b : rockets) b->Setting(EColor::RED, EID::NORMAL, 1, 0);
    for (int i = 0; i < c.volleysBefore; ++i) {
      w.registry->ShowClearBomb();
      w.StepFrames(1);
    }
    ASSERT_GE(w.StepUntilWaiting(), 0);
    for (GameBlock* b : rockets) b->Setting(EColor::NONE, EID::HORIZONTAL, 1, 0);
    w.registry->ShowClearBomb();
    w.StepFrames(1);
    EXPECT_EQ(RocketsLeft(w), c.left) << "volley " << c.volleysBefore + 1;
  }
}

TEST(EndBonus, AfterASkipNoMissileLeavesAndThoseInFlightStillLandAndScore) {
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 5));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.stageRules->ShowBonusBomb();  // the first missile leaves at once
  w.StepFrames(6);                // 0.1 s: the second leaves
  ASSERT_EQ(w.stageRules->PreMoveCount, 3);
  ASSERT_EQ(w.play().FireworkCount, 2);
  const int before = w.stageRules->PreScore;
  w.stageRules->SkipClearBomb();
  EXPECT_EQ(w.stageRules->PreScore, before + 3 * 2000);
  w.stageRules->SkipClearBomb();
  EXPECT_EQ(w.stageRules->PreScore, before + 3 * 2000) << "the moves left are scored once";
  w.StepFrames(60);
  EXPECT_EQ(w.play().FireworkCount, 0);
  EXPECT_EQ(w.stageRules->PreMoveCount, 3) << "no missile after the skip";
  EXPECT_EQ(w.stageRules->PreScore, before + 3 * 2000 + 2 * 1500);
  int rockets = 0;
  for (const GameBlock* b : w.registry->Blocks()) rockets += IsRocket(b->ID()) ? 1 : 0;
  EXPECT_EQ(rockets, 2);
  EXPECT_TRUE(w.stageRules->BonusBombSettingEnd);
}

TEST(EndBonus, AClearedStagePlaysItsBonusToTheClearResultWhichStoresTheClearOnce) {
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  // Three reds complete the mission; 4 moves are left for the bonus.
  const int red = EncodeMission(static_cast<int>(EID::NORMAL), static_cast<int>(EColor::RED), 3);
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 5, {red}));
  PlayerData& player = *PlayerData::GetInstance();
  player.SetPresentLevel(0);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.TakeTrace();
  ASSERT_TRUE(w.Tap(4, 7));
  ASSERT_GE(w.StepUntil([&] { return w.stageRules->GameClear; }, 1200), 0);
  const std::vector<std::string> trace = w.TakeTrace();
  const auto at = [&](const char* name) { return std::find(trace.begin(), trace.end(), name) - trace.begin(); };
  EXPECT_LT(at("VICTORY_BOMB"), at("BONUS_BOMB"));
  EXPECT_LT(at("BONUS_BOMB"), static_cast<long>(trace.size()));
  EXPECT_EQ(w.stageRules->PreMoveCount, 0);
  EXPECT_GE(w.stageRules->PreScore, 150 + 4 * 1500) << "every move left became a missile";
  EXPECT_EQ(w.stageRules->scoreLevel, 3);
  EXPECT_FALSE(w.registry->IsActiveBomb()) << "the volleys set off every rocket";
  EXPECT_EQ(player.PresentLevel(), 1);
  EXPECT_EQ(player.GetLevelStartCount(1), 3);
  EXPECT_EQ(store.GetInt("PresentLevel"), 1) << "saved at once";
  // The result opens once: nothing more is stored or decided.
  player.SetLevelStartCount(1, 3);
  player.SetPresentLevel(0);
  w.stageRules->ShowClearPopup();
  EXPECT_EQ(player.PresentLevel(), 0);
  w.StepFrames(60);
  EXPECT_TRUE(w.TakeTrace().empty()) << "after the clear result the loop only waits";
  // A late start of the pop state (a volley or a camera move ending) sets nothing going again.
  w.play().ChangeLogicStateToPop();
  w.StepFrames(60);
  EXPECT_EQ(w.TakeTrace(), (std::vector<std::string>{"", "WAITUSERINPUT"})) << "the pop state falls back at once";
}

TEST(EndBonus, AfterAPopupOverTheBoardClosesTapsComeBackHalfASecondLater) {
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.registry->IsSwapAble = false;
  w.registry->ClosedPopup();
  w.StepFrames(29);  // 0.48 s
  EXPECT_FALSE(w.registry->IsSwapAble);
  w.StepFrames(2);  // 0.52 s
  EXPECT_TRUE(w.registry->IsSwapAble);
}

}  // namespace
}  // namespace game::testing
