#include "foundation/load_manager.h"

#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "foundation/data_container.h"
#include "foundation/language_manager.h"
#include "foundation/loading_image_manager.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"

namespace game {

void LoadManager::Start() {
  StartCoroutine(LoadAsyncScene());
}

engine::Routine LoadManager::WaitForGauge() {
  while (LoadingGauge && !LoadingGauge->_Checking) co_await engine::NextFrame{};
}

void LoadManager::ClearGauge() {
  if (LoadingGauge) LoadingGauge->_Checking = false;
}

void LoadManager::SetGaugeTarget(int percent) {
  if (!LoadingGauge) return;
  LoadingGauge->_Persent = percent;
  // Reaching the old target says nothing about the new one (the gauge may have reported its
  // target 0 in the frame the loading began).
  LoadingGauge->_Checking = false;
}

engine::Routine LoadManager::LoadAsyncScene() {
  co_await engine::WaitForSeconds{0.05f};

  engine::Device::SetScreenSleepAllowed(false);
  mainScene_ = world().LoadSceneAsync(kMainSceneName);
  mainScene_->allowSceneActivation = false;
  ClearGauge();
  co_await engine::WaitForEndOfFrame{};

  LoadingImageManager& crossing = LoadingImageManager::Of(world());
  crossing._isGameStart = true;
  crossing.LoadingImageNumber = LoadingImageManager::kBlack;
  SetGaugeTarget(29);
  co_await WaitForGauge();

  ClearGauge();
  co_await WaitForGauge();

  // The player's data first: the games service reads the sign-in flag and the language the
  // stored language.
  ClearGauge();
  world().targetFrameRate = 60;
  if (PlayerData* player = PlayerData::GetInstance()) player->LoadData();
  SetGaugeTarget(60);
  co_await WaitForGauge();

  ClearGauge();
  if (startServices) startServices();
  if (DataContainer* data = DataContainer::GetInstance()) data->InitData(PlayState::Of(world()).StageNumber);
  SetGaugeTarget(70);
  co_await WaitForGauge();

  ClearGauge();
  SetGaugeTarget(80);
  if (LanguageManager* language = LanguageManager::GetInstance()) language->Init();
  co_await WaitForGauge();

  ClearGauge();
  SetGaugeTarget(90);
  co_await WaitForGauge();

  ClearGauge();
  mainScene_->allowSceneActivation = true;
}

}  // namespace game
