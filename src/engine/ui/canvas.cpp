/*
 * Maps a root canvas's units to pixels and world space, and lays its tree out again when something
 * it depends on has changed. The scale, rect, event camera and conversion queries climb to the
 * outermost canvas and answer from its Own... methods, so a nested canvas reports the root's
 * values. PlaceRoot records the pixel rect, scale and camera state it used. RefreshIfChanged
 * compares these with the current values on each Update: a difference lays out the whole canvas,
 * otherwise only branches that need it are laid out.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  RefreshIfChanged();
}

Camera* Canvas::WorldCameraOrNull() const {
  return worldCamera_.Get();
}

bool Canvas::IsOverlay() const {
  return RootCanvas().OwnIsOverlay();
}

Camera* Canvas::EventCameraOrNull() const {
  return RootCanvas().OwnEventCameraOrNull();
}

bool Canvas::OwnIsOverlay() const {
  return renderMode == RenderMode::ScreenSpaceOverlay || !worldCamera_.Get();
}

Camera* Canvas::OwnEventCameraOrNull() const {
  return OwnIsOverlay() ? nullptr : worldCamera_.Get();
}

bool Canvas::IsRootCanvas() const {
  for (Transform* t = transform().Parent(); t; t = t->Parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas* Canvas::RootOfOrNull(const Transform& transform) {
  Canvas* root = nullptr;
  for (const Transform* t = &transform; t; t = t->Parent()) {
    // Overwritten at each canvas on the way up, so the last one found, the outermost, wins.
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return root;
}

Canvas& Canvas::RootCanvas() const {
  // The dereference relies on the climb starting at this canvas's own object, so it finds at least
  // this one.
  return *RootOfOrNull(transform());
}

int Canvas::EffectiveSortingOrder() const {
  if (overrideSorting || IsRootCanvas()) return sortingOrder;
  for (Transform* t = transform().Parent(); t; t = t->Parent()) {
    // The nearest canvas above answers by the same rule: under a root of order 1, a plain canvas
    // inside one that overrides with 20 also gets 20.
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c->EffectiveSortingOrder();
  }
  return sortingOrder;
}

float Canvas::ScaleFactor() const {
  return RootCanvas().OwnScaleFactor();
}

float Canvas::OwnScaleFactor() const {
  return OwnScaleFactor(ScreenSize());
}

float Canvas::OwnScaleFactor(Vector2 screen) const {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->Enabled()) return 1.f;
  return scaler->ScaleFactorFor(screen);
}

Vector2 Canvas::ScreenSize() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Canvas::PixelRect() const {
  return RootCanvas().OwnPixelRect();
}

Rect Canvas::OwnPixelRect() const {
  if (Camera* camera = OwnEventCameraOrNull()) return camera->PixelRect();
  const Vector2 screen = ScreenSize();
  return {0.f, 0.f, screen.x, screen.y};
}

Vector2 Canvas::CanvasSize() const {
  const Canvas& root = RootCanvas();
  const Rect pixels = root.OwnPixelRect();
  const float scale = root.OwnScaleFactor();
  // A 1920 by 1080 pixel area at scale 1.5 gives 1280 by 720 canvas units.
  return {pixels.width / scale, pixels.height / scale};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  if (Camera* camera = EventCameraOrNull()) return camera->WorldToScreenPoint(world).xy();
  return world.xy();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
  const Canvas& root = RootCanvas();
  if (Camera* camera = root.OwnEventCameraOrNull()) {
    return camera->ScreenToWorldPoint({screen.x, screen.y, root.planeDistance});
  }
  return {screen.x, screen.y, 0.f};
}

float Canvas::WorldScale() const {
  return RootCanvas().OwnWorldScale();
}

float Canvas::OwnWorldScale() const {
  const Vector2 screen = ScreenSize();
  Camera* camera = OwnEventCameraOrNull();
  return OwnWorldScale(screen, camera ? camera->PixelRect() : Rect{0.f, 0.f, screen.x, screen.y}, camera);
}

float Canvas::OwnWorldScale(Vector2 screen, const Rect& pixels, const Camera* camera) const {
  float scale = OwnScaleFactor(screen);
  // The orthographic size is half the view's height, so this factor is world units per pixel. With
  // size 5, a viewport 1000 pixels high and a scale factor of 2, one canvas unit is 2 * 10 / 1000
  // = 0.02 world units.
  if (camera && pixels.height > 0.f) scale *= 2.f * camera->orthographicSize / pixels.height;
  return scale;
}

void Canvas::PlaceRoot(RectTransform& rect) {
  const Canvas& root = RootCanvas();
  const Rect pixels = root.OwnPixelRect();
  const float scale = root.OwnWorldScale();
  Camera* camera = root.OwnEventCameraOrNull();
  const Vector2 pivot = rect.Pivot();
  const Vector2 pivotOnScreen{pixels.x + pixels.width * pivot.x, pixels.y + pixels.height * pivot.y};
  transform().SetLocalScale({scale, scale, 1.f});
  transform().SetPosition(ScreenToWorld(pivotOnScreen));
  // RefreshIfChanged tests these for exact equality, so both places must derive them the same way;
  // otherwise the canvas would be laid out again every frame.
  placedPixelRect_ = pixels;
  placedScale_ = scale;
  placedCameraPosition_ = camera ? camera->transform().Position() : Vector3{};
  placedOrthographicSize_ = camera ? camera->orthographicSize : 0.f;
}

void Canvas::RefreshIfChanged() {
  if (!IsRootCanvas()) return;
  // Every frame: the screen, the camera and its viewport are each read once.
  Camera* camera = OwnEventCameraOrNull();
  const Vector2 screen = ScreenSize();
  const Rect pixels = camera ? camera->PixelRect() : Rect{0.f, 0.f, screen.x, screen.y};
  const bool same = pixels == placedPixelRect_ && OwnWorldScale(screen, pixels, camera) == placedScale_ &&
                    (camera ? camera->transform().Position() : Vector3{}) == placedCameraPosition_ &&
                    (camera ? camera->orthographicSize : 0.f) == placedOrthographicSize_;
  if (!same) {
    // No longer settled: the next call that finds the placement unchanged must walk the tree, even
    // if the tree count has not moved.
    settledTreeChanges_ = ~std::uint64_t{0};
    RectTransform::Require(gameObject()).ApplyLayout();
    return;
  }
  // A layout writes positions only, but a branch laid out may hold rect transforms below plain
  // objects that only the next walk reaches: the tree is settled once a walk lays out nothing.
  const std::uint64_t changes = Transform::TreeChanges();
  if (changes == settledTreeChanges_) return;
  // The count is read before the walk and compared again after it, so a tree change made during
  // the walk leaves the canvas unsettled and the next call walks again.
  if (!LayOutMovedBranches(transform()) && Transform::TreeChanges() == changes) settledTreeChanges_ = changes;
}

bool Canvas::LayOutMovedBranches(Transform& transform) {
  bool laidOut = false;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    Transform& child = *transform.GetChild(i);
    RectTransform* rect = child.gameObject().GetComponent<RectTransform>();
    if (rect && rect->NeedsLayout()) {
      rect->ApplyLayout();  // lays out its whole branch
      laidOut = true;
    } else {
      // The recursive call stands first because || would skip it once laidOut is true, leaving
      // later siblings' branches without layout.
      laidOut = LayOutMovedBranches(child) || laidOut;
    }
  }
  return laidOut;
}

void Canvas::ForceUpdateCanvases(World& world) {
  for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) canvas->RefreshIfChanged();
}

void Canvas::Awake() {
  RectTransform::Require(gameObject()).ApplyLayout();
}

void Canvas::Update() {
  RefreshIfChanged();
}

}  // namespace engine
