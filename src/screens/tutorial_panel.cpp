/*
 * Shows, places and hides the parts of a tutorial step: the character, the hand, the text box, the
 * buttons and the darkened pictures. The parts are independent of each other, and a missing handle
 * skips the work that needs it. Showing a part switches it on before placing it and firing its
 * trigger. SetDarkImages keeps state between calls, with lightColors_ holding the way back for as
 * long as darkened_ is set.
 */
#include "screens/tutorial_panel.h"

#include "engine/render/camera.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

template <class T>
void SetActiveOf(const engine::Handle<T>& part, bool active) {
  if (T* p = part.Get()) p->gameObject().SetActive(active);
}

}  // namespace

void TutorialPanel::ShowCharacter(engine::Vector2 anchoredPosition, std::string_view trigger) {
  engine::RectTransform* rect = charRectTransform.Get();
  engine::Animator* animator = charAnimator.Get();
  // Both handles are needed: without an animator the character is not shown at all, not even
  // standing still.
  if (!rect || !animator) return;
  rect->gameObject().SetActive(true);
  rect->SetAnchoredPosition(anchoredPosition);
  // An empty trigger places the character without asking for a new animation.
  if (!trigger.empty() && animator->HasController()) animator->SetTrigger(trigger);
}

void TutorialPanel::HideCharacter() {
  if (!charAnimator) return;
  SetActiveOf(charRectTransform, false);
}

engine::Vector2 TutorialPanel::HandPositionFor(engine::Vector3 boardPoint) const {
  const engine::RectTransform* hand = handRectTransform.Get();
  const engine::Camera* camera = engine::Camera::Main();
  if (!hand || !camera) return {};
  // The board point goes from world to screen and then into the space of the hand's parent, where
  // the hand is placed. Without a parent rectangle the screen point is used as it is.
  const engine::Vector3 screen = camera->WorldToScreenPoint(boardPoint);
  const engine::Transform* parent = hand->transform().Parent();
  const engine::RectTransform* parentRect =
      parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  return parentRect ? parentRect->ScreenToLocalPoint(screen.xy()) : screen.xy();
}

void TutorialPanel::ShowHand(engine::Vector3 boardPoint) {
  engine::RectTransform* rect = handRectTransform.Get();
  engine::Animator* animator = handAnimator.Get();
  if (!rect || !animator) return;
  rect->gameObject().SetActive(true);
  rect->SetAnchoredPosition(HandPositionFor(boardPoint));
  if (animator->HasController()) {
    // A direction left set by an earlier step would still be in force beside the click, so all
    // four are cleared first.
    for (const char* flag : {"Up", "Down", "Left", "Right"}) animator->SetBool(flag, false);
    animator->SetTrigger("Click");
  }
}

void TutorialPanel::HideHand() {
  engine::Animator* animator = handAnimator.Get();
  if (!animator || !handRectTransform) return;
  // The flags are cleared only while the animator is active; ShowHand clears them again, so a hand
  // hidden along with its parent still starts afresh.
  if (animator->HasController() && animator->gameObject().ActiveInHierarchy()) {
    for (const char* flag : {"Up", "Down", "Left", "Right"}) animator->SetBool(flag, false);
  }
  SetActiveOf(handRectTransform, false);
}

void TutorialPanel::ShowTextBox(std::string_view term, engine::Vector2 anchoredPosition) {
  engine::RectTransform* box = textboxRectTransform.Get();
  if (!box) return;
  box->gameObject().SetActive(true);
  box->SetAnchoredPosition(anchoredPosition);
  // Without the localized component the box still appears, with the text it already has.
  if (LocalizedText* localized = tutoComponent.Get()) localized->SetTerm(std::string(term));
}

void TutorialPanel::HideTextBox() {
  SetActiveOf(textboxRectTransform, false);
}

void TutorialPanel::SetSkipButton(bool shown) {
  SetActive(skipButton, shown);
}

void TutorialPanel::SetNextChapterHint(bool shown) {
  SetActive(nextTextObject, shown);
}

void TutorialPanel::SetHudHidden(bool hidden) {
  // Showing the HUD again switches on every listed object, including one that was already off
  // before it was hidden.
  for (const auto& object : disableObjects) SetActive(object, !hidden);
}

void TutorialPanel::SetDarkImages(bool dark) {
  // Pictures keep their own tints: darkened from theirs, and given theirs back (not white).
  if (dark && !darkened_) {
    // Colours are taken only on the way from light to dark; a repeated dark call would otherwise
    // store the darkened ones as the originals.
    lightColors_.clear();
    for (const auto& handle : darkImages) {
      const engine::Image* image = handle.Get();
      // A missing picture still gets an entry, so that both lists keep matching by index.
      lightColors_.push_back(image ? image->color : engine::Color::White());
    }
  }
  if (dark == darkened_) return;
  darkened_ = dark;
  // A picture appended to the list while dark has no stored colour, and the second bound leaves it
  // alone.
  for (std::size_t i = 0; i < darkImages.size() && i < lightColors_.size(); ++i) {
    engine::Image* image = darkImages[i].Get();
    if (!image) continue;
    const engine::Color light = lightColors_[i];
    // Each channel is multiplied by the tint, so a red of 0.8 under a tint of 0.5 would become
    // 0.4; the alpha stays, so transparent pictures keep their transparency.
    image->color =
        dark ? engine::Color{light.r * kDarkTint.r, light.g * kDarkTint.g, light.b * kDarkTint.b, light.a} : light;
  }
}

void TutorialPanel::SetSmallestFontSize(int size) {
  if (engine::Text* text = explanationText.Get()) text->resizeTextMinSize = size;
}

void TutorialPanel::SetPanelActive(bool active) {
  // Switching the panel off does not undo the darkening; that takes SetDarkImages(false).
  gameObject().SetActive(active);
}

}  // namespace game
