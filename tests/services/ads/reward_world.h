#pragma once
// The ad world with what a rewarded-ad screen needs around it: the facade over the live backend,
// the player's progress, and a popup host that records what it was asked to open.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "foundation/player_data.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_world.h"
#include "services/ads/reward_popup_host.h"

namespace game::testing {

// The wait popup as the host would open it.
class RecordingWaitPopup : public engine::Component, public RewardWaitPopup {
 public:
  RewardAsker* asker = nullptr;
  int loadFails = 0;
  int closes = 0;
  void LoadFail() override { ++loadFails; }
  void CloseWaitPopup() override {
    ++closes;
    if (asker) asker->CloseRewardPopup();
    world().Destroy(&gameObject());
  }
};

class RecordingHost : public engine::Component, public RewardPopupHost {
 public:
  std::vector<int> coins;
  int continues = 0;
  engine::Handle<RecordingWaitPopup> waitPopup;
  int waitPopupsOpened = 0;

  engine::GameObject* GetCoin(int value) override {
    coins.push_back(value);
    return nullptr;
  }
  void RewardContinueStage() override { ++continues; }
  RewardWaitPopup* CallRewardLoadingPop(RewardAsker& asker) override {
    ++waitPopupsOpened;
    RecordingWaitPopup& popup =
        world().CreateObject("Popup_NotRewardedAds", &transform()).AddComponent<RecordingWaitPopup>();
    popup.asker = &asker;
    waitPopup = &popup;
    return &popup;
  }
};

struct RewardWorld : AdWorld {
  explicit RewardWorld(engine::SettingsStore* shared = nullptr) : AdWorld(LUMORA_SOURCE_DIR "/assets", shared) {}
  ADManager& facade = MakeFacade();
  PlayerData& player = MakePlayer();
  RecordingHost& host = world.CreateObject("PopupManager").AddComponent<RecordingHost>();

  ADManager& MakeFacade() {
    engine::GameObject& holder = world.CreateObject("ADManager");
    world.DontDestroyOnLoad(holder);
    return holder.AddComponent<ADManager>();
  }
  PlayerData& MakePlayer() {
    engine::GameObject& holder = world.CreateObject("PlayerData");
    world.DontDestroyOnLoad(holder);
    PlayerData& made = holder.AddComponent<PlayerData>();
    made.LoadData();
    return made;
  }
};

}  // namespace game::testing
