#pragma once
// The root of an interface: maps its rect transforms to the screen, either straight onto the
// pixels (overlay) or in front of a camera (so interface objects share the scene's units), and
// orders the canvases for drawing and for the pointer. A canvas below another canvas lays out
// like any rectangle; with `overrideSorting` it keeps a sorting order of its own.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;
class World;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  // The canvas units per scene unit of a sprite, for an image's native size.
  static constexpr float kReferencePixelsPerUnit = 100.f;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Distance in front of the camera of a camera canvas.
  float planeDistance = 100.f;
  int sortingOrder = 0;
  // A nested canvas sorts by its own order only with this set.
  bool overrideSorting = false;

  // A camera canvas without a camera is drawn as an overlay.
  void SetWorldCamera(Camera* camera);
  Camera* WorldCameraOrNull() const;
  // The camera whose view a camera canvas fills; nullptr for an overlay.
  Camera* EventCameraOrNull() const;

  // The outermost canvas on the object or above it, nullptr when there is none.
  static Canvas* RootOfOrNull(const Transform& transform);
  bool IsRootCanvas() const;
  Canvas& RootCanvas() const;
  // The order this canvas draws at: its own when it is a root or overrides, else its parent's.
  int EffectiveSortingOrder() const;

  // Canvas units to pixels, from the canvas scaler (1 without one).
  float ScaleFactor() const;
  // The size of a root canvas in canvas units: the screen (or the camera's viewport) divided by
  // the scale factor.
  Vector2 CanvasSize() const;
  // The screen area a root canvas covers, in pixels.
  Rect PixelRect() const;

  Vector2 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector2 screen) const;

  // Places a root canvas's transform over its screen area; the rect transform calls this.
  void PlaceRoot(RectTransform& rect);
  // Lays out again every root canvas whose screen area or scale changed (a resize, a new safe
  // camera viewport), and every branch moved to another parent since its last layout. Canvases
  // do it every frame; the event system runs it before it hit-tests, the draw list before it lists.
  static void ForceUpdateCanvases(World& world);

  void Awake() override;
  void Update() override;

 private:
  bool IsOverlay() const;
  // World units per canvas unit of a root canvas.
  float WorldScale() const;
  // The same answers read from this canvas as the root: a caller that has the root (a root's own
  // frame step, its placing) climbs the tree once, not once for each answer.
  bool OwnIsOverlay() const;
  Camera* OwnEventCameraOrNull() const;
  float OwnScaleFactor() const;
  Rect OwnPixelRect() const;
  float OwnWorldScale() const;
  // The same from values the caller has read already: the screen size, the pixel rect and the camera.
  float OwnScaleFactor(Vector2 screen) const;
  float OwnWorldScale(Vector2 screen, const Rect& pixels, const Camera* camera) const;
  static Vector2 ScreenSize();
  void RefreshIfChanged();
  // True when it laid out any branch.
  static bool LayOutMovedBranches(Transform& transform);

  Handle<Camera> worldCamera_;
  Rect placedPixelRect_{};
  float placedScale_ = 0.f;
  Vector3 placedCameraPosition_{};
  float placedOrthographicSize_ = 0.f;
  // The tree count at the last walk that found no moved branch; the walk is skipped until it moves.
  std::uint64_t settledTreeChanges_ = ~std::uint64_t{0};
};

}  // namespace engine
