/*
 * Counts stars into the gauge one at a time and hands control on after the last. A full gauge
 * fires the chest's trigger and leaves the touch to UnLockPop; otherwise PlusMyStar gives it back
 * itself. StarGaugeSetting writes the text, the fill and both counts, so it must supply the
 * starting values before stars are added.
 */
#include "screens/star_chest_status.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "screens/popup_manager.h"

namespace game {
namespace {

void Fire(engine::GameObject& object, std::string_view trigger) {
  engine::Animator* animator = object.GetComponent<engine::Animator>();
  if (animator && animator->HasController()) animator->SetTrigger(trigger);
}

}  // namespace

float StarChestStatus::GaugeFill(int MyStar, int NeedStar) {
  // Without a target nothing is missing once a star is in; 0 of 0 is an empty gauge, not the
  // quotient 0 / 0.
  if (NeedStar <= 0) return MyStar > 0 ? 1.f : 0.f;
  // The casts avoid integer division: 3 of 20 gives 0.15, not 0. A surplus such as 23 of 20 is
  // held at 1.
  return std::clamp(static_cast<float>(MyStar) / static_cast<float>(NeedStar), 0.f, 1.f);
}

void StarChestStatus::StarGaugeSetting(int MyStar, int NeedStar) {
  if (engine::Text* text = StarText.Get()) text->text = std::to_string(MyStar) + " / " + std::to_string(NeedStar);
  if (engine::Image* gauge = StarGauge.Get()) gauge->SetFillAmount(GaugeFill(MyStar, NeedStar));
  _myStar = MyStar;
  _needStar = NeedStar;
}

bool StarChestStatus::IsFull() const {
  return GaugeFill(_myStar, _needStar) >= 1.f;
}

void StarChestStatus::PlusMyStar(int num) {
  // The count is not capped: from 20 / 20 the text goes to 21 / 20 while the fill stays at 1.
  StarGaugeSetting(_myStar + 1, _needStar);
  // `num` is not an amount; a call with 3 still adds one star.
  if (num != 1) return;
  if (IsFull()) {
    Fire(gameObject(), "StarChestOn");
  } else if (PopupManager* host = HostOrNull()) {
    host->UnLockTouch();
  }
}

void StarChestStatus::UnLockPop() {
  Fire(gameObject(), "StarChestOff");
  if (PopupManager* host = HostOrNull()) {
    host->UnLockTouch();
    host->OnClickStarChest();
  }
}

PopupManager* StarChestStatus::HostOrNull() const {
  // The search starts at _parentPopup, not at this object's own parent, so without that handle no
  // touch is given back.
  const engine::GameObject* popup = _parentPopup.Get();
  const engine::Transform* parent = popup ? popup->transform().Parent() : nullptr;
  return parent ? parent->gameObject().GetComponent<PopupManager>() : nullptr;
}

void SimpleChest::StartOpen(engine::SpritePtr sprite, int intValue) {
  if (engine::Image* image = rewardImage.Get()) image->sprite = std::move(sprite);
  if (engine::Text* text = rewardText.Get()) text->text = "+ " + std::to_string(intValue);
  Fire(gameObject(), "Open2");
}

void SimpleChest::SetActiveFalse() {
  if (engine::GameObject* chest = _chest.Get()) chest->SetActive(false);
}

}  // namespace game
