// The screens as drawn offscreen by the SDL backend: the HUD's numbers after a move, the goal
// popup over the board and gone again, a coin label counting, Korean labels, other window sizes,
// and a picture for every sprite the screens show.

#include <gtest/gtest.h>

#include <set>

#include "engine/localization/localization.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/player_data.h"
#include "screens/get_coin_popup.h"
#include "screens/play_screens_world.h"
#include "screens/popup_list.h"
#include "screens/popup_loading_tutorial.h"
#include "screens/popup_mission_guid.h"
#include "screens/user_gold.h"

namespace game::testing {
namespace {

TEST(HudPixels, AMoveRedrawsTheMovesTheScoreAndTheMissionCount) {
  PlayScreensWorld w(TrioStage(), {.pixels = true});
  ASSERT_GE(w.StepUntilWaiting(), 0);
  GameUI& hud = *w.hud;
  const auto moves = w.Region(*hud.moveCountText);
  const auto score = w.Region(*hud.scoreText);
  const auto redCount = w.Region(*hud.missionCounts[0]);
  const auto blueCount = w.Region(*hud.missionCounts[1]);
  EXPECT_GT(Colours(moves), 2) << "the number is drawn";

  w.ClickBlock(4, 7);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_GE(w.StepUntil([&] { return PlayState::Of(w.world).CollectAnimCount == 0; }), 0) << "the items have landed";
  w.Step();
  EXPECT_EQ(hud.moveCountText->text, "19");
  EXPECT_GT(Differing(w.Region(*hud.moveCountText), moves), 20) << "20 became 19 on screen";
  EXPECT_GT(Differing(w.Region(*hud.scoreText), score), 20);
  EXPECT_GT(Differing(w.Region(*hud.missionCounts[0]), redCount), 20) << "12 became 9";
  EXPECT_EQ(Differing(w.Region(*hud.missionCounts[1]), blueCount), 0) << "no blue was collected";
}

TEST(HudPixels, TheGoalPopupCoversTheBoardWhileOpenAndLeavesItAsItWas) {
  PlayScreensWorld w(TrioStage(), {.pixels = true});
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.Step();
  engine::GameObject* popup = w.host->OnClickMissionGuid();
  ASSERT_NE(popup, nullptr);
  PopupMissionGuid& goal = *popup->GetComponent<PopupMissionGuid>();
  const engine::Rect panel =
      engine::RectTransform::Require(goal.mImages[0]->transform().Parent()->gameObject()).ScreenRect();
  // The board where the panel will be, drawn before the popup opens.
  w.world.Destroy(popup);
  w.Step();
  const auto board = w.Region(panel);
  const engine::Handle<engine::GameObject> open(w.host->OnClickMissionGuid());
  w.Step(40);
  EXPECT_GT(Differing(w.Region(panel), board), static_cast<int>(board.size()) / 2) << "the panel is over the board";

  w.Click({270.f, 480.f});
  ASSERT_GE(w.StepUntil([&] { return !open; }), 0);
  w.Step();
  EXPECT_EQ(Differing(w.Region(panel), board), 0) << "closed, the board shows as before";
}

TEST(HudPixels, ACoinLabelCountsUpOnScreenAndStopsAtTheBalance) {
  PlayScreensWorld w(TrioStage(), {.pixels = true});
  PlayerData::GetInstance()->SetGold(1250);
  engine::GameObject* popup = w.host->GetCoin(250);
  ASSERT_NE(popup, nullptr);
  const engine::Handle<UserGold> label = popup->GetComponent<GetCoinPopup>()->gold;
  std::vector<std::vector<std::uint32_t>> frames;
  std::vector<std::string> texts;
  while (label && (texts.empty() || texts.back() != "1250") && frames.size() < 200) {
    w.Step();
    frames.push_back(w.Region(*label->UserGoldText));
    texts.push_back(label->UserGoldText->text);
  }
  ASSERT_EQ(texts.back(), "1250");
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size() > 10, true) << "it counted through many numbers";
  int changes = 0;
  for (std::size_t i = 1; i < frames.size(); ++i) changes += Differing(frames[i], frames[i - 1]) > 0 ? 1 : 0;
  EXPECT_GT(changes, 10) << "and each number was drawn";
}

TEST(HudPixels, KoreanLabelsAreDrawnInTheirOwnLetters) {
  std::vector<std::uint32_t> english;
  std::vector<std::uint32_t> korean;
  for (const char* language : {"English", "Korean"}) {
    PlayScreensWorld w(TrioStage(), {.pixels = true});
    engine::Localization::SetCurrentLanguage(language);
    w.Step();
    const engine::GameObject* caption = w.world.FindObject("MovesBox");
    ASSERT_NE(caption, nullptr);
    const engine::Text* text = caption->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(text->text, std::string(language) == "Korean" ? "이동" : "Moves");
    (std::string(language) == "Korean" ? korean : english) = w.Region(*text);
  }
  engine::Localization::SetCurrentLanguage("English");
  EXPECT_GT(Colours(korean), 2) << "the Korean caption has glyphs";
  EXPECT_GT(Differing(korean, english), 20);
}

TEST(HudPixels, AtTwiceTheSizeTheHudKeepsItsLayoutTwiceAsLarge) {
  PlayScreensWorld small(TrioStage(), {.pixels = true});
  const engine::Rect at540 = engine::RectTransform::Require(small.hud->moveCountText->gameObject()).ScreenRect();
  engine::Screen::SetResolution(1080, 1920);
  engine::Canvas::ForceUpdateCanvases(small.world);
  const engine::Rect at1080 = engine::RectTransform::Require(small.hud->moveCountText->gameObject()).ScreenRect();
  engine::Screen::SetResolution(540, 960);
  EXPECT_NEAR(at1080.width, 2.f * at540.width, 0.01f);
  EXPECT_NEAR(at1080.x, 2.f * at540.x, 0.01f);
  EXPECT_NEAR(at1080.y, 2.f * at540.y, 0.01f);
  // A wide window keeps the whole layout in its height.
  engine::Screen::SetResolution(1920, 960);
  engine::Canvas::ForceUpdateCanvases(small.world);
  const engine::Rect wide = engine::RectTransform::Require(small.hud->moveCountText->gameObject()).ScreenRect();
  engine::Screen::SetResolution(540, 960);
  EXPECT_NEAR(wide.height, at540.height, 0.01f);
}

TEST(HudPixels, EverySpriteTheScreensShowHasAPicture) {
  PlayScreensWorld w(TrioStage());
  std::set<std::string> names;
  auto collect = [&](engine::GameObject& root) {
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true)) {
      if (image->sprite) names.insert(image->sprite->name);
    }
  };
  collect(*w.world.FindObject("Canvas"));
  const PopupList& list = *PopupList::GetInstance();
  for (const std::string& name :
       {list.Popup_LoadingTutorial, list.Popup_MissionGuid, list.Popup_RemainMovePlus, list.Popup_MoveWarring,
        list.Popup_Shuffle, list.Popup_Combo_Nice, list.GetCoin, list.Pop_RewardExcption}) {
    engine::GameObject* popup = w.world.Instantiate(name, &w.host->transform());
    ASSERT_NE(popup, nullptr) << name;
    collect(*popup);
    if (auto* curtain = popup->GetComponent<PopupLoadingTutorial>()) {
      for (const auto& tip : curtain->LoadingImageList) names.insert(tip->name);
    }
  }
  EXPECT_GT(names.size(), 20u);
  for (const std::string& name : names) EXPECT_NE(w.sprites.FindOrNull(name), nullptr) << name;
}

}  // namespace
}  // namespace game::testing
