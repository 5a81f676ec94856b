/*
 * AnimationStart writes the gained amount, adds the popup's own coin label to the host's labels
 * and triggers the animation, whose events drive the rest. GoldSetting puts that label back to the
 * balance before the gain, and GoldRefrash asks the host to refresh its coin labels. The balance
 * must already include the gain when GoldSetting runs. End takes the label off the host's list and
 * must come before the object is destroyed; both EndAnimation and DailyBonusEvent keep that order.
 */
#include "screens/get_coin_popup.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"
#include "screens/user_gold.h"

namespace game {
namespace {

// Looks at the direct parent only; a host further up is not found.
PopupManager* ParentHost(const engine::Component& c) {
  const engine::Transform* parent = c.transform().Parent();
  return parent ? parent->gameObject().GetComponent<PopupManager>() : nullptr;
}

}  // namespace

void GetCoinPopup::AnimationStart(int value) {
  PlaySound("RouletteBravo");
  RewardCoinValue = value;
  if (engine::Text* text = goldText.Get()) text->text = std::to_string(value);
  UserGold* label = gold.Get();
  // Without a label the popup still sounds and shows its amount, but neither its animation nor the
  // burst is started.
  if (!label) return;
  PopupManager* host = ParentHost(*this);
  if (host) host->GoldAdd(label);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Next_Me");
  if (host && !GetCoin_BeforePopup.empty()) {
    if (engine::GameObject* burst = world().Instantiate(GetCoin_BeforePopup, &host->transform())) {
      if (auto* animator = burst->GetComponent<engine::Animator>()) animator->SetTrigger("Normal");
    }
  }
  if (engine::GameObject* moving = moveObject.Get()) moving->SetActive(false);
}

void GetCoinPopup::GoldSetting() {
  UserGold* label = gold.Get();
  const PlayerData* player = PlayerData::GetInstance();
  // The gain is already in the balance: with 250 coins after a gain of 50, the label starts from
  // 200.
  if (label && player) label->SetRewardGold(player->Gold() - RewardCoinValue);
}

void GetCoinPopup::ClearRewardSetting(int num) {
  if (UserGold* label = gold.Get()) label->GetRewardGold(num);
}

void GetCoinPopup::GoldRefrash() {
  if (PopupManager* host = ParentHost(*this)) host->GoldRefresh();
  PlaySound("GetCoin");
}

void GetCoinPopup::End() {
  UserGold* label = gold.Get();
  if (!label) return;
  // Found by a search rather than through the parent, so the label is removed wherever the popup
  // stands.
  if (PopupManager* host = PopupManager::FindOrNull()) host->GoldRemove(label);
  label->StopCount();
}

void GetCoinPopup::EndAnimation() {
  End();
  world().Destroy(&gameObject());
}

engine::Routine GetCoinPopup::CoinRooting() {
  co_await engine::NextFrame{};
  engine::GameObject* moving = moveObject.Get();
  if (!moving) co_return;
  const engine::Vector3 end = moving->transform().LocalPosition();
  const engine::Vector3 start{0.f, 180.f, end.z};
  std::vector<engine::Vector3> path;
  float step = 0.005f;
  // The step grows by 0.0005 a frame, so the flight speeds up: t runs 0, 0.005, 0.0105, 0.0165 and
  // so on. That gives 55 points, the last at about 0.986.
  for (float t = 0.f; t < 1.f; t += step, step += 0.0005f) path.push_back(start + (end - start) * t);
  for (const engine::Vector3& point : path) {
    // Fetched again after every wait, because the object may have gone in the meantime.
    if (!(moving = moveObject.Get())) co_return;
    moving->transform().SetLocalPosition(point);
    co_await engine::NextFrame{};
  }
  // The path stops just short of t = 1, so the exact end is set here.
  if ((moving = moveObject.Get())) moving->transform().SetLocalPosition(end);
}

void GetCoinPopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "GoldSetting") GoldSetting();
  if (event.functionName == "GoldRefrash") GoldRefrash();
  if (event.functionName == "ClearRewardSetting") ClearRewardSetting(event.intParameter);
  if (event.functionName == "EndAnimation") EndAnimation();
}

// Destroys the animator's object even if it carries no GetCoinPopup.
void DailyBonusEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  engine::GameObject& popup = animator.gameObject();
  if (auto* coins = popup.GetComponent<GetCoinPopup>()) coins->End();
  popup.world().Destroy(&popup);
}

void CashItemUseing::StartItemAnimation() {
  if (PopupManager* host = Manager.Get()) host->SetisItemAnimation(true);
}

void CashItemUseing::EndItemAnimation() {
  if (PopupManager* host = Manager.Get()) host->SetisItemAnimation(false);
}

void CashItemUseing::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "StartItemAnimation") StartItemAnimation();
  if (event.functionName == "EndItemAnimation") EndItemAnimation();
}

}  // namespace game
