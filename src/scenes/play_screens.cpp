/*
 * Builds the play scene's canvas in code and fills the `GameUI` component with pointers to the
 * parts that change during play. `BuildPlayScreens` makes the HUD object first and the popup host
 * second, then passes both to the band builders, which place their boxes from `PlayLayout` numbers
 * and append to `GameUI`'s lists. Those lists are read by position, so the order in which the
 * builders append is part of the result. Clicks go out through handles to the popup manager, the
 * stage manager or the offer itself.
 */
#include "scenes/play_screens.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "foundation/play_layout.h"
#include "scenes/popup_animations.h"
#include "scenes/popup_parts.h"
#include "scenes/ui_build.h"
#include "screens/game_ui.h"
#include "screens/play_scene_reward.h"
#include "screens/popup_list.h"
#include "screens/popup_manager.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using ui::Place;

constexpr Color kBox{0.16f, 0.22f, 0.38f, 1.f};
constexpr Color kBarBack{0.05f, 0.07f, 0.14f, 1.f};
constexpr Color kBarFill{0.98f, 0.75f, 0.2f, 1.f};
constexpr Color kCaption{0.72f, 0.8f, 0.95f, 1.f};
constexpr int kGoalSlots = 4;
// Where the stars sit on the score bar: the fill the bar shows when each is reached.
constexpr float kStarFills[] = {0.4f, 0.65f, 0.9f};
// Each entry is both the picture and the name of its child object. The order here becomes the
// order of `rewardItemObj`, so moving an entry changes which index shows which block.
constexpr const char* kOfferPictures[] = {"VERTICAL_NONE_1", "HORIZONTAL_NONE_1", "RHOMBUS_NONE_1",
                                          "COLOR_BOMB_NONE_1"};

// A rectangle hung from its parent's top-left corner: x to the right, y down, in canvas units.
Place TopLeft(float x, float y, float width, float height) {
  // Both anchors and the pivot sit on the parent's top-left corner, where the y axis points up, so
  // y is negated: 20 right and 74 down becomes the offset (20, -74).
  return {{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {x, -y}, {width, height}};
}

// The image has to be a raycast target, since the button on the same object gets its clicks
// through it.
engine::Button& AddButton(engine::Image& image) {
  image.raycastTarget = true;
  return image.gameObject().AddComponent<engine::Button>();
}

void BuildTopBand(engine::GameObject& hud, GameUI& gameUI, const PlayLayout& layout, PopupManager& host) {
  // The bands are places, not panels: the HUD's boxes stand on the scene's own background, and a
  // frame does not fill the whole band for nothing.
  engine::GameObject& top =
      ui::Rect(hud, "TopBand", {{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, layout.hudBand}});
  // Everything in the band is measured from `m` and `width`. With a canvas 720 wide and a side
  // margin of 12, `m` is 20 and `width` is 680, so the pause button spans 648 to 700 and ends as
  // far from the right edge as the captions start from the left.
  const float m = layout.sideMargin + 8.f;
  const float width = layout.canvasWidth - 2.f * m;

  // Stage number and pause.
  ui::AddTermLabel(top, "StageCaption", TopLeft(m, 14.f, 120.f, 40.f), "Play_Stage",
                   {.fontSize = 28, .alignment = engine::TextAnchor::MiddleLeft, .color = kCaption});
  gameUI.stageNumberText = &ui::AddLabel(top, "StageNumber", TopLeft(m + 124.f, 12.f, 120.f, 44.f), {},
                                         {.fontSize = 34, .alignment = engine::TextAnchor::MiddleLeft});
  engine::Image& pause = ui::AddImage(top, "Pause", TopLeft(m + width - 52.f, 10.f, 52.f, 52.f), "UI_Pause");
  // The listener keeps a handle and not a plain reference, so a click does nothing once `Get`
  // returns null.
  AddButton(pause).onClick.AddListener(host, [h = engine::Handle<PopupManager>(&host)] {
    if (PopupManager* p = h.Get()) p->OnGamePause();
  });
  gameUI.fadeoutWhenGameClear.emplace_back(&pause.gameObject());

  // Moves.
  const float rowY = 74.f;
  const float rowH = 138.f;
  engine::GameObject& moves = ui::AddImage(top, "MovesBox", TopLeft(m, rowY, 132.f, rowH), {}, kBox).gameObject();
  ui::AddTermLabel(moves, "Caption", TopLeft(0.f, 8.f, 132.f, 30.f), "Play_Moves", {.fontSize = 24, .color = kCaption});
  engine::Text& moveCount = ui::AddLabel(moves, "MoveCount", TopLeft(0.f, 40.f, 132.f, 86.f), {}, {.fontSize = 64});
  // The controller is found by name, so this string has to match the one `RegisterPopupAnimations`
  // registers. The animator must also be added before `GetComponent` below looks it up.
  moveCount.gameObject().AddComponent<engine::Animator>(std::string(kMoveCounterController));
  gameUI.moveCountText = &moveCount;
  gameUI.moveCount = &moveCount.gameObject();
  gameUI.stageMoveCountAnim = moveCount.gameObject().GetComponent<engine::Animator>();

  // Mission goals: an icon with the count below it, or a check mark once done.
  const float goalsX = m + 144.f;
  const float goalsW = width - 144.f;
  engine::GameObject& goals = ui::AddImage(top, "GoalsBox", TopLeft(goalsX, rowY, goalsW, rowH), {}, kBox).gameObject();
  ui::AddTermLabel(goals, "Caption", TopLeft(0.f, 8.f, goalsW, 30.f), "Play_Goals",
                   {.fontSize = 24, .color = kCaption});
  // The slots share the box evenly: with `width` 680 the box is 680 - 144 = 536 wide and each slot
  // 134.
  const float slotW = goalsW / kGoalSlots;
  for (int i = 0; i < kGoalSlots; ++i) {
    engine::GameObject& slot =
        ui::Rect(goals, "Goal" + std::to_string(i), TopLeft(static_cast<float>(i) * slotW, 38.f, slotW, 96.f));
    engine::Image& icon = ui::AddImage(slot, "Icon", Place::At({0.5f, 1.f}, {0.f, -30.f}, {58.f, 58.f}), {});
    icon.preserveAspect = true;
    engine::Text& count =
        ui::AddLabel(slot, "Count", Place::At({0.5f, 0.f}, {0.f, 16.f}, {slotW, 32.f}), {}, {.fontSize = 28});
    // The check mark stands on the same spot as the count, so it starts hidden and the two should
    // not be shown together.
    engine::Image& check = ui::AddImage(slot, "Check", Place::At({0.5f, 0.f}, {0.f, 16.f}, {32.f, 32.f}), "UI_Check");
    check.gameObject().SetActive(false);
    slot.SetActive(false);  // shown by the stage's missions
    // These four lists run in parallel: index i in each belongs to the same slot. They need one
    // entry per slot, in the same order.
    gameUI.missionContainer.emplace_back(&slot);
    gameUI.missionImages.emplace_back(&icon);
    gameUI.missionCounts.emplace_back(&count);
    gameUI.missionChecks.emplace_back(&check.gameObject());
  }

  // Score and the score bar with its stars.
  const float scoreY = rowY + rowH + 14.f;
  ui::AddTermLabel(top, "ScoreCaption", TopLeft(m, scoreY, 132.f, 28.f), "Play_Score",
                   {.fontSize = 22, .alignment = engine::TextAnchor::MiddleLeft, .color = kCaption});
  gameUI.scoreText = &ui::AddLabel(top, "Score", TopLeft(m, scoreY + 28.f, 132.f, 40.f), {},
                                   {.fontSize = 32, .alignment = engine::TextAnchor::MiddleLeft});
  const float barX = m + 144.f;
  const float barW = width - 144.f;
  engine::GameObject& bar =
      ui::AddImage(top, "ScoreBar", TopLeft(barX, scoreY + 26.f, barW, 26.f), {}, kBarBack).gameObject();
  engine::Image& fill = ui::AddImage(bar, "Fill", Place::Fill(3.f), {}, kBarFill);
  // The fill grows from the left, so its edge meets a star when the fill amount equals that star's
  // entry in `kStarFills`. The 3-unit inset shifts the edge by less than 3 units.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
  fill.SetFillAmount(0.f);
  gameUI.scoreBar = &fill;
  for (int i = 0; i < 3; ++i) {
    // Both anchors lie at the fill fraction, so the star follows the bar's width: on a bar 536
    // wide, 0.4 puts the first star's centre at 214.4.
    const Place at{{kStarFills[i], 0.5f}, {kStarFills[i], 0.5f}, {0.5f, 0.5f}, {}, {40.f, 40.f}};
    engine::Image& lit = ui::AddImage(bar, "Star" + std::to_string(i), at, "UI_Star");
    // The empty star covers the lit one until the score reaches it.
    engine::Image& empty = ui::AddImage(lit.gameObject(), "Empty", Place::Fill(), "UI_StarEmpty");
    // The list holds the covers, not the lit stars, so a star lights up when its entry here is
    // hidden.
    gameUI.stars.emplace_back(&empty.gameObject());
  }
}

void BuildBoosterBand(engine::GameObject& hud, GameUI& gameUI, const PlayLayout& layout, StageManager& stage) {
  engine::GameObject& band =
      ui::Rect(hud, "BoosterBand", {{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, layout.boosterBand}});
  gameUI.fadeoutWhenGameClear.emplace_back(&band);
  const float m = layout.sideMargin + 8.f;
  // With a canvas 720 wide and `m` at 20 a slot is 136 wide, and the boosters are centred at 88,
  // 224, 360 and 496. `BuildRewardOffer` repeats this sum for the fifth place, so the two must
  // change together.
  const float slot = (layout.canvasWidth - 2.f * m) / 5.f;  // four boosters and the in-play offer
  // Keeps at least 12 units free above and below the icon: a band of 90 gives 66, while one of 108
  // or more gives the full 84. The band has to be taller than 24 for the size to stay positive.
  const float size = std::min(84.f, layout.boosterBand - 24.f);
  for (int i = 0; i < 4; ++i) {
    const Place at{
        {0.f, 0.5f}, {0.f, 0.5f}, {0.5f, 0.5f}, {m + slot * (static_cast<float>(i) + 0.5f), 0.f}, {size, size}};
    engine::Image& icon = ui::AddImage(band, "Booster" + std::to_string(i), at, ui::kBoosterPictures[i]);
    // Item numbers start at 1 while the lists start at 0, so item 1 owns `itemOutlines[0]` and
    // `itemCounts[0]`.
    AddButton(icon).onClick.AddListener(stage, [rules = engine::Handle<StageManager>(&stage), item = i + 1] {
      if (StageManager* s = rules.Get()) s->ClickItemButton(item);
    });
    engine::Image& outline = ui::AddImage(icon.gameObject(), "Outline",
                                          Place::At({0.5f, 0.5f}, {}, {size + 16.f, size + 16.f}), "UI_BoosterOutline");
    outline.gameObject().SetActive(false);
    gameUI.itemOutlines.emplace_back(&outline.gameObject());
    engine::Image& badge =
        ui::AddImage(icon.gameObject(), "Badge", Place::At({1.f, 1.f}, {-4.f, -4.f}, {34.f, 34.f}), "UI_CountBadge");
    gameUI.itemCounts.emplace_back(&ui::AddLabel(badge.gameObject(), "Count", Place::Fill(), {}, {.fontSize = 20}));
  }
}

// The in-play rewarded offer: a special block's picture in the booster band, hidden until shown.
void BuildRewardOffer(engine::GameObject& hud, GameUI& gameUI, const PlayLayout& layout) {
  const float m = layout.sideMargin + 8.f;
  const float slot = (layout.canvasWidth - 2.f * m) / 5.f;
  // The offer hangs from the HUD and not from the booster band, so it repeats the band's geometry:
  // 4.5 slots in is the centre of the fifth, or 20 + 612 = 632 in the same example. For the same
  // reason it needs its own entry in `fadeoutWhenGameClear`.
  const Place at{{0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}, {m + slot * 4.5f, layout.boosterBand * 0.5f}, {84.f, 84.f}};
  engine::Image& back = ui::AddImage(hud, "RewardOffer", at, "UI_CountBadge", {0.3f, 0.7f, 0.35f, 1.f});
  engine::GameObject& offer = back.gameObject();
  // The offer's object stays active, and the controller's "Hidden" state keeps it out of sight by
  // scaling it to zero. Only the block pictures below are switched off one by one.
  offer.AddComponent<engine::Animator>(std::string(kRewardOfferController));
  PlaySceneReward& reward = offer.AddComponent<PlaySceneReward>();
  AddButton(back).onClick.AddListener(reward, [r = engine::Handle<PlaySceneReward>(&reward)] {
    if (PlaySceneReward* p = r.Get()) p->ShowAd();
  });
  for (const char* picture : kOfferPictures) {
    engine::Image& image = ui::AddImage(offer, picture, Place::Fill(14.f), picture);
    image.preserveAspect = true;
    image.gameObject().SetActive(false);
    reward.rewardItemObj.emplace_back(&image.gameObject());
  }
  ui::AddTermLabel(offer, "Free", Place::At({0.5f, 0.f}, {0.f, 4.f}, {84.f, 26.f}), "Play_FreeItem", {.fontSize = 20});
  gameUI.reward_PlayItemObj = &offer;
  gameUI.fadeoutWhenGameClear.emplace_back(&offer);
}

}  // namespace

GameUI& BuildPlayScreens(engine::World& world, StageManager& stage) {
  const PlayLayout& layout = PlayLayout::Current();
  engine::GameObject& canvasObject = ui::AddScreenCanvas(world);

  engine::GameObject& hud = ui::Rect(canvasObject, "GameUI", Place::Fill());
  GameUI& gameUI = hud.AddComponent<GameUI>();

  // The popup host comes after the HUD, so that popups draw over it and banners over both.
  engine::GameObject& hostObject = ui::Rect(canvasObject, std::string(PopupManager::kObjectName), Place::Fill());
  // The host has to exist before `BuildTopBand` runs, because the pause button's listener is bound
  // to it.
  PopupManager& host = hostObject.AddComponent<PopupManager>();
  const PopupList& list = hostObject.AddComponent<PopupList>();
  // Found now, while the scene is small: the first look-up of a kind of component walks every
  // component of the world, which on a full board made the first popup's frame twice as long.
  PopupList::GetInstance();
  PopupManager::FindOrNull();
  // The back key opens the same pause popup that the list provides, so this can only be set once
  // `PopupList` has been added.
  host.BackKeyPop = list.Popup_GamePause;
  gameUI.popupManager = &host;

  BuildTopBand(hud, gameUI, layout, host);
  BuildBoosterBand(hud, gameUI, layout, stage);
  BuildRewardOffer(hud, gameUI, layout);
  // Made after the bands so that it draws over them, and left hidden until `skipTextObject` is
  // switched on.
  engine::Text& skip = ui::AddTermLabel(hud, "SkipText", Place::At({0.5f, 0.5f}, {0.f, -40.f}, {440.f, 60.f}),
                                        "Play_TapToSkip", {.fontSize = 36, .outline = true});
  skip.gameObject().SetActive(false);
  gameUI.skipTextObject = &skip.gameObject();
  return gameUI;
}

}  // namespace game
