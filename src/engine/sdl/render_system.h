#pragma once
// Draws the world into the SDL window in the world's render phase: the scene's draw list, then
// the UI canvases over it. The app attaches it while the window is open; detached, it draws
// nothing (headless runs keep only the data). A frame equal to the one on screen is not drawn
// again, and the app then does not show it either.

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace engine::sdl {

class SdlWindow;
class SpriteAtlas;
class FontLibrary;
class FrameRecorder;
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

  // Whether this frame's render phase drew anything new (then the frame is to be shown).
  bool FrameDrawn() const { return frameDrawn_; }
  // Draws the last frame again, whether or not it was new (for reading its pixels back).
  void Redraw();
  // The next frame is drawn whatever it holds (the window's pixels were lost).
  void Invalidate();

 private:
  SdlWindow* window_ = nullptr;
  FontLibrary* fonts_ = nullptr;
  TextMeasurer previousMeasurer_;
  std::unique_ptr<FrameRecorder> recorder_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SceneDrawer> scene_;
  std::unique_ptr<UiDrawer> ui_;
  bool frameDrawn_ = false;
};

}  // namespace engine::sdl
