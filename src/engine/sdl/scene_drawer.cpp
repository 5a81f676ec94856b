/*
 * Turns a draw list into clip, copy and geometry calls in SDL pixels. Draw and DrawAboveInterface
 * share one path: Prepare sets viewport_ and the Mapping, DrawItems picks the items of its pass
 * and sets the clip for each, and DrawItem hands each to the drawer for its kind. Prepare has to
 * come first, since the clipping reads viewport_. Items are drawn in list order, so the list's
 * sorting decides what covers what.
 */
#include "engine/sdl/scene_drawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text_mesh.h"
#include "engine/sdl/frame_recorder.h"
#include "engine/sdl/sdl_color.h"
#include "engine/sdl/sprite_atlas.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/text_layout.h"

namespace engine::sdl {
namespace {

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  // Without an overlap SDL can leave a negative width or height in the result; callers get a plain
  // empty rectangle instead.
  if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

// `from` minus `cut`: up to four bands around the cut.
void Subtract(const SDL_Rect& from, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
  const SDL_Rect overlap = Intersect(from, cut);
  if (overlap.w <= 0 || overlap.h <= 0) {
    // Nothing is cut away, so the whole rectangle stays as one piece.
    out.push_back(from);
    return;
  }
  const int fromBottom = from.y + from.h, fromRight = from.x + from.w;
  const int cutBottom = overlap.y + overlap.h, cutRight = overlap.x + overlap.w;
  // The bands above and below take the full width, those at the sides only the overlap's height,
  // so no pixel lies in two bands. Cutting {20, 30, 40, 50} out of {0, 0, 100, 100} leaves {0, 0,
  // 100, 30}, {0, 80, 100, 20}, {0, 30, 20, 50} and {60, 30, 40, 50}.
  if (overlap.y > from.y) out.push_back({from.x, from.y, from.w, overlap.y - from.y});
  if (cutBottom < fromBottom) out.push_back({from.x, cutBottom, from.w, fromBottom - cutBottom});
  if (overlap.x > from.x) out.push_back({from.x, overlap.y, overlap.x - from.x, overlap.h});
  if (cutRight < fromRight) out.push_back({cutRight, overlap.y, fromRight - cutRight, overlap.h});
}

}  // namespace

// World units to SDL pixels (y down) through the camera.
struct SceneDrawer::Mapping {
  Vector3 eye;
  float pixelsPerUnit = 1.f;
  float centreX = 0.f;  // SDL pixels of the camera's position
  float centreY = 0.f;

  SDL_FPoint ToScreen(Vector2 world) const {
    // The y term is subtracted because world y runs up. With the eye at the origin, the centre at
    // (400, 300) and 50 pixels a unit, world (2, 1) lands on (500, 250).
    return SDL_FPoint{centreX + (world.x - eye.x) * pixelsPerUnit, centreY - (world.y - eye.y) * pixelsPerUnit};
  }
};

void SceneDrawer::Draw(const DrawList& list, int outputWidth, int outputHeight) {
  out_->SetClip(nullptr);
  if (!list.hasCamera) {
    out_->SetDrawColor(SDL_Color{0, 0, 0, 255});
    out_->Clear();
    return;
  }
  const SDL_Color background = ToSdl(list.view.background);
  // Alpha is forced to 255, so the cleared frame is opaque whatever the background's own alpha.
  out_->SetDrawColor(SDL_Color{background.r, background.g, background.b, 255});
  out_->Clear();
  Mapping map;
  if (Prepare(list, outputWidth, outputHeight, map)) DrawItems(list, map, false);
}

void SceneDrawer::DrawAboveInterface(const DrawList& list, int outputWidth, int outputHeight) {
  Mapping map;
  if (Prepare(list, outputWidth, outputHeight, map)) DrawItems(list, map, true);
}

bool SceneDrawer::Prepare(const DrawList& list, int outputWidth, int outputHeight, Mapping& map) {
  if (!list.hasCamera) return false;
  const Rect& pixels = list.view.pixelRect;
  // The camera's rectangle counts y from the bottom, SDL from the top: on a drawable 600 high, a
  // rectangle at y 0 with height 450 has its top at 600 - 0 - 450 = 150.
  viewport_ = SDL_Rect{static_cast<int>(std::lround(pixels.x)),
                       static_cast<int>(std::lround(static_cast<float>(outputHeight) - pixels.y - pixels.height)),
                       static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
  viewport_ = Intersect(viewport_, SDL_Rect{0, 0, outputWidth, outputHeight});
  map.eye = list.view.position;
  // orthographicSize is half the height the camera sees: 600 pixels and a size of 5 give 600 / 10
  // = 60 pixels a unit. A size of zero or less gives 0 instead of a division by zero, and sprites
  // then come out with no width and are skipped.
  map.pixelsPerUnit = list.view.orthographicSize > 0.f ? pixels.height / (2.f * list.view.orthographicSize) : 0.f;
  // Taken from the camera's full rectangle, not from the clipped viewport_, so a camera partly off
  // the drawable keeps its true centre.
  map.centreX = pixels.x + pixels.width / 2.f;
  map.centreY = static_cast<float>(outputHeight) - (pixels.y + pixels.height / 2.f);
  return true;
}

void SceneDrawer::DrawItems(const DrawList& list, const Mapping& map, bool aboveInterface) {
  const int above = SortingLayers::IndexOf(SortingLayers::kAboveInterface);
  bool any = false;
  for (const engine::DrawItem& item : list.items) {
    // The comparison puts each item in one pass only: those on the layer above the interface when
    // aboveInterface is true, the others when it is false.
    if ((item.sortingLayer == above) != aboveInterface || item.IsHiddenByMasks()) continue;
    any = true;
    if (item.maskInteraction == SpriteMaskInteraction::None) {
      out_->SetClip(&viewport_);
      DrawItem(item, list, map);
      continue;
    }
    // The item is drawn whole once for each region, and the clip lets through only that region's
    // part.
    for (const SDL_Rect& region : VisibleRegions(item, list, map)) {
      if (region.w <= 0 || region.h <= 0) continue;
      out_->SetClip(&region);
      DrawItem(item, list, map);
    }
  }
  // Leaves no clip behind for what is drawn next. A pass above the interface that found no item
  // has not touched the clip, so it adds no call.
  if (any || !aboveInterface) out_->SetClip(nullptr);
}

std::vector<SDL_Rect> SceneDrawer::VisibleRegions(const engine::DrawItem& item, const DrawList& list,
                                                  const Mapping& map) const {
  std::vector<SDL_Rect> maskRects;
  for (std::size_t index : item.masks) {
    const DrawMask& mask = list.masks[index];
    // A mask without a sprite covers nothing: it shows no part of an item visible inside masks and
    // cuts nothing from one visible outside.
    if (!mask.mask->sprite) continue;
    const Sprite& sprite = *mask.mask->sprite;
    // The box the mask's sprite covers, turned with its object.
    const float w = sprite.size.x * std::fabs(mask.transform.scale.x);
    const float h = sprite.size.y * std::fabs(mask.transform.scale.y);
    // Corners are measured from the pivot, the point the object turns about: width 4 with pivot
    // 0.5 runs from -2 to 2.
    const float left = -sprite.pivot.x * w, bottom = -sprite.pivot.y * h;
    const float angle = mask.transform.rotation * mathf::kDeg2Rad;
    const float c = std::cos(angle), s = std::sin(angle);
    // The bounds start inside out, so the first corner sets all four. A turned sprite gets the
    // upright box around its corners: 2 by 2 units turned by 45 degrees covers about 2.83 by 2.83.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto [lx, ly] : {std::pair{left, bottom}, {left + w, bottom}, {left, bottom + h}, {left + w, bottom + h}}) {
      const Vector2 world{mask.transform.position.x + lx * c - ly * s, mask.transform.position.y + lx * s + ly * c};
      const SDL_FPoint p = map.ToScreen(world);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    // The edges are rounded, and the size is their difference, so masks that share an edge also
    // share its pixel. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    const int x0 = static_cast<int>(std::lround(minX)), y0 = static_cast<int>(std::lround(minY));
    maskRects.push_back(
        SDL_Rect{x0, y0, static_cast<int>(std::lround(maxX)) - x0, static_cast<int>(std::lround(maxY)) - y0});
  }
  std::vector<SDL_Rect> regions;
  if (item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
    // Without any mask rectangle the list stays empty and the item is not drawn.
    for (const SDL_Rect& r : maskRects) regions.push_back(Intersect(r, viewport_));
    return regions;
  }
  regions.push_back(viewport_);
  // Each mask is cut out of whatever the masks before it left, so the pieces stay apart even where
  // masks overlap.
  for (const SDL_Rect& cut : maskRects) {
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& r : regions) Subtract(r, cut, next);
    regions.swap(next);
  }
  return regions;
}

void SceneDrawer::DrawItem(const engine::DrawItem& item, const DrawList& list, const Mapping& map) {
  (void)list;
  switch (item.kind) {
    case DrawKind::Sprite:
      DrawSprite(item, map);
      break;
    case DrawKind::Line:
      DrawLine(item, map);
      break;
    case DrawKind::Text:
      DrawTextMesh(item, map);
      break;
    case DrawKind::Particles:
      DrawParticles(item, map);
      break;
  }
}

void SceneDrawer::DrawSprite(const engine::DrawItem& item, const Mapping& map) {
  const SpriteRenderer* renderer = item.AsSprite();
  if (!renderer || !renderer->sprite || item.color.a <= 0.f) return;
  const Sprite& sprite = *renderer->sprite;
  SDL_Texture* texture = atlas_->TextureFor(sprite.name);
  if (!texture) return;
  const Vector3& scale = item.transform.scale;
  float w = item.size.x * std::fabs(scale.x) * map.pixelsPerUnit;
  float h = item.size.y * std::fabs(scale.y) * map.pixelsPerUnit;
  if (w <= 0.f || h <= 0.f) return;
  // Comes before the pivot arithmetic, so that target and centre are both worked out from the size
  // as it stands after this call.
  SnapToTexture(texture, w, h);
  // A negative scale mirrors like a flip; the pivot mirrors with it.
  const bool flipX = renderer->flipX != (scale.x < 0.f);
  // A flip and a negative scale cancel out: flipY set with scale.y at -1 draws upright.
  const bool flipY = renderer->flipY != (scale.y < 0.f);
  const float pivotX = flipX ? 1.f - sprite.pivot.x : sprite.pivot.x;
  const float pivotY = flipY ? 1.f - sprite.pivot.y : sprite.pivot.y;
  const SDL_FPoint at = map.ToScreen(item.transform.position.xy());
  // The pivot counts from the sprite's bottom, the target from its top, hence 1 - pivotY. A 40 by
  // 60 sprite with pivot (0.5, 0) at pixel (100, 200) gets its top left corner at (80, 140).
  const SDL_FRect target{at.x - pivotX * w, at.y - (1.f - pivotY) * h, w, h};
  out_->SetTextureTint(texture, ToSdl(item.color));
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (item.transform.rotation == 0.f && flip == 0) {
    out_->Copy(texture, target);
    return;
  }
  // Counted from the target's top left corner, this is the pivot again, so the sprite turns about
  // its object's position.
  const SDL_FPoint centre{pivotX * w, (1.f - pivotY) * h};
  // The scene turns counter-clockwise with y up; SDL turns clockwise with y down.
  out_->CopyEx(texture, target, -item.transform.rotation, centre, static_cast<SDL_RendererFlip>(flip));
}

namespace {

// A point of a line's strip: where, how far along (0 to 1) and which way it runs there.
struct LineSample {
  Vector2 at;
  float along = 0.f;
  Vector2 dir;
};

Vector2 Unit(Vector2 v) {
  // The lower bound on the length keeps a zero vector zero instead of dividing by zero.
  return v / std::max(v.Magnitude(), 1e-6f);
}

// The line's points, with points added wherever its width curve or colour gradient has a key,
// so that the strip bends its width and colour there too.
std::vector<LineSample> LineSamples(const LineRenderer& line, const std::vector<Vector3>& points) {
  std::vector<float> marks;
  for (const Keyframe& k : line.widthCurve.Keys()) marks.push_back(k.time);
  for (const GradientColorKey& k : line.colorGradient.ColorKeys()) marks.push_back(k.time);
  for (const GradientAlphaKey& k : line.colorGradient.AlphaKeys()) marks.push_back(k.time);
  // Sorted, because the loop below walks the marks once, side by side with the rising values in
  // along.
  std::sort(marks.begin(), marks.end());
  std::vector<float> along(points.size(), 0.f);
  for (std::size_t i = 1; i < points.size(); ++i)
    along[i] = along[i - 1] + (points[i] - points[i - 1]).xy().Magnitude();
  // Lengths become fractions of the whole: segments of 3 and 1 units give 0, 0.75 and 1. If all
  // points lie on one spot, the total is 0 and every fraction stays 0.
  const float total = along.back();
  for (float& a : along) a = total > 0.f ? a / total : 0.f;

  std::vector<LineSample> samples;
  samples.reserve(points.size() + marks.size());
  auto mark = marks.begin();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The side direction at a point: across the segment, or across both segments at a joint.
    const Vector2 before = i > 0 ? (points[i] - points[i - 1]).xy() : (points[1] - points[0]).xy();
    const Vector2 after = i + 1 < points.size() ? (points[i + 1] - points[i]).xy() : before;
    // Both directions are made unit length first, so a long segment does not outweigh a short one:
    // a turn from right to up gives the diagonal between them.
    Vector2 dir = Unit(before) + Unit(after);
    // A line that folds straight back has directions that cancel out; the outgoing one is used
    // instead.
    if (dir.Magnitude() < 1e-6f) dir = after;
    samples.push_back({points[i].xy(), along[i], Unit(dir)});
    if (i + 1 == points.size()) break;
    while (mark != marks.end() && *mark <= along[i]) ++mark;
    // Marks at or before this point are already skipped and one on the next point is left out, so
    // a point is not doubled by a key on it. A mark here lies strictly between the two, which also
    // keeps the division below from being by zero.
    for (; mark != marks.end() && *mark < along[i + 1]; ++mark) {
      // How far into this segment the mark lies: for 0.5 between 0 and 0.75 it is 0.67.
      const float f = (*mark - along[i]) / (along[i + 1] - along[i]);
      samples.push_back({mathf::Lerp(points[i], points[i + 1], f).xy(), *mark, Unit(after)});
    }
  }
  return samples;
}

}  // namespace

void SceneDrawer::DrawLine(const engine::DrawItem& item, const Mapping& map) {
  const LineRenderer* line = item.AsLine();
  // LineSamples reads the second point unasked, so shorter lines must stop here.
  if (!line || line->PositionCount() < 2) return;
  const std::vector<LineSample> samples = LineSamples(*line, line->WorldPositions());
  const Material* material = line->material.get();
  SDL_Texture* texture = material && material->mainTexture ? atlas_->TextureFor(material->mainTexture->name) : nullptr;
  const Vector2 scale = texture ? material->mainTextureScale : Vector2{1.f, 1.f};
  const Vector2 offset = texture ? material->mainTextureOffset : Vector2{};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const LineSample& s = samples[i];
    // The direction turned a quarter counter-clockwise: for a line running right, (1, 0), the side
    // is (0, 1), so left lies above it.
    const Vector2 side{-s.dir.y, s.dir.x};
    const float half = line->WidthAt(s.along) / 2.f;
    const SDL_Color color = ToSdl(line->ColorAt(s.along));
    // The texture coordinate follows the length travelled, not the point's number: a scale of 3
    // runs it from 0 to 3 over the whole line.
    const float u = s.along * scale.x + offset.x;
    const SDL_FPoint left = map.ToScreen(s.at + side * half);
    const SDL_FPoint right = map.ToScreen(s.at - side * half);
    vertices.push_back(SDL_Vertex{left, color, {u, offset.y + scale.y}});
    vertices.push_back(SDL_Vertex{right, color, {u, offset.y}});
    if (i > 0) {
      // Sample i owns vertices 2i (left) and 2i + 1 (right). The second sample has b = 2 and joins
      // the first with triangles 0, 1, 2 and 1, 3, 2.
      const int b = static_cast<int>(i) * 2;
      for (int k : {b - 2, b - 1, b, b - 1, b + 1, b}) indices.push_back(k);
    }
  }
  out_->Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                 static_cast<int>(indices.size()));
}

void SceneDrawer::DrawTextMesh(const engine::DrawItem& item, const Mapping& map) {
  const TextMesh* mesh = item.AsText();
  if (!mesh || mesh->text.empty() || item.color.a <= 0.f) return;
  const int fontSize = mesh->fontSize > 0 ? mesh->fontSize : kDefaultTextMeshFontSize;
  const float lineUnits = mesh->characterSize * static_cast<float>(fontSize) / 10.f * std::fabs(item.transform.scale.y);
  // Text is set at its final pixel size rather than stretched: characterSize 1 at font size 16 is
  // 1.6 units, which at 60 pixels a unit makes 96 pixels.
  const int pixelSize = static_cast<int>(std::lround(lineUnits * map.pixelsPerUnit));
  // Too small to read; this also catches a camera mapping of 0 pixels a unit.
  if (pixelSize < 2) return;
  const std::vector<std::string> lines = LayoutLines(nullptr, mesh->text, 0);
  float blockWidth = 0.f;
  for (const std::string& l : lines)
    blockWidth = std::max(blockWidth, static_cast<float>(texts_->Get(l, pixelSize).width));
  const float blockHeight = static_cast<float>(texts_->LineHeight(pixelSize) * static_cast<int>(lines.size()));
  const int column = static_cast<int>(mesh->anchor) % 3;  // left, centre, right
  const int row = static_cast<int>(mesh->anchor) / 3;     // upper, middle, lower
  const SDL_FPoint at = map.ToScreen(item.transform.position.xy());
  // The anchor names the point of the block that sits on the object. Anchor 5 is column 2, row 1:
  // the block starts a full width to the left and half its height above.
  const SDL_FRect block{at.x - blockWidth * static_cast<float>(column) * 0.5f,
                        at.y - blockHeight * static_cast<float>(row) * 0.5f, blockWidth, blockHeight};
  texts_->DrawBlock(lines, pixelSize, 1.f, block, static_cast<int>(mesh->alignment), 0, ToSdl(item.color));
}

void SceneDrawer::DrawParticles(const engine::DrawItem& item, const Mapping& map) {
  const ParticleSystem* system = item.AsParticles();
  if (!system || system->Particles().empty()) return;
  SDL_Texture* texture = system->sprite ? atlas_->TextureFor(system->sprite->name) : atlas_->Dot();
  if (!texture) return;
  // A sprite keeps its proportions: `size` is its width.
  const float aspect =
      system->sprite && system->sprite->size.x > 0.f ? system->sprite->size.y / system->sprite->size.x : 1.f;
  // Particles simulated in world space already carry world positions; the others are placed from
  // their object.
  const Vector2 origin =
      system->simulationSpace == ParticleSimulationSpace::World ? Vector2{} : item.transform.position.xy();
  // One call for the whole system: a quad a particle, its tint in its corners' colour.
  std::vector<SDL_Vertex>& vertices = particleVertices_;
  std::vector<int>& indices = particleIndices_;
  vertices.clear();
  indices.clear();
  for (const Particle& particle : system->Particles()) {
    const float halfWidth = particle.size * map.pixelsPerUnit / 2.f;
    if (halfWidth <= 0.f || particle.color.a <= 0.f) continue;
    const float halfHeight = halfWidth * aspect;
    const SDL_FPoint at = map.ToScreen(origin + particle.position.xy());
    const SDL_Color color = ToSdl(particle.color);
    // Taken from the vertices so far, not from the particle's number, since skipped particles add
    // none. The third quad starts at 8 and uses 8, 9, 10 and 8, 10, 11.
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({{at.x - halfWidth, at.y - halfHeight}, color, {0.f, 0.f}});
    vertices.push_back({{at.x + halfWidth, at.y - halfHeight}, color, {1.f, 0.f}});
    vertices.push_back({{at.x + halfWidth, at.y + halfHeight}, color, {1.f, 1.f}});
    vertices.push_back({{at.x - halfWidth, at.y + halfHeight}, color, {0.f, 1.f}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
  // Every particle may have been skipped as invisible.
  if (indices.empty()) return;
  out_->Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                 static_cast<int>(indices.size()));
}

}  // namespace engine::sdl
