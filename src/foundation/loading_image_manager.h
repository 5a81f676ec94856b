#pragma once
// What crosses a scene change through the curtain: whether the next play scene opens a curtain,
// which tip picture it shows (100: plain black) and the transition time handed along; and the
// flag the launch loader sets before the main scene, which the title screen clears. The world
// keeps one, so it survives scene loads and every world starts from the launch values.

#include "engine/core/world.h"

namespace game {

class LoadingImageManager : public engine::WorldSystem {
 public:
  static LoadingImageManager& Of(engine::World& world) { return world.GetSystem<LoadingImageManager>(); }
  static LoadingImageManager& Current() { return Of(engine::World::Current()); }

  // Tip pictures are drawn from numbers 0 to kTipPictures - 1; 100 is the plain black curtain.
  static constexpr int kTipPictures = 10;
  static constexpr int kBlack = 100;

  bool CallLoadingPopup = false;
  int LoadingImageNumber = 100;
  float SceneTransTime = 1.f;
  bool _isGameStart = false;
};

}  // namespace game
