#pragma once
// The curtain of a scene change: it closes over the old scene (a tip picture or plain black)
// while the next scene loads, lets that scene take over only once the closing has played, and in
// the play scene opens again over the new board, holding taps back and counting as a running
// animation until the stage-goal popup takes over.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "screens/popup_setting.h"

namespace engine {
struct AsyncOperation;
}

namespace game {

class PopupLoadingTutorial : public PopupSetting {
 public:
  std::vector<engine::SpritePtr> LoadingImageList;
  engine::Handle<engine::Image> TutorialImage;
  engine::Handle<engine::GameObject> missionGuid;
  bool isSceneChange = false;

  // Closes over the scene and loads `SceneName` behind it. `Time` is not read.
  void FadeIn(float Time, int ImageNum, std::string_view SceneName);
  // Opens over the play scene. `Time` is not read.
  void FadeOut(float Time, int ImageNum);
  // The closing or the opening animation has reached its end.
  void SceneChange() { isSceneChange = true; }

  // The back key and buttons do nothing; closing removes the curtain at once.
  void PressedBackKey() override {}
  void OnPopupSetting() override {}
  void OffPopupSetting() override;
  void OnButtonClick() override {}

  void Awake() override;
  void OnDestroy() override;
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  bool ShowsPicture(int imageNum) const;
  void ShowPicture(int imageNum);
  void Trigger(std::string_view name);
  engine::Routine Closing(std::string sceneName);
  engine::Routine Opening();
  void LowerAnimCount();

  std::shared_ptr<engine::AsyncOperation> load_;
  bool countsAsAnimation_ = false;
};

}  // namespace game
