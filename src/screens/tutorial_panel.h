#pragma once
// The screen side of the in-stage tutorial: the guide character, the hand that taps the
// chapter's cell, the text box with its skip button and next-chapter hint, and the HUD parts
// hidden or darkened while a chapter runs. The tutorial reaches it as its `TutorialView`.

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/localized_text.h"
#include "turn/tutorial_view.h"

namespace game {

class TutorialPanel : public TutorialView {
 public:
  // The colour the board's HUD pictures take under the cover.
  static constexpr engine::Color kDarkTint{66.f / 255.f, 66.f / 255.f, 66.f / 255.f, 1.f};

  // Set by the scene.
  engine::Handle<engine::Animator> charAnimator;
  engine::Handle<engine::RectTransform> charRectTransform;
  engine::Handle<engine::Text> explanationText;
  engine::Handle<LocalizedText> tutoComponent;
  engine::Handle<engine::Animator> handAnimator;
  engine::Handle<engine::RectTransform> handRectTransform;
  engine::Handle<engine::RectTransform> textboxRectTransform;
  engine::Handle<engine::GameObject> skipButton;
  engine::Handle<engine::GameObject> nextTextObject;
  std::vector<engine::Handle<engine::GameObject>> disableObjects;
  std::vector<engine::Handle<engine::Image>> darkImages;

  void ShowCharacter(engine::Vector2 anchoredPosition, std::string_view trigger) override;
  void HideCharacter() override;
  void ShowHand(engine::Vector3 boardPoint) override;
  void HideHand() override;
  void ShowTextBox(std::string_view term, engine::Vector2 anchoredPosition) override;
  void HideTextBox() override;
  void SetSkipButton(bool shown) override;
  void SetNextChapterHint(bool shown) override;
  void SetHudHidden(bool hidden) override;
  void SetDarkImages(bool dark) override;
  void SetSmallestFontSize(int size) override;
  void SetPanelActive(bool active) override;

  // Where the hand stands for a point of the board: the point's place on the screen in the
  // hand's parent rectangle.
  engine::Vector2 HandPositionFor(engine::Vector3 boardPoint) const;

 private:
  std::vector<engine::Color> lightColors_;
  bool darkened_ = false;
};

}  // namespace game
