#include "scenes/tutorial_build.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "scenes/popup_animations.h"
#include "scenes/ui_build.h"
#include "screens/localized_text.h"
#include "screens/popup_manager.h"
#include "screens/tutorial_panel.h"
#include "turn/stage_manager.h"
#include "turn/tutorial_back_ground.h"
#include "turn/tutorial_controller.h"

namespace game {
namespace {

using engine::Vector2;
using ui::Place;

// Above every piece of the board at rest (the highest sort at 977), below every lifted one (1000 up).
constexpr int kCoverOrder = 990;
constexpr engine::Color kCoverTint{0.f, 0.f, 0.f, 0.62f};
constexpr Vector2 kTextBoxTop{-70.f, 240.f};
constexpr Vector2 kTextBoxDown{70.f, -398.f};
// The touch area reaches well past the screen around the board.
constexpr float kTouchAreaSide = 40.f;

engine::Button& MakeButton(engine::Image& image) {
  image.raycastTarget = true;
  return image.gameObject().AddComponent<engine::Button>();
}

TutorialPanel& BuildPanel(engine::World& world, StageManager& stage) {
  engine::GameObject* canvas = world.FindObject("Canvas");
  engine::GameObject& root = canvas ? *canvas : world.CreateObject("Canvas");
  engine::GameObject& panelObject = ui::Rect(root, "TutorialPanel", Place::Fill());
  // Over the HUD, under the popups.
  if (engine::GameObject* host = world.FindObject(PopupManager::kObjectName);
      host && host->transform().Parent() == &root.transform()) {
    panelObject.transform().SetSiblingIndex(host->transform().SiblingIndex());
  }
  TutorialPanel& panel = panelObject.AddComponent<TutorialPanel>();

  engine::Image& character =
      ui::AddImage(panelObject, "Character", Place::At({0.5f, 0.5f}, {}, {140.f, 172.f}), "Tutorial_Character");
  character.preserveAspect = true;
  character.gameObject().AddComponent<engine::Animator>(std::string(kTutorialCharacterController));
  panel.charAnimator = character.gameObject().GetComponent<engine::Animator>();
  panel.charRectTransform = character.gameObject().GetComponent<engine::RectTransform>();
  character.gameObject().SetActive(false);

  // A tap on the text answers a chapter that waits for a touch.
  engine::Image& box =
      ui::AddImage(panelObject, "TextBox", Place::At({0.5f, 0.5f}, {}, {380.f, 150.f}), "Tutorial_TextBox");
  MakeButton(box).onClick.AddListener(stage, [rules = engine::Handle<StageManager>(&stage)] {
    if (StageManager* s = rules.Get()) s->TutorialBackgroundTouch();
  });
  engine::Text& text = ui::AddTermLabel(box.gameObject(), "Explanation", Place::Fill(22.f), {},
                                        {.fontSize = 28, .color = {0.13f, 0.15f, 0.24f, 1.f}, .outline = false});
  panel.explanationText = &text;
  panel.tutoComponent = text.gameObject().GetComponent<LocalizedText>();
  panel.textboxRectTransform = box.gameObject().GetComponent<engine::RectTransform>();
  engine::Image& next =
      ui::AddImage(box.gameObject(), "Next", Place::At({1.f, 0.f}, {-26.f, 22.f}, {28.f, 28.f}), "Tutorial_Next");
  panel.nextTextObject = &next.gameObject();
  box.gameObject().SetActive(false);

  engine::Image& skip =
      ui::AddImage(panelObject, "Skip", Place::At({1.f, 1.f}, {-130.f, -36.f}, {104.f, 46.f}), "Tutorial_Skip");
  MakeButton(skip).onClick.AddListener(stage, [rules = engine::Handle<StageManager>(&stage)] {
    if (StageManager* s = rules.Get()) s->TutorialEnd();
  });
  ui::AddTermLabel(skip.gameObject(), "Label", Place::Fill(6.f), "Tuto_Skip", {.fontSize = 24});
  panel.skipButton = &skip.gameObject();
  skip.gameObject().SetActive(false);

  // The hand's rectangle is the point it taps; its picture hangs below and to the right of it.
  engine::GameObject& hand = ui::Rect(panelObject, "Hand", Place::At({0.5f, 0.5f}, {}, {1.f, 1.f}));
  ui::AddImage(hand, "Picture", Place::At({0.5f, 0.5f}, {34.f, -52.f}, {96.f, 118.f}), "Tutorial_Hand");
  hand.AddComponent<engine::Animator>(std::string(kTutorialHandController));
  panel.handAnimator = hand.GetComponent<engine::Animator>();
  panel.handRectTransform = hand.GetComponent<engine::RectTransform>();
  hand.SetActive(false);

  // The boosters and the in-play offer wait until the tutorial is over; the boxes of the top band
  // darken with the board.
  if (engine::GameObject* hud = world.FindObject("GameUI")) {
    for (const char* name : {"BoosterBand", "RewardOffer"}) {
      if (engine::Transform* part = hud->transform().Find(name)) panel.disableObjects.emplace_back(&part->gameObject());
    }
    if (engine::Transform* band = hud->transform().Find("TopBand")) {
      for (const char* name : {"MovesBox", "GoalsBox", "ScoreBar"}) {
        engine::Transform* box = band->Find(name);
        if (auto* image = box ? box->gameObject().GetComponent<engine::Image>() : nullptr) {
          panel.darkImages.emplace_back(image);
        }
      }
    }
  }
  panelObject.SetActive(false);
  return panel;
}

}  // namespace

TutorialController& BuildTutorial(engine::World& world, StageManager& stage, engine::GameObject& window,
                                  float windowSide) {
  engine::GameObject& object = world.CreateObject("TutorialController", &window.transform());
  TutorialController& controller = object.AddComponent<TutorialController>();
  // Beside the character (the tables place it top right or bottom left), above the board or down
  // in the booster band, which is hidden while a chapter runs.
  controller.TextBoxYTopPosition = kTextBoxTop;
  controller.TextBoxYDownPosition = kTextBoxDown;
  object.AddComponent<engine::BoxCollider2D>().size = {windowSide, windowSide};

  engine::GameObject& cover = world.CreateObject("DarkBackground", &object.transform());
  auto& renderer = cover.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::SpriteLibrary::Get("Tutorial_Cover");
  renderer.size = {windowSide, windowSide};
  renderer.color = kCoverTint;
  renderer.sortingOrder = kCoverOrder;
  controller.darkBackground = &renderer;
  cover.SetActive(false);

  engine::GameObject& area = world.CreateObject("TutorialBackGround", &window.transform());
  area.AddComponent<TutorialBackGround>();
  auto& collider = area.AddComponent<engine::BoxCollider2D>();
  collider.size = {kTouchAreaSide, kTouchAreaSide};
  collider.SetEnabled(false);
  controller.tutorialBackGroundBox2D = &collider;

  controller.view = &BuildPanel(world, stage);
  object.SetActive(false);
  stage.tutorialController = &controller;
  return controller;
}

}  // namespace game
