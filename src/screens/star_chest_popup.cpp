/*
 * Runs the star chest from its entry to its removal, with animator states passing control along.
 * Leaving the entry state starts the open button's animation; StartAnim then fires "Open", and
 * leaving the opening state starts the reveal. Reveal draws and pays both rewards first, then
 * shows the coin, the booster and the close button in turn. EndAnim destroys the whole popup, and
 * the back key reaches it through the close button's own click handlers.
 */
#include "screens/star_chest_popup.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "foundation/booster_stock.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"

namespace game {
namespace {

// Each entry is an index into the coin amounts, repeated by weight: index 0 comes up 3 times in 6,
// index 1 twice and index 2 once.
constexpr std::array kGoldDraw = {0, 0, 0, 1, 1, 2};
// The same scheme for booster numbers: 0 has 3 chances in 8, 1 and 2 have 2 each, and 3 has 1.
// Changing an entry changes the odds, since the draw takes its range from the array's size.
constexpr std::array kBoosterDraw = {0, 0, 0, 1, 1, 2, 2, 3};

void Fire(engine::GameObject* object, std::string_view trigger) {
  engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
  if (animator && animator->HasController()) animator->SetTrigger(trigger);
}

// The holder's parent, which shows it with its animation.
engine::GameObject* HolderOf(const engine::Handle<engine::Image>& item) {
  const engine::Image* image = item.Get();
  engine::Transform* parent = image ? image->transform().Parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

void StarChestPopup::PressedBackKey() {
  // Until the close button is visible the back key is ignored, so it can't cut the reveal short.
  const engine::GameObject* close = _buttonClose.Get();
  if (close && close->ActiveInHierarchy()) OffPopupSetting();
}

void StarChestPopup::OffPopupSetting() {
  engine::GameObject* close = _buttonClose.Get();
  // The button's handlers are invoked instead of destroying the popup here, so both ways of
  // closing do the same work.
  if (engine::Button* button = close ? close->GetComponent<engine::Button>() : nullptr) button->onClick.Invoke();
}

void StarChestPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

int StarChestScript::DrawGold(const std::vector<int>& amounts) {
  const int entry = kGoldDraw[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kGoldDraw.size())))];
  // A short list pays 0 for a missing amount: with {100, 200}, entry 2 gives 0, while entries 0
  // and 1 pay as usual.
  return entry < static_cast<int>(amounts.size()) ? amounts[static_cast<std::size_t>(entry)] : 0;
}

int StarChestScript::DrawBooster() {
  return kBoosterDraw[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kBoosterDraw.size())))];
}

void StarChestScript::StartAnim() {
  Fire(&gameObject(), "Open");
  PlaySound("StarBoxGetItem");
  // Hiding the button keeps it from being pressed again while the chest opens.
  if (engine::GameObject* open = OpenButton.Get()) open->SetActive(false);
}

void StarChestScript::ChestOpen() {
  if (engine::GameObject* particle = ChestParticle.Get()) particle->SetActive(true);
}

void StarChestScript::EndAnim() {
  if (engine::GameObject* close = CloseButton.Get()) close->SetActive(false);
  if (engine::GameObject* light = ChestLight.Get()) light->SetActive(false);
  if (engine::GameObject* open = OpenButton.Get()) open->SetActive(true);
  // The popup goes rather than hiding: a hidden popup would stay on top of the stack.
  if (StarChestPopup* popup = gameObject().GetComponentInParent<StarChestPopup>()) {
    world().Destroy(&popup->gameObject());
  }
}

void StarChestScript::StartReveal() {
  // The opening state may be left more than once; the flag is set before the coroutine starts, so
  // the rewards are paid only the first time.
  if (revealed_) return;
  revealed_ = true;
  StartCoroutine(Reveal());
}

engine::Routine StarChestScript::Reveal() {
  if (Gold.size() < 3) {
    engine::Log::Error("StarChestScript: the chest has " + std::to_string(Gold.size()) +
                       " coin amounts of the three it draws from; the missing ones pay nothing");
  }
  wonGold_ = DrawGold(Gold);
  wonBooster_ = DrawBooster();
  if (engine::Image* coin = lItem.Get()) coin->sprite = GoldImage;
  if (engine::Text* text = _goldText.Get()) text->text = std::to_string(wonGold_);
  if (engine::Image* booster = rItem.Get()) {
    // A booster number without a picture clears the image, but the booster is still paid below.
    booster->sprite =
        wonBooster_ < static_cast<int>(ItemList.size()) ? ItemList[static_cast<std::size_t>(wonBooster_)] : nullptr;
  }
  // Both are paid before anything shows, together: leaving the scene during the reveal keeps them.
  if (PlayerData* player = PlayerData::GetInstance()) {
    player->SaveTogether([&] {
      player->SetGold(player->Gold() + wonGold_);
      // The drawn number follows the order of the pictures, so it is turned into the booster type
      // before the stock is touched.
      const EUseItem booster = BoosterOfNumber(wonBooster_);
      SetBoosterStock(*player, booster, BoosterStock(*player, booster) + 1);
    });
  }
  if (PopupManager* host = gameObject().GetComponentInParent<PopupManager>()) host->ChestOpen();

  // The waits add up: the coin shows after about 0.98 s, the booster after 1.46 s and the close
  // button after 1.86 s.
  co_await engine::WaitForSeconds{kCoinShows};
  if (engine::GameObject* light = ChestLight.Get()) light->SetActive(true);
  if (engine::GameObject* holder = HolderOf(lItem)) {
    // The holder is switched on before its trigger is fired, so that its animator is active when
    // the trigger arrives.
    holder->SetActive(true);
    Fire(holder, "Left");
  }
  co_await engine::WaitForSeconds{kBoosterShows};
  if (engine::GameObject* holder = HolderOf(rItem)) {
    holder->SetActive(true);
    Fire(holder, "Right");
  }
  PlaySound("StarBoxGetItem");
  co_await engine::WaitForSeconds{kCloseShows};
  if (engine::GameObject* close = CloseButton.Get()) {
    close->SetActive(true);
    Fire(close, "Start");
  }
  PlaySound("StarBoxClose");
}

void StarChestOpenAnim::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  const StarChestScript* chest = animator.gameObject().GetComponent<StarChestScript>();
  if (chest) Fire(chest->OpenButton.Get(), "Start");
}

void StarChestAnim::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  engine::GameObject& object = animator.gameObject();
  for (engine::Animator* each : object.GetComponentsInChildren<engine::Animator>()) {
    if (each->HasController()) each->SetTrigger("Open");
  }
  if (StarChestScript* chest = object.GetComponent<StarChestScript>()) {
    chest->ChestOpen();
    chest->StartReveal();
  }
}

}  // namespace game
