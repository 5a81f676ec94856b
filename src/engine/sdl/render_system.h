#pragma once
// Draws the world into the SDL window in the world's render phase. The app attaches it while
// the window is open; detached, it draws nothing (headless runs keep only the data).

#include "engine/core/world.h"

namespace engine::sdl {

class SdlWindow;
class SpriteAtlas;
class FontLibrary;

class RenderSystem : public WorldSystem {
 public:
  void Attach(SdlWindow& window, SpriteAtlas& atlas, FontLibrary& fonts);
  void Detach();
  bool IsAttached() const { return window_ != nullptr; }

  void OnRender() override;

 private:
  SdlWindow* window_ = nullptr;
  SpriteAtlas* atlas_ = nullptr;
  FontLibrary* fonts_ = nullptr;
};

}  // namespace engine::sdl
