#pragma once
// Draws the world into the SDL window in the world's render phase: the scene's draw list, then
// the UI canvases over it. The app attaches it while the window is open; detached, it draws
// nothing (headless runs keep only the data).

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace engine::sdl {

class SdlWindow;
class SpriteAtlas;
class FontLibrary;
class SceneDrawer;
class TextCache;
class UiDrawer;

class RenderSystem : public WorldSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  void Attach(SdlWindow& window, SpriteAtlas& atlas, FontLibrary& fonts);
  void Detach();

  void OnRender() override;

 private:
  SdlWindow* window_ = nullptr;
  FontLibrary* fonts_ = nullptr;
  TextMeasurer previousMeasurer_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SceneDrawer> scene_;
  std::unique_ptr<UiDrawer> ui_;
};

}  // namespace engine::sdl
