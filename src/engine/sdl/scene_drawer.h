#pragma once
// Draws the scene's sorted draw list through its camera: sprites (colour, flip, rotation, scale,
// pivot, clipped by sprite masks), line renderers, text meshes and particles.
//
// Masks cut along the rectangle their sprite covers. A text mesh's line height in scene units
// is characterSize × fontSize / 10 (font size 0 reads as 16); texts and particles are not turned
// with their object.

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class FrameRecorder;
class SpriteAtlas;
class TextCache;

class SceneDrawer {
 public:
  SceneDrawer(FrameRecorder& out, SpriteAtlas& atlas, TextCache& texts) : out_(&out), atlas_(&atlas), texts_(&texts) {}

  // Clears to the camera's background (black without a camera) and draws the list on a
  // drawable of `outputHeight` pixels, all but the items above the interface.
  void Draw(const DrawList& list, int outputWidth, int outputHeight);
  // The items on the layer above the interface, over what is drawn already.
  void DrawAboveInterface(const DrawList& list, int outputWidth, int outputHeight);

  static constexpr int kDefaultTextMeshFontSize = 16;

 private:
  struct Mapping;
  // The camera's mapping and viewport for the drawable; false without a camera.
  bool Prepare(const DrawList& list, int outputWidth, int outputHeight, Mapping& map);
  void DrawItems(const DrawList& list, const Mapping& map, bool aboveInterface);
  void DrawItem(const engine::DrawItem& item, const DrawList& list, const Mapping& map);
  void DrawSprite(const engine::DrawItem& item, const Mapping& map);
  void DrawLine(const engine::DrawItem& item, const Mapping& map);
  void DrawTextMesh(const engine::DrawItem& item, const Mapping& map);
  void DrawParticles(const engine::DrawItem& item, const Mapping& map);
  // Screen rectangles (SDL's y down) where an item may show, from its masks.
  std::vector<SDL_Rect> VisibleRegions(const engine::DrawItem& item, const DrawList& list, const Mapping& map) const;

  FrameRecorder* out_;
  SpriteAtlas* atlas_;
  TextCache* texts_;
  SDL_Rect viewport_{};
  // Kept between frames so a burst's quads cost no allocation.
  std::vector<SDL_Vertex> particleVertices_;
  std::vector<int> particleIndices_;
};

}  // namespace engine::sdl
