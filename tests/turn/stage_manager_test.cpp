/*
 * Exercises the stage rules with no board: an encoded record goes into a world that holds the
 * stage data and one StageManager, the stage is started, and its public counters are checked after
 * each call. StageRig does the loading and starting in its constructor, so a test begins with a
 * stage already in play. ProgressStageRig adds a player record over a settings store for the tests
 * that spend coins, save progress or use boosters. RefreshScoreBar and MissionItemFlightOf are
 * free functions and are also checked directly, without a world. The games service is one instance
 * for the whole process, so the test that counts its reports resets it by hand.
 */
#include "turn/stage_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "effects/animation_manager.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "foundation/data_container.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/stage_encoding.h"
#include "foundation/stage_map_data.h"
#include "foundation/temp_assets.h"
#include "sdk/games_service.h"
#include "services/gpgs_manager.h"
#include "turn/mission_item_flight.h"
#include "turn/score_bar.h"

namespace game {
namespace {

// The asset path written in StageRig spells this number as 0007, so the two have to change
// together.
constexpr int kStage = 7;

// A play scene holding only the stage data and the stage rules. The stage plays as stage 7 read
// from its stage file, or, in editor mode, from the editor's working record.
struct StageRig {
  // Declared before the world and therefore destroyed after it, since members go in reverse order.
  testing::TempAssets assets;
  engine::World world;
  // Both pointers refer to components that live in the world, so they are good only as long as the
  // rig is.
  DataContainer* data = nullptr;
  StageManager* stage = nullptr;

  // The order matters: the record is loaded first and GameStart comes last, because the move count
  // and missions the tests read come from the loaded record.
  explicit StageRig(const StageMapData& record, bool editorMode = true) {
    data = &world.CreateObject("DataContainer").AddComponent<DataContainer>();
    stage = &world.CreateObject("StageManager").AddComponent<StageManager>();
    if (editorMode) {
      data->LoadTestMapData(record);
    } else {
      // The file has to exist before LoadMapData looks it up by number, so the record is written
      // out as JSON first.
      assets.Write("MapData/0007", record.ToJson().dump());
      data->LoadMapData(kStage);
    }
    PlayState::Of(world).StageNumber = kStage;
    stage->SetEditorMode(editorMode);
    stage->Init();
    stage->GameStart();
  }
};

// Only moves and missions differ between tests; the rest is fixed filler, with 81 equal tiles,
// enough for a 9 x 9 window. An empty mission list gives a stage without missions.
StageMapData Record(int moves, std::vector<int> missions) {
  StageMapData record;
  record.moveCount = moves;
  record.mapSize = 11;
  record.basicBlocks = {EncodeSpawn(0, 0, 50), EncodeSpawn(0, 1, 50)};
  record.multimapOrder = {0};
  record.tiles.assign(81, EncodeTile(ETileKind::NORMAL, EDirection::DOWN));
  record.missions = std::move(missions);
  return record;
}

// The record stores a mission as one packed int, and the encoder takes plain ints, hence the casts
// from the enums.
int Mission(EID id, EColor color, int count) {
  return EncodeMission(static_cast<int>(id), static_cast<int>(color), count);
}

TEST(StageManager, TheInstanceFollowsTheStageRulesOfTheWorldInPlay) {
  // A second rules object takes over when the first goes; a later world's rules may take the
  // memory of an earlier world's and are another object all the same.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    engine::World world;
    EXPECT_EQ(StageManager::GetInstance(), nullptr);
    auto* first = &world.CreateObject("StageManager").AddComponent<StageManager>();
    auto* second = &world.CreateObject("StageManager").AddComponent<StageManager>();
    EXPECT_EQ(StageManager::GetInstance(), first);
    world.Destroy(&first->gameObject());
    // The instance is asked again only after a step, so the test fixes the answer for the frame
    // after a Destroy and says nothing about the moment in between.
    world.Step(1.f / 60.f);
    EXPECT_EQ(StageManager::GetInstance(), second);
    world.Destroy(&second->gameObject());
    world.Step(1.f / 60.f);
    EXPECT_EQ(StageManager::GetInstance(), nullptr);
  }
}

// The thresholds are 200, 400 and 600 points per move and the full bar is 800 per move: 20 moves
// give 4000, 8000, 12000 and 16000. A stage of no moves gets zeros throughout.
TEST(StageManager, GameStartSetsMovesAndTheStarThresholdsFromTheMoveCount) {
  struct Case {
    int moves;
    int star1, star2, star3, max;
  };
  for (const Case c : {Case{20, 4000, 8000, 12000, 16000}, Case{1, 200, 400, 600, 800}, Case{0, 0, 0, 0, 0}}) {
    StageRig rig(Record(c.moves, {}));
    EXPECT_EQ(rig.stage->PreMoveCount, c.moves);
    EXPECT_EQ(rig.stage->star1Score, c.star1);
    EXPECT_EQ(rig.stage->star2Score, c.star2);
    EXPECT_EQ(rig.stage->star3Score, c.star3);
    EXPECT_EQ(rig.stage->maxScore, c.max);
    EXPECT_EQ(rig.stage->PreScore, 0);
  }
}

TEST(StageManager, TheStageFileIsReadByStageNumberOutsideTheEditor) {
  // Values that survive here have passed through the JSON text and back. The shown count starts
  // equal to the mission's own count, 4.
  StageRig rig(Record(13, {Mission(EID::GOLD, EColor::NONE, 4)}), /*editorMode=*/false);
  EXPECT_EQ(rig.stage->PreMoveCount, 13);
  ASSERT_EQ(rig.stage->preMissions.size(), 1u);
  EXPECT_EQ(rig.stage->uiMissionCounts, std::vector<int>{4});
}

TEST(StageManager, AStageOfZeroMovesKeepsAnEmptyScoreBarInsteadOfDividingByZero) {
  StageRig rig(Record(0, {}));
  // The cache is the factor that turns a score into a fraction of maxScore. With maxScore at 0 a
  // reciprocal would be infinite, so it has to stay 0.
  EXPECT_EQ(rig.stage->maxScoreCache, 0.f);
  rig.stage->AddScore(50);
  // The fraction is 50 x 0 = 0, and level 3, passed by hand, still holds the bar at its floor of
  // 0.9.
  EXPECT_EQ(RefreshScoreBar(3, 50, rig.stage->PreScore * rig.stage->maxScoreCache, 0, 0, 0).fill, 0.9f);
}

TEST(ScoreBar, FillAndStarFollowTheLevelTable) {
  // Thresholds of a 10-move stage: 2000, 4000, 6000; the fraction is of 8000.
  struct Case {
    int level, score;
    int newLevel;
    float fill;
    // Zero-based index of the star this refresh lights, or -1 when the level stays the same.
    int litStar;
  };
  // The fill follows the level after the refresh, not the one passed in. With 4000 points at level
  // 1 the fraction is 0.5 and the level becomes 2, so the fill is 1.4 x 0.5 = 0.7; the level 1
  // formula would have stopped at 0.65.
  const Case cases[] = {
      {0, 0, 0, 0.f, -1},       {0, 1000, 0, 0.3f, -1},  // min(2.4 f, 0.4)
      {0, 1999, 0, 0.4f, -1},   {0, 2000, 1, 0.4f, 0},   // 200 x moves: both sides show 0.4
      {1, 3000, 1, 0.6f, -1},   {1, 4000, 2, 0.7f, 1},   // clamp(1.6 f, .4, .65) / clamp(1.4 f, .65, .9)
      {2, 5000, 2, 0.875f, -1}, {2, 6000, 3, 0.9f, 2},   // max(f, 0.9) once the third star is lit
      {3, 8000, 3, 1.f, -1},    {0, 7000, 1, 0.65f, 0},  // two thresholds at once: one star per refresh
      {1, 7000, 2, 0.9f, 1},    {2, 7000, 3, 0.9f, 2},
  };
  for (const Case& c : cases) {
    const ScoreBarRefresh r = RefreshScoreBar(c.level, c.score, c.score / 8000.f, 2000, 4000, 6000);
    EXPECT_EQ(r.scoreLevel, c.newLevel) << c.level << " " << c.score;
    EXPECT_NEAR(r.fill, c.fill, 1e-6f) << c.level << " " << c.score;
    EXPECT_EQ(r.litStar, c.litStar) << c.level << " " << c.score;
  }
}

TEST(StageManager, TheFirstStarComesAtExactly200TimesTheMoves) {
  // The threshold is a quarter of the full score for any move count. There 2.4 f is already capped
  // at 0.4 and 1.6 f is exactly 0.4, so the bar does not jump when the star lights. The different
  // move counts try this with different rounding in the cached factor.
  for (const int moves : {1, 7, 25, 33}) {
    StageRig rig(Record(moves, {}));
    StageManager& stage = *rig.stage;
    stage.AddScore(200 * moves - 1);
    EXPECT_EQ(stage.scoreLevel, 0) << moves;
    const float below = static_cast<float>(stage.PreScore) * stage.maxScoreCache;
    EXPECT_FLOAT_EQ(
        RefreshScoreBar(0, stage.PreScore, below, stage.star1Score, stage.star2Score, stage.star3Score).fill,
        std::min(2.4f * below, 0.4f));
    stage.AddScore(1);
    EXPECT_EQ(stage.scoreLevel, 1) << moves;
    const float at = static_cast<float>(stage.PreScore) * stage.maxScoreCache;
    // The stage itself is at level 1 by now; passing 0 replays the refresh that lit the star.
    EXPECT_FLOAT_EQ(RefreshScoreBar(0, stage.PreScore, at, stage.star1Score, stage.star2Score, stage.star3Score).fill,
                    0.4f);
  }
}

TEST(StageManager, AScorePastTwoThresholdsLightsTheSecondStarAtTheNextRefresh) {
  StageRig rig(Record(10, {}));
  StageManager& stage = *rig.stage;
  stage.AddScore(4500);  // past 2000 and 4000 in one go
  // AddScore refreshes once, and one refresh raises the level by one at most, so the second star
  // waits for the next call.
  EXPECT_EQ(stage.scoreLevel, 1);
  stage.SetScoreUI();
  EXPECT_EQ(stage.scoreLevel, 2);
  stage.AddScore(10000);
  // The score is 14500 and the third star is already due in AddScore; the further refreshes show
  // that the level stops at 3.
  for (int i = 0; i < 3; ++i) stage.SetScoreUI();
  EXPECT_EQ(stage.scoreLevel, 3);
}

TEST(StageManager, MissionsCountDownByKindAndForPlainBlocksByColourOnly) {
  StageRig rig(Record(10, {Mission(EID::NORMAL, EColor::YELLOW, 2), Mission(EID::BOX, EColor::RED, 1)}));
  StageManager& stage = *rig.stage;
  ASSERT_EQ(stage.preMissions.size(), 2u);
  struct Case {
    EID id;
    EColor color;
    int yellowLeft, boxLeft;
  };
  const Case steps[] = {
      {EID::NORMAL, EColor::RED, 2, 1},     // a plain block of another colour does not count
      {EID::NORMAL, EColor::YELLOW, 1, 1},  //
      {EID::BOX, EColor::BLUE, 1, 0},       // any colour counts for other kinds
      {EID::BOX, EColor::NONE, 1, 0},       // a finished mission stays at 0
      {EID::GOLD, EColor::NONE, 1, 0},      // a kind without a mission changes nothing
      {EID::NORMAL, EColor::YELLOW, 0, 0},
  };
  for (const Case& s : steps) {
    // Asked before the collect, so the last round still sees one yellow block missing and the
    // stage not clear.
    EXPECT_FALSE(stage.IsStageClear());
    stage.CollectMission(s.id, s.color, nullptr, 0);
    EXPECT_EQ(stage.preMissions[0]->count, s.yellowLeft);
    EXPECT_EQ(stage.preMissions[1]->count, s.boxLeft);
    EXPECT_EQ(stage.uiMissionCounts[0], s.yellowLeft);
    EXPECT_EQ(stage.uiMissionCounts[1], s.boxLeft);
  }
  EXPECT_TRUE(stage.IsStageClear());
  EXPECT_TRUE(stage.IsMissionClear(EID::BOX));
  // This asks whether the stage has such a mission at all, not whether it is still open: the
  // yellow count is 0 here and the answer is still true.
  EXPECT_TRUE(stage.IsMissionBeing(EID::NORMAL));
  EXPECT_FALSE(stage.IsMissionBeing(EID::GOLD));
}

TEST(StageManager, WithoutAFlyingItemTheShownCountOfACollectKindFollowsTheMission) {
  // GOLD items fly to the HUD; when no flight can start the HUD count must not stay one too high.
  for (const bool editorMode : {true, false}) {
    StageRig rig(Record(10, {Mission(EID::GOLD, EColor::NONE, 3)}), editorMode);
    rig.stage->CollectMission(EID::GOLD, EColor::NONE, nullptr, 0);
    EXPECT_EQ(rig.stage->preMissions[0]->count, 2);
    EXPECT_EQ(rig.stage->uiMissionCounts[0], 2);
    // With no item in flight nothing would lower this counter later, so it must not have been
    // raised.
    EXPECT_EQ(PlayState::Of(rig.world).CollectAnimCount, 0);
  }
}

TEST(StageManager, OnlyGoldLavaAndBandageRaiseTheirMission) {
  struct Case {
    EID id;
    int goldCount, lavaCount, iceCount;
  };
  const Case cases[] = {
      {EID::GOLD, 3, 5, 4},     // the first mission of the kind: count and shown count + 1
      {EID::LAVA, 2, 6, 4},     //
      {EID::ICE, 2, 5, 4},      // ignored
      {EID::BANDAGE, 2, 5, 4},  // no such mission: nothing but the refresh
  };
  for (const Case& c : cases) {
    // Gold is listed twice so that the last slot, which stays at 9, shows that a raise stops at
    // the first match.
    StageRig rig(Record(10, {Mission(EID::GOLD, EColor::NONE, 2), Mission(EID::LAVA, EColor::NONE, 5),
                             Mission(EID::ICE, EColor::NONE, 4), Mission(EID::GOLD, EColor::NONE, 9)}));
    rig.stage->AddMissionCount(c.id);
    EXPECT_EQ(rig.stage->preMissions[0]->count, c.goldCount) << static_cast<int>(c.id);
    EXPECT_EQ(rig.stage->preMissions[1]->count, c.lavaCount);
    EXPECT_EQ(rig.stage->preMissions[2]->count, c.iceCount);
    EXPECT_EQ(rig.stage->preMissions[3]->count, 9);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rig.stage->uiMissionCounts[i], rig.stage->preMissions[i]->count);
  }
}

TEST(StageManager, ALandedItemLowersOnlyItsOwnSlot) {
  StageRig rig(Record(10, {Mission(EID::GOLD, EColor::NONE, 2), Mission(EID::CLAM, EColor::NONE, 3)}));
  // Index 1 takes the second slot from 3 to 2. The others lie outside the two slots, with 2 just
  // past the end, and must change nothing.
  for (const int index : {1, -1, 2, 7}) rig.stage->CollectMovingMissionItem(index);
  EXPECT_EQ(rig.stage->uiMissionCounts, (std::vector<int>{2, 2}));
}

TEST(MissionItemFlight, KindTimeAndSoundByTheItemsKind) {
  struct Case {
    EID id;
    int kind;
    float time;
    std::string_view sound;
  };
  // The sound does not follow from the kind: DROP_RELIC3 shares kind 1 and 0.8 seconds with the
  // first two relics but has an empty sound name.
  const Case cases[] = {
      {EID::ACTINIARIA, 2, 0.8f, ""},
      {EID::DROP_RELIC1, 1, 0.8f, "DropRelic_0"},
      {EID::DROP_RELIC2, 1, 0.8f, "DropRelic_1"},
      {EID::DROP_RELIC3, 1, 0.8f, ""},
      {EID::RELIC_IN_INVISIBLE_BOX, 1, 0.8f, ""},
      {EID::TABLET, 1, 0.8f, ""},
      {EID::BIG_RELIC, 1, 0.8f, ""},
      {EID::CLIMBRELIC, 1, 0.8f, ""},
      {EID::NORMAL, 0, 1.5f, ""},
      {EID::GOLD, 0, 1.5f, ""},
      {EID::TURN_BOX, 0, 1.5f, ""},
  };
  for (const Case& c : cases) {
    const MissionItemFlight flight = MissionItemFlightOf(c.id);
    EXPECT_EQ(flight.kind, c.kind) << EIDName(c.id);
    EXPECT_EQ(flight.moveTime, c.time) << EIDName(c.id);
    EXPECT_EQ(flight.sound, c.sound) << EIDName(c.id);
  }
}

TEST(StageManager, AMoveCostsOneAndAStageWithoutMissionsIsClear) {
  StageRig rig(Record(3, {}));
  rig.stage->Move();
  EXPECT_EQ(rig.stage->PreMoveCount, 2);
  rig.stage->AddPreMoveCount();
  EXPECT_EQ(rig.stage->PreMoveCount, 3);
  // With an empty list no mission is open, so the stage counts as clear even with moves left.
  EXPECT_TRUE(rig.stage->IsStageClear());
}

TEST(StageManager, TheFiveMovesBannerComesOncePerStageAndNeverInTheEditor) {
  for (const bool editorMode : {false, true}) {
    StageRig rig(Record(5, {}), editorMode);
    rig.stage->ShowFiveCountPopup();
    EXPECT_EQ(rig.stage->IsShowFiveCount, !editorMode);
    // Init lowers the flag, so a restarted stage can show its banner again.
    rig.stage->Init();
    EXPECT_FALSE(rig.stage->IsShowFiveCount);
  }
}

TEST(StageManager, ContinuePricesRiseWithTheOfferNumber) {
  struct Case {
    int offer, price;
  };
  // The price is 500 plus 200 per earlier offer, held at 900 from offer 2 on.
  for (const Case c : {Case{0, 500}, Case{1, 700}, Case{2, 900}, Case{3, 900}, Case{12, 900}}) {
    EXPECT_EQ(StageManager::ContinuePrice(c.offer), c.price) << c.offer;
  }
}

TEST(StageManager, OutOfMovesWithoutAnOfferToAcceptEndsInTheFailureResult) {
  StageRig rig(Record(1, {Mission(EID::GOLD, EColor::NONE, 3)}));
  StageManager& stage = *rig.stage;
  stage.IsAddMoveCount = true;  // moves are being added: the out-of-moves check waits
  stage.ShowFailPopup();
  EXPECT_FALSE(stage.MissionFailShow);
  stage.IsAddMoveCount = false;
  stage.ShowFailPopup();
  EXPECT_TRUE(stage.MissionFailShow);
  // Clearing the flag here makes sure that the next check sees GameOver raise it, not a leftover
  // from ShowFailPopup.
  stage.Init();
  EXPECT_FALSE(stage.MissionFailShow);
  stage.GameOver();
  EXPECT_TRUE(stage.MissionFailShow);
}

TEST(StageManager, OfferNumberAndStarLevelLastForTheWholeLoadOfTheScene) {
  StageRig rig(Record(2, {}));
  StageManager& stage = *rig.stage;
  stage.AddScore(500);  // past the first threshold of 400
  stage.rewardContinue();
  // A restart in the same scene clears the score but keeps the offer number and the star level, so
  // the level can stand at 1 while the score is 0.
  stage.Init();
  stage.GameStart();
  EXPECT_EQ(stage.stageFailNumber, 1);
  EXPECT_EQ(stage.scoreLevel, 1);
  EXPECT_EQ(stage.PreScore, 0);
}

// The stage rules with a player record (and a games service) over a settings store in memory.
struct ProgressStageRig : StageRig {
  engine::SettingsStore store;
  // Has to come after the store it refers to, so that it is built later and destroyed earlier.
  engine::SettingsStore::CurrentScope scope{store};
  PlayerData* player = nullptr;

  // The base constructor runs first, so Init and GameStart are over before the store or the player
  // exists. The player is created and loaded in the body, when the store is already current.
  explicit ProgressStageRig(const StageMapData& record) : StageRig(record) {
    player = &world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player->LoadData();
  }
};

TEST(StageManager, AContinueWithCoinsChargesThePriceOfItsOfferNumber) {
  struct Case {
    int offer, gold;
    int goldAfter;
    bool failed;
  };
  // The charge follows the offer number before the call: offer 1 costs 700, so 1000 coins leave
  // 300, and 699 are one short.
  const Case cases[] = {
      {0, 500, 0, false},     {1, 1000, 300, false}, {2, 900, 0, false},
      {5, 2000, 1100, false}, {1, 699, 699, true},  // short coins: nothing charged, the stage ends as failed
  };
  for (const Case& c : cases) {
    ProgressStageRig rig(Record(10, {}));
    rig.player->SetGold(c.gold);
    rig.stage->stageFailNumber = c.offer;
    rig.stage->ContinueStage();
    EXPECT_EQ(rig.player->Gold(), c.goldAfter) << c.offer << " " << c.gold;
    // The offer number rises even when the coins fall short.
    EXPECT_EQ(rig.stage->stageFailNumber, c.offer + 1);
    EXPECT_EQ(rig.stage->MissionFailShow, c.failed);
  }
  StageRig noPlayer(Record(10, {}));
  noPlayer.stage->ContinueStage();
  // Without a player record the call has to stop before it counts an offer.
  EXPECT_EQ(noPlayer.stage->stageFailNumber, 0);
}

TEST(StageManager, OnlyAFirstClearRaisesTheHighestClearedStageAndReportsIt) {
  struct Case {
    int presentLevel, stage;
    int after;
    bool reported;
  };
  // The level is set to the cleared stage, not raised by one: 0 becomes 7. Clearing stage 7 again
  // at level 7 is no first clear and reports nothing.
  for (const Case c : {Case{6, 7, 7, true}, Case{0, 7, 7, true}, Case{9, 7, 9, false}, Case{7, 7, 7, false}}) {
    sdk::GamesService::Instance().Reset();
    ProgressStageRig rig(Record(10, {}));
    rig.store.SetString("GPGSIds.leaderboard_the_best_score", "board");
    GpgsManager& gpgs = rig.world.CreateObject("GpgsManager").AddComponent<GpgsManager>();
    // Set by hand, so that no sign-in has to run.
    gpgs.bLogin = true;
    rig.player->SetPresentLevel(c.presentLevel);
    PlayState::Of(rig.world).StageNumber = c.stage;
    rig.stage->ShowClearPopup();
    EXPECT_EQ(rig.player->PresentLevel(), c.after) << c.presentLevel;
    EXPECT_EQ(sdk::GamesService::Instance().ScoreReports().size(), c.reported ? 1u : 0u) << c.presentLevel;
    EXPECT_EQ(rig.store.GetInt("PresentLevel"), c.after);  // saved at once
  }
  // Leaves no reports behind for other tests in the same process.
  sdk::GamesService::Instance().Reset();
}

TEST(StageManager, BoosterButtonsSelectToggleAndRespectCountsAndRunningEffects) {
  ProgressStageRig rig(Record(10, {}));
  StageManager& stage = *rig.stage;
  // Empties the booster behind button 2. The others keep what LoadData gave them, and the steps
  // that select them rely on that being above zero.
  rig.player->SetItemCross(0);
  struct Step {
    int button;
    int animCount;
    EUseItem selected;
  };
  const Step steps[] = {
      {1, 0, EUseItem::HAMMER},  // select
      {1, 0, EUseItem::NONE},    // pressed again: cancelled
      {3, 0, EUseItem::BOMB},    //
      {4, 1, EUseItem::BOMB},    // an effect is running: ignored
      {4, 0, EUseItem::COLOR},   // another booster replaces the first
      {2, 0, EUseItem::COLOR},   // none owned: the buy popup, nothing selected
      {7, 0, EUseItem::COLOR},   // no such button
  };
  for (const Step& s : steps) {
    PlayState& play = PlayState::Of(rig.world);
    // Reset before the raise, so that a step has exactly its own number of running effects and
    // none from the step before.
    play.AnimCount.Reset();
    play.AnimCount.Raise(s.animCount);
    stage.ClickItemButton(s.button);
    EXPECT_EQ(stage.SelectItem, s.selected) << s.button;
  }
  PlayState::Of(rig.world).AnimCount.Reset();
  // COLOR is still selected after the last step, so the cancel has something to clear.
  stage.CancelItem();
  EXPECT_EQ(stage.SelectItem, EUseItem::NONE);
}

TEST(StageManager, SkippingTheBonusScores2000PerMoveLeft) {
  StageRig rig(Record(7, {}));
  rig.stage->AddScore(150);
  rig.stage->SkipClearBomb();
  EXPECT_EQ(rig.stage->PreScore, 150 + 7 * 2000);
  EXPECT_EQ(rig.stage->PreMoveCount, 7);
  EXPECT_TRUE(rig.stage->IsSkipOn);
  // The 14150 points pass all three thresholds of 1400, 2800 and 4200. A single refresh lights one
  // star, so the skip has to refresh until the level is 3.
  EXPECT_EQ(rig.stage->scoreLevel, 3);
}

TEST(StageManager, TheBonusRoutineSpendsOneMoveEveryTenthOfASecondThenReportsTheEnd) {
  StageRig rig(Record(3, {}));
  StageManager& stage = *rig.stage;
  stage.ShowBonusBomb();
  EXPECT_EQ(stage.PreMoveCount, 2);  // the first missile leaves at once
  int frames = 0;
  // The cap turns a routine that never ends into a failed check instead of a hang.
  while (!stage.BonusBombSettingEnd && frames < 100) {
    // Each step is half of the 0.1 s wait, so a wait takes two: moves are spent at the call and
    // after steps 2 and 4, and the end comes after step 6.
    rig.world.Step(0.05f);
    ++frames;
  }
  EXPECT_EQ(stage.PreMoveCount, 0);
  EXPECT_TRUE(stage.BonusBombSettingEnd);
  EXPECT_EQ(frames, 6);  // 3 missiles 0.1 s apart, then the end after the last wait
}

}  // namespace
}  // namespace game
