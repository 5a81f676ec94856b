// The play HUD as the stage rules drive it: numbers, mission slots and check marks, booster
// buttons and counts, stars and the bar, the in-play offer and the banners it asks the host for.

#include "screens/game_ui.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "screens/play_banners.h"
#include "screens/play_screens_world.h"
#include "screens/popup_list.h"
#include "screens/popup_mission_guid.h"
#include "sdk/event_analytics.h"
#include "services/firebase_manager.h"
#include "turn/auto_play.h"

namespace game::testing {
namespace {

bool Shown(const engine::Component* c) {
  return c && c->gameObject().ActiveInHierarchy();
}
bool Shown(const engine::GameObject* o) {
  return o && o->ActiveInHierarchy();
}

TEST(GameUI, AMoveShowsInTheNumbersTheMissionCountAndTheScore) {
  PlayScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  GameUI& hud = *w.hud;
  EXPECT_EQ(hud.moveCountText->text, "20");
  EXPECT_EQ(hud.stageNumberText->text, "1");
  EXPECT_EQ(hud.scoreText->text, "0");
  EXPECT_EQ(hud.missionCounts[0]->text, "12");
  EXPECT_EQ(hud.missionCounts[1]->text, "9");
  EXPECT_TRUE(Shown(hud.missionContainer[1].Get()));
  EXPECT_FALSE(Shown(hud.missionContainer[2].Get())) << "a stage of two missions shows two slots";
  EXPECT_EQ(hud.missionImages[0]->sprite->name, "NORMAL_RED_1");

  w.ClickBlock(4, 7);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_EQ(hud.moveCountText->text, "19");
  // The collected blocks fly to their goal; the count goes down as each lands.
  ASSERT_GE(w.StepUntil([&] { return PlayState::Of(w.world).CollectAnimCount == 0; }), 0);
  EXPECT_EQ(hud.missionCounts[0]->text, "9") << "three red blocks collected";
  EXPECT_EQ(hud.scoreText->text, std::to_string(w.rules->PreScore));
  EXPECT_GT(w.rules->PreScore, 0);
  EXPECT_NEAR(hud.scoreBar->FillAmount(), std::min(2.4f * w.rules->PreScore / (800.f * 20), 0.4f), 1e-5f);
}

TEST(GameUI, AFinishedMissionShowsItsCheckMarkUntilItsIconIsSetAgain) {
  PlayScreensWorld w(TrioStage());
  GameUI& hud = *w.hud;
  hud.SetMissionCount(1, 0);
  EXPECT_TRUE(Shown(hud.missionChecks[1].Get()));
  EXPECT_FALSE(Shown(hud.missionCounts[1].Get()));
  hud.SetMissionImage(1, nullptr);
  EXPECT_FALSE(Shown(hud.missionChecks[1].Get()));
  EXPECT_TRUE(Shown(hud.missionCounts[1].Get()));

  // Slots outside the HUD's change nothing.
  const std::string before = hud.missionCounts[0]->text;
  for (const int index : {-1, static_cast<int>(hud.missionCounts.size())}) {
    hud.SetMissionCount(index, 3);
    hud.SetMissionImage(index, nullptr);
    hud.SetMissionCheck(index);
  }
  EXPECT_EQ(hud.missionCounts[0]->text, before);
}

TEST(GameUI, BoosterCountsShowAPlusForNone) {
  PlayScreensWorld w(TrioStage());
  w.hud->SetItemCount(0, 2, 0, 5);
  std::vector<std::string> shown;
  for (const auto& count : w.hud->itemCounts) shown.push_back(count->text);
  EXPECT_EQ(shown, (std::vector<std::string>{"+", "2", "+", "5"}));
}

constexpr std::string_view kStarBurst = "Particle_ScoreStar";

// Whether a star burst stands in the scene where the HUD element shows on screen.
bool BurstOver(PlayScreensWorld& w, engine::GameObject& element) {
  const engine::Rect area = engine::RectTransform::Require(element).ScreenRect();
  std::vector<engine::GameObject*> stack;
  engine::Scene& scene = w.world.ActiveScene();
  for (int i = 0; i < scene.RootCount(); ++i) stack.push_back(scene.GetRoot(i));
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    for (int i = 0; i < o->transform().ChildCount(); ++i) stack.push_back(&o->transform().GetChild(i)->gameObject());
    if (o->Name() != kStarBurst || !o->ActiveInHierarchy()) continue;
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(o->transform().Position());
    if (at.x >= area.x && at.x <= area.x + area.width && at.y >= area.y && at.y <= area.y + area.height) return true;
  }
  return false;
}

TEST(GameUI, StarsLightOnTheBarWithABurstAndOneOutsideTheMarkersDoesNothing) {
  PlayScreensWorld w(TrioStage());
  GameUI& hud = *w.hud;
  hud.StarOn(3);
  hud.StarOn(-1);
  for (const auto& marker : hud.stars) EXPECT_TRUE(Shown(marker.Get()));
  EXPECT_EQ(w.world.FindObject(kStarBurst), nullptr);
  // 200 x moves lights the first star; the bar shows 0.4 on both sides of that threshold.
  w.rules->AddScore(200 * 20);
  EXPECT_FALSE(Shown(hud.stars[0].Get()));
  EXPECT_TRUE(Shown(hud.stars[1].Get()));
  EXPECT_NEAR(hud.scoreBar->FillAmount(), 0.4f, 1e-5f);
  EXPECT_TRUE(BurstOver(w, *hud.stars[0])) << "the lit star bursts over its marker";
  // An added move bursts over the moves counter.
  EXPECT_FALSE(BurstOver(w, *hud.moveCount));
  hud.MoveStarOn();
  EXPECT_TRUE(BurstOver(w, *hud.moveCount));
}

TEST(GameUI, FlightsGoToTheFirstIconForASlotPastTheIconsOrNoSlot) {
  PlayScreensWorld w(TrioStage());
  GameUI& hud = *w.hud;
  engine::Transform* first = &hud.missionImages[0]->transform();
  EXPECT_EQ(hud.GetMissionTransform(1), &hud.missionImages[1]->transform());
  EXPECT_EQ(hud.GetMissionTransform(static_cast<int>(hud.missionImages.size())), first);
  EXPECT_EQ(hud.GetMissionTransform(-1), first);
  EXPECT_EQ(hud.GetMoveCountTransform(), &hud.moveCountText->transform());
  GameUI bare;
  EXPECT_EQ(bare.GetMissionTransform(0), nullptr) << "a HUD without icons gives none";
}

TEST(GameUI, TheClearResultOpensOnceAndTheFiveMovesWarningShowsTheOfferOnlyTheFirstTime) {
  PlayScreensWorld w(TrioStage());
  const PopupList& list = *PopupList::GetInstance();
  int clearResults = 0;
  w.world.RegisterTemplate(list.Popup_MissionClear, [&](engine::GameObject&) { ++clearResults; });
  w.hud->ShowClearPopup(0);
  w.hud->ShowClearPopup(2);
  EXPECT_EQ(clearResults, 1);

  engine::GameObject& offer = *w.hud->reward_PlayItemObj.Get();
  auto banners = [&] {
    int n = 0;
    const engine::Transform& canvas = *w.host->transform().Parent();
    for (int i = 0; i < canvas.ChildCount(); ++i) {
      const engine::GameObject& child = canvas.GetChild(i)->gameObject();
      n += child.GetComponent<MoveWarringPopup>() && !child.IsDestroyPending() ? 1 : 0;
    }
    return n;
  };
  offer.SetActive(false);
  w.hud->ShowFiveCountPopup();
  EXPECT_EQ(banners(), 1);
  EXPECT_TRUE(offer.ActiveSelf()) << "the first warning brings the offer";
  offer.SetActive(false);
  w.hud->ShowFiveCountPopup();
  EXPECT_EQ(banners(), 2) << "the warning shows every time";
  EXPECT_FALSE(offer.ActiveSelf()) << "the offer only the first time";
  w.Step(240);
  EXPECT_EQ(banners(), 0) << "each warning removes itself";
}

TEST(GameUI, TheGoalPopupShowsTheFirstGoalsOfAStageWithMoreThanItHasPlaces) {
  std::vector<int> missions;
  for (int c = 0; c < 5; ++c) missions.push_back(EncodeMission(0, c, 10 + c));
  PlayScreensWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}}), 20, missions));
  engine::LogCapture log;
  engine::GameObject* popup = w.host->OnClickMissionGuid();
  ASSERT_NE(popup, nullptr);
  w.Step();
  PopupMissionGuid& goal = *popup->GetComponent<PopupMissionGuid>();
  for (std::size_t i = 0; i < goal.mTexts.size(); ++i) EXPECT_EQ(goal.mTexts[i]->text, "X " + std::to_string(10 + i));
  EXPECT_TRUE(log.Contains("the stage has 5 missions and the popup 4 places"));
}

TEST(GameUI, TheGoalPopupReportsTheStageStartAndTheAutomaticPlayersUnderItsOwnName) {
  for (const bool automatic : {false, true}) {
    PlayScreensWorld w(TrioStage());
    w.world.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    PlayState::Of(w.world).StageNumber = 7;
    AutoPlay::Of(w.world).tapsByItself = automatic;
    sdk::EventAnalytics::Instance().Reset();
    ASSERT_NE(w.host->OnClickMissionGuid(), nullptr);
    w.Step();
    const auto& events = sdk::EventAnalytics::Instance().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, automatic ? "Auto_Stage_Start" : "Stage_Start");
    EXPECT_EQ(events[0].parameters, (sdk::EventAnalytics::Parameters{{"StageNumber", "7"}}));
  }
  sdk::EventAnalytics::Instance().Reset();
}

TEST(GameUI, BoosterButtonsSelectABoosterAndAPressAgainCancelsIt) {
  PlayScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const PopupList& list = *PopupList::GetInstance();
  int buyPopups = 0;
  w.world.RegisterTemplate(list.Popup_ItemBuy, [&](engine::GameObject&) { ++buyPopups; });
  engine::Image& cross = *w.hud->itemOutlines[1]->transform().Parent()->gameObject().GetComponent<engine::Image>();

  w.ClickWidget(cross);
  EXPECT_EQ(w.rules->SelectItem, EUseItem::CROSS);
  EXPECT_TRUE(Shown(w.hud->itemOutlines[1].Get()));
  EXPECT_FALSE(Shown(w.hud->itemOutlines[0].Get()));
  w.ClickWidget(cross);
  EXPECT_EQ(w.rules->SelectItem, EUseItem::NONE);
  EXPECT_FALSE(Shown(w.hud->itemOutlines[1].Get()));

  PlayerData::GetInstance()->SetItemHammer(0);
  w.rules->SetUI();
  EXPECT_EQ(w.hud->itemCounts[0]->text, "+");
  w.ClickWidget(*w.hud->itemOutlines[0]->transform().Parent()->gameObject().GetComponent<engine::Image>());
  EXPECT_EQ(w.rules->SelectItem, EUseItem::NONE) << "none held: nothing is selected";
  EXPECT_EQ(buyPopups, 1) << "the buy popup opens instead";
}

TEST(GameUI, ABoosterChosenWithItsButtonActsOnTheBlockTheMouseTapsNext) {
  PlayScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  PlayerData::GetInstance()->SetItemHammer(2);
  w.ClickWidget(*w.hud->itemOutlines[0]->transform().Parent()->gameObject().GetComponent<engine::Image>());
  ASSERT_EQ(w.rules->SelectItem, EUseItem::HAMMER);
  const engine::Handle<GameBlock> target(w.board->GetTileOrNull({1, 1})->NormalBlock());
  w.ClickBlock(1, 1);  // in no group: a plain tap would do nothing
  EXPECT_GE(w.StepUntil([&] { return !target; }, 120), 0) << "the hammer breaks the block";
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.registry->IsSwapAble; }), 0);
  EXPECT_EQ(PlayerData::GetInstance()->ItemHammer(), 1);
  EXPECT_EQ(w.hud->itemCounts[0]->text, "1");
  EXPECT_EQ(w.rules->PreMoveCount, 20);
  EXPECT_EQ(w.rules->SelectItem, EUseItem::NONE);
  EXPECT_FALSE(Shown(w.hud->itemOutlines[0].Get()));
}

TEST(GameUI, AClearedStagePlaysItsBonusOnceTheOverlaysCeremonyStartsOrAtOnceWithoutAnOverlay) {
  for (const bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "with the overlay" : "without one");
    const int red = EncodeMission(0, static_cast<int>(EColor::RED), 3);
    PlayScreensWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 6, {red}));
    const PopupList& list = *PopupList::GetInstance();
    int clearResults = 0;
    w.world.RegisterTemplate(list.Popup_MissionClear, [&](engine::GameObject&) { ++clearResults; });
    if (overlay) w.world.RegisterTemplate(list.Popup_CongratulationClear, [](engine::GameObject&) {});
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.ClickBlock(4, 7);
    ASSERT_GE(w.StepUntil([&] { return w.rules->VictoryLogicShow; }), 0);
    w.Step(60);
    if (overlay) {
      EXPECT_EQ(w.logic->GetStateName(), "VICTORY_BOMB") << "the overlay holds the bonus until its ceremony";
      EXPECT_EQ(w.rules->PreMoveCount, 5);
      // The overlay's ceremony: the skip text, then the wait state, which leads to the bonus.
      w.rules->SetSkipText(true);
      w.logic->ChangeLogicStates_WaitUserInput();
    }
    ASSERT_GE(w.StepUntil([&] { return w.rules->GameClear; }), 0);
    EXPECT_EQ(w.rules->PreMoveCount, 0);
    EXPECT_GE(w.rules->PreScore, 150 + 5 * 1500);
    EXPECT_EQ(clearResults, 1);
  }
}

TEST(GameUI, TheExtraMovesBannerAddsItsMovesOneByOneAndLetsTheOutOfMovesCheckRunAgain) {
  PlayScreensWorld w(TrioStage(3));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.rules->IsAddMoveCount = true;
  w.hud->ShowAddMoveCountPopup(1);
  std::vector<int> moves;
  const int frames = w.StepUntil([&] {
    moves.push_back(w.rules->PreMoveCount);
    return !w.TopPopupOrNull<MovePlusPopup>();
  });
  ASSERT_GE(frames, 0);
  EXPECT_EQ(w.rules->PreMoveCount, 8) << "five moves from the timing file";
  EXPECT_EQ(w.hud->moveCountText->text, "8");
  EXPECT_FALSE(w.rules->IsAddMoveCount);
  // One move at a time: every count from 3 to 8 was on the HUD.
  for (int m = 3; m <= 8; ++m) EXPECT_NE(std::find(moves.begin(), moves.end(), m), moves.end()) << m;
}

TEST(GameUI, WithoutAHudTheStageRulesPlayOnAsBefore) {
  PlayScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.rules->gameUI.Reset();
  const std::string shown = w.hud->moveCountText->text;
  w.ClickBlock(4, 7);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_EQ(w.rules->PreMoveCount, 19);
  EXPECT_EQ(w.rules->preMissions[0]->count, 9);
  EXPECT_EQ(w.hud->moveCountText->text, shown) << "nothing reached the detached HUD";
}

}  // namespace
}  // namespace game::testing
