/*
 * Walks the world's interface draw list in order and records each visible item under its own clip.
 * DrawItem turns an item's corners into a Quad in SDL pixels, lays a text out once, then draws
 * shadows and outlines before the graphic itself. Images become a plain copy or fill where
 * DrawAsRect can manage it and triangles otherwise, while texts go through the TextCache. Draw
 * sets the output height and collects the caret texts first, because QuadOf and DrawItem read them
 * for every item.
 */
#include "engine/sdl/ui_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/frame_recorder.h"
#include "engine/sdl/sdl_color.h"
#include "engine/sdl/sprite_atlas.h"
#include "engine/sdl/text_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"

namespace engine::sdl {

// A graphic's rectangle on the screen in SDL pixels (y down), corner by corner, and how many
// pixels one canvas unit takes.
struct UiDrawer::Quad {
  SDL_FPoint lowerLeft, upperLeft, upperRight, lowerRight;
  float pixelsPerUnit = 1.f;

  // A point of the rectangle by its fractions (u right, v up).
  SDL_FPoint At(float u, float v) const {
    // Adds shares of the bottom and left edges to the lower-left corner, so it also holds for a
    // turned rectangle. The upper-right corner is not read: the shape is taken to be a
    // parallelogram.
    return SDL_FPoint{lowerLeft.x + (lowerRight.x - lowerLeft.x) * u + (upperLeft.x - lowerLeft.x) * v,
                      lowerLeft.y + (lowerRight.y - lowerLeft.y) * u + (upperLeft.y - lowerLeft.y) * v};
  }
  Quad Moved(float dx, float dy) const {
    Quad q = *this;
    for (SDL_FPoint* p : {&q.lowerLeft, &q.upperLeft, &q.upperRight, &q.lowerRight}) {
      p->x += dx;
      p->y += dy;
    }
    return q;
  }
};

namespace {

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  // No overlap gives a zero size, which Draw tests for to skip the item.
  if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

// Rounds the edges and subtracts them instead of rounding the size, so neighbours that share an
// edge meet on the same pixel: x 0.4 with width 10.2 runs from 0 to 11, where the rounded width
// alone would be 10. The top edge is the output height less the rectangle's upper y, since SDL
// counts downwards.
SDL_Rect ToSdlRect(const Rect& screen, int outputHeight) {
  const int x0 = static_cast<int>(std::lround(screen.x));
  const int y0 = static_cast<int>(std::lround(static_cast<float>(outputHeight) - screen.y - screen.height));
  return SDL_Rect{x0, y0, static_cast<int>(std::lround(screen.x + screen.width)) - x0,
                  static_cast<int>(std::lround(static_cast<float>(outputHeight) - screen.y)) - y0};
}

// The fan of a radial fill: the rectangle's part swept from `start` degrees through `sweep`
// degrees (negative: clockwise) about `centre`, all in the rectangle's fractions.
std::vector<Vector2> RadialOutline(Vector2 centre, float start, float sweep) {
  // Follows a ray from the centre to the side it meets first: each direction component gives the
  // distance to the side it heads for, and the smallest wins. From (0.5, 0.5) at 0 degrees that is
  // 0.5, ending at (1, 0.5). Components near 0 are left out, because a rounding error in place of
  // 0 would, with the centre on a side, cut the ray to nothing.
  auto boundary = [&](float degrees) {
    const float a = degrees * mathf::kDeg2Rad;
    const Vector2 dir{std::cos(a), std::sin(a)};
    float t = 1e9f;
    if (dir.x > 1e-6f) t = std::min(t, (1.f - centre.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -centre.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (1.f - centre.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -centre.y / dir.y);
    // SDL refuses texture coordinates even a rounding error outside 0..1.
    const Vector2 p = centre + dir * t;
    return Vector2{mathf::Clamp01(p.x), mathf::Clamp01(p.y)};
  };
  std::vector<float> angles{start};
  // The corners the sweep passes, so the outline follows the rectangle exactly.
  std::vector<float> corners;
  for (Vector2 corner : {Vector2{0.f, 0.f}, Vector2{1.f, 0.f}, Vector2{1.f, 1.f}, Vector2{0.f, 1.f}}) {
    const Vector2 d = corner - centre;
    // A centre lying on a corner has no direction to it, and that corner is in the outline already
    // as the centre.
    if (d.SqrMagnitude() < 1e-8f) continue;
    corners.push_back(std::atan2(d.y, d.x) * mathf::kRad2Deg);
  }
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  std::vector<float> inside;
  for (float c : corners) {
    // atan2 answers within -180 to 180 while a sweep can leave that range, so whole turns are
    // added: a sweep from -90 through -360 degrees meets the corner at 135 as -225. The strict
    // comparisons keep a corner at either end from being listed twice.
    for (float k = -720.f; k <= 720.f; k += 360.f) {
      if (c + k > lo && c + k < hi) inside.push_back(c + k);
    }
  }
  // The corners must follow the direction of the sweep, or the outline would cross itself.
  std::sort(inside.begin(), inside.end());
  if (sweep < 0.f) std::reverse(inside.begin(), inside.end());
  angles.insert(angles.end(), inside.begin(), inside.end());
  angles.push_back(start + sweep);
  std::vector<Vector2> outline{centre};
  for (float a : angles) outline.push_back(boundary(a));
  return outline;
}

}  // namespace

void UiDrawer::Draw(World& world, int outputWidth, int outputHeight) {
  outputHeight_ = outputHeight;
  const UiDrawList list = UiDrawList::Build(world);
  caretTexts_.clear();
  for (InputField* field : world.FindObjectsOfType<InputField>()) {
    if (field->IsFocused() && field->textComponent) caretTexts_.insert(field->textComponent.Get());
  }
  const SDL_Rect whole{0, 0, outputWidth, outputHeight};
  for (const UiDrawItem& item : list.items) {
    const SDL_Rect clip = item.clip ? Intersect(whole, ToSdlRect(*item.clip, outputHeight)) : whole;
    // An item that could not show is dropped before its clip or any drawing is recorded.
    if (clip.w <= 0 || clip.h <= 0 || item.color.a <= 0.f) continue;
    out_->SetClip(&clip);
    DrawItem(item);
  }
  // Lifts the last item's clip so that it does not cut what is recorded next.
  out_->SetClip(nullptr);
}

UiDrawer::Quad UiDrawer::QuadOf(const UiDrawItem& item) const {
  auto sdl = [&](Vector2 p) { return SDL_FPoint{p.x, static_cast<float>(outputHeight_) - p.y}; };
  const auto& c = item.corners;  // lower-left, upper-left, upper-right, lower-right
  Quad quad{sdl(c[0]), sdl(c[1]), sdl(c[2]), sdl(c[3]), 1.f};
  const float width = item.graphic->rectTransform().Size().x;
  // The bottom edge's length in pixels over the width in canvas units: 300 pixels for a width of
  // 200 gives 1.5. Taken along the edge, it does not change when the rectangle turns; a width of 0
  // keeps the scale at 1.
  if (width > 0.f) quad.pixelsPerUnit = (c[3] - c[0]).Magnitude() / width;
  return quad;
}

void UiDrawer::DrawItem(const UiDrawItem& item) {
  const Quad quad = QuadOf(item);
  const Image* image = item.AsImage();
  const Text* text = item.AsText();
  // A label is laid out once; its shadows and outlines draw the same lines moved.
  const std::optional<TextBlock> block = text ? LayOut(*text, quad) : std::nullopt;
  // Without a layout there is nothing to draw, so the text's shadows are skipped too.
  if (text && !block) return;
  // The text block keeps its original box, so a moved quad reaches it as the offset between the
  // two lower-left corners.
  auto draw = [&](const Quad& q, Color c, bool caret) {
    if (image) DrawImage(*image, q, c);
    if (block) DrawText(*block, q.lowerLeft.x - quad.lowerLeft.x, q.lowerLeft.y - quad.lowerLeft.y, c, caret);
  };
  // Shadows and outlines lie beneath the graphic, in their own colour.
  for (const Shadow* shadow : item.graphic->gameObject().GetComponents<Shadow>()) {
    if (!shadow->Enabled()) continue;
    Color effect = shadow->effectColor;
    // Scaled by the item's own alpha, so an effect fades together with its graphic.
    effect.a *= item.color.a;
    const float dx = shadow->effectDistance.x * quad.pixelsPerUnit;
    // Effect distances count y upwards and SDL downwards, hence the minus: (1, -1) at 2 pixels per
    // unit moves 2 right and 2 down.
    const float dy = -shadow->effectDistance.y * quad.pixelsPerUnit;
    // An Outline is a Shadow as well, so it arrives in this same loop; it draws four copies, one
    // towards each diagonal.
    if (dynamic_cast<const Outline*>(shadow)) {
      for (auto [sx, sy] : {std::pair{1.f, 1.f}, {-1.f, 1.f}, {1.f, -1.f}, {-1.f, -1.f}}) {
        draw(quad.Moved(dx * sx, dy * sy), effect, false);
      }
    } else {
      draw(quad.Moved(dx, dy), effect, false);
    }
  }
  // Only this last draw may carry the caret, so shadows never get one.
  draw(quad, item.color, text && caretTexts_.count(text) > 0);
}

bool UiDrawer::DrawAsRect(const Image& image, const Quad& quad, SDL_Texture* texture, SDL_Color color, float u0,
                          float v0, float u1, float v1) {
  // An upright rectangle showing the whole picture (or a filled part of a plain colour) is a copy
  // or a fill, which a software renderer does far faster than it fills triangles.
  constexpr float kSlack = 0.01f;
  // Besides turned rectangles, mirrored and flipped ones fail this test, since the target built
  // below needs a positive width and height.
  const bool upright = std::fabs(quad.lowerLeft.y - quad.lowerRight.y) < kSlack &&
                       std::fabs(quad.lowerLeft.x - quad.upperLeft.x) < kSlack &&
                       quad.lowerRight.x > quad.lowerLeft.x && quad.lowerLeft.y > quad.upperLeft.y;
  if (!upright) return false;
  const float fill = image.FillAmount();
  // True tells DrawImage that the image is done with, which includes an empty fill that draws
  // nothing; a filled picture or a radial fill returns false and goes on to triangles.
  if (image.type == Image::Type::Filled) {
    // A part of a picture would need its part of the texture; a plain colour is the same everywhere.
    if (image.sprite || fill <= 0.f) return fill <= 0.f;
    // Only a sprite can have its aspect kept, so a plain colour arrives with the full 0 to 1 and
    // the fill may overwrite a bound: 0.25 from the right covers 0.75 to 1.
    if (image.fillMethod == Image::FillMethod::Horizontal) {
      if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right)) {
        u0 = 1.f - fill;
      } else {
        u1 = fill;
      }
    } else if (image.fillMethod == Image::FillMethod::Vertical) {
      if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top)) {
        v0 = 1.f - fill;
      } else {
        v1 = fill;
      }
    } else {
      return false;
    }
  }
  const SDL_FPoint low = quad.At(u0, v0);
  const SDL_FPoint high = quad.At(u1, v1);
  // The lower corner has the larger y in SDL, so the top comes from the high point and the height
  // is low minus high.
  SDL_FRect target{low.x, high.y, high.x - low.x, low.y - high.y};
  if (!image.sprite) {
    // A plain colour is a fill; stretching the one-pixel white texture would lose it to clipping.
    out_->SetDrawColor(color);
    out_->FillRect(target);
    return true;
  }
  // About its painted size, a picture keeps its centre and takes that size.
  const SDL_FPoint centre{target.x + target.w / 2.f, target.y + target.h / 2.f};
  SnapToTexture(texture, target.w, target.h);
  target.x = centre.x - target.w / 2.f;
  target.y = centre.y - target.h / 2.f;
  out_->SetTextureTint(texture, color);
  out_->Copy(texture, target);
  return true;
}

void UiDrawer::DrawImage(const Image& image, const Quad& quad, Color color) {
  SDL_Texture* texture = image.sprite ? atlas_->TextureFor(image.sprite->name) : atlas_->White();
  if (!texture) return;
  // The part of the rectangle the picture covers, in the rectangle's fractions.
  float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
  if (image.preserveAspect && image.sprite && image.sprite->size.x > 0.f && image.sprite->size.y > 0.f) {
    // Lengths along the edges, so a turned rectangle keeps its true proportions.
    const float w = std::hypot(quad.lowerRight.x - quad.lowerLeft.x, quad.lowerRight.y - quad.lowerLeft.y);
    const float h = std::hypot(quad.upperLeft.x - quad.lowerLeft.x, quad.upperLeft.y - quad.lowerLeft.y);
    const float spriteAspect = image.sprite->size.x / image.sprite->size.y;
    if (w > 0.f && h > 0.f) {
      // A rectangle too wide for the picture leaves bands at its sides, one too tall above and
      // below. A square picture in 200 by 100 gets a share of 0.5 and covers u from 0.25 to 0.75.
      if (w / h > spriteAspect) {
        const float share = spriteAspect * h / w;
        u0 = (1.f - share) / 2.f;
        u1 = u0 + share;
      } else {
        const float share = w / spriteAspect / h;
        v0 = (1.f - share) / 2.f;
        v1 = v0 + share;
      }
    }
  }
  const SDL_Color c = ToSdl(color);
  if (DrawAsRect(image, quad, texture, c, u0, v0, u1, v1)) return;
  // Positions go from the picture's fractions to the covered part and then to the quad. Texture
  // coordinates run downwards, hence 1 - v, and stay those of the picture, so a partial fill shows
  // part of it unstretched.
  auto vertex = [&](float u, float v) {  // u, v within the picture
    return SDL_Vertex{quad.At(u0 + (u1 - u0) * u, v0 + (v1 - v0) * v), c, SDL_FPoint{u, 1.f - v}};
  };
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Corners go lower-left, upper-left, upper-right, lower-right; the two triangles share the
  // diagonal from 0 to 2.
  auto addQuad = [&](float a0, float b0, float a1, float b1) {
    vertices = {vertex(a0, b0), vertex(a0, b1), vertex(a1, b1), vertex(a1, b0)};
    indices = {0, 1, 2, 0, 2, 3};
  };
  const float fill = image.FillAmount();
  if (image.type != Image::Type::Filled) {
    addQuad(0.f, 0.f, 1.f, 1.f);
  } else if (fill <= 0.f) {
    return;
  } else if (image.fillMethod == Image::FillMethod::Horizontal) {
    if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right))
      addQuad(1.f - fill, 0.f, 1.f, 1.f);
    else
      addQuad(0.f, 0.f, fill, 1.f);
  } else if (image.fillMethod == Image::FillMethod::Vertical) {
    if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top))
      addQuad(0.f, 1.f - fill, 1.f, 1.f);
    else
      addQuad(0.f, 0.f, 1.f, fill);
  } else {
    // Where the sweep turns about and where it starts, clockwise, per method and origin.
    struct Radial {
      Vector2 centre;
      float start;
    };
    // Angles are in degrees, counterclockwise from the right with y up, so -90 points down.
    float range = 360.f;
    Radial r{{0.5f, 0.5f}, -90.f};
    // Keeps the origin within the four entries of each table below.
    const int o = std::clamp(image.fillOrigin, 0, 3);
    if (image.fillMethod == Image::FillMethod::Radial90) {
      range = 90.f;
      // The centres are the corners from lower-left on, clockwise. Each start is chosen so that 90
      // degrees clockwise stays inside the rectangle: from (0, 0) the sweep goes from the left
      // side, at 90, to the bottom, at 0.
      const Radial table[] = {{{0.f, 0.f}, 90.f}, {{0.f, 1.f}, 0.f}, {{1.f, 1.f}, -90.f}, {{1.f, 0.f}, 180.f}};
      r = table[o];
    } else if (image.fillMethod == Image::FillMethod::Radial180) {
      range = 180.f;
      // The centres are the middles of the bottom, left, top and right sides, each with a start
      // whose clockwise half turn crosses the rectangle.
      const Radial table[] = {{{0.5f, 0.f}, 180.f}, {{0.f, 0.5f}, 90.f}, {{0.5f, 1.f}, 0.f}, {{1.f, 0.5f}, -90.f}};
      r = table[o];
    } else {
      const float starts[] = {-90.f, 0.f, 90.f, 180.f};
      r.start = starts[o];
    }
    // Counterclockwise starts where the full clockwise sweep would end and runs back. With
    // Radial90, origin 0 and a fill of 0.5, clockwise goes from 90 to 45 and counterclockwise from
    // 0 to 45.
    const float start = image.fillClockwise ? r.start : r.start - range;
    const float sweep = image.fillClockwise ? -fill * range : fill * range;
    const std::vector<Vector2> outline = RadialOutline(r.centre, start, sweep);
    for (Vector2 p : outline) vertices.push_back(vertex(p.x, p.y));
    // Each triangle joins the centre, at index 0, to two neighbouring outline points, so n points
    // give n - 2 triangles.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
      indices.insert(indices.end(), {0, i, i + 1});
    }
  }
  out_->Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                 static_cast<int>(indices.size()));
}

std::optional<UiDrawer::TextBlock> UiDrawer::LayOut(const Text& text, const Quad& quad) const {
  TextBlock block;
  // The font size is scaled to screen pixels before rendering, so glyphs are made at the size
  // shown: 24 at 1.5 pixels per unit gives 36.
  block.pixelSize = static_cast<int>(std::lround(static_cast<float>(text.ResolvedFontSize()) * quad.pixelsPerUnit));
  block.font = fonts_->FontOrNull(block.pixelSize);
  if (!block.font || block.pixelSize < 2) return std::nullopt;
  const float left = std::min(quad.lowerLeft.x, quad.upperLeft.x);
  const float top = std::min(quad.upperLeft.y, quad.upperRight.y);
  block.box = SDL_FRect{left, top, std::fabs(quad.lowerRight.x - quad.lowerLeft.x),
                        std::fabs(quad.lowerLeft.y - quad.upperLeft.y)};
  // Rounded down so that the wrapping width never exceeds the box; a box narrower than one pixel
  // gives 0, which turns wrapping off.
  block.lines = &texts_->Lines(text.text, block.pixelSize, static_cast<int>(std::floor(block.box.w)));
  // Alignments are numbered row by row, three columns to a row: 5 gives column 2 and row 1, the
  // right of the middle row.
  block.column = static_cast<int>(text.alignment) % 3;
  block.row = static_cast<int>(text.alignment) / 3;
  block.lineSpacing = text.lineSpacing;
  return block;
}

void UiDrawer::DrawText(const TextBlock& block, float dx, float dy, Color color, bool caret) {
  const SDL_FRect box{block.box.x + dx, block.box.y + dy, block.box.w, block.box.h};
  const SDL_FPoint end =
      texts_->DrawBlock(*block.lines, block.pixelSize, block.lineSpacing, box, block.column, block.row, ToSdl(color));
  if (!caret) return;
  const SDL_Color c = ToSdl(color);
  out_->SetDrawColor(c);
  // The caret stands one pixel after the last line and is a twelfth of the font size wide, but at
  // least one pixel so that it does not vanish: 36 gives 3, 8 gives 1.
  const SDL_FRect bar{end.x + 1.f, end.y, std::max(1.f, static_cast<float>(block.pixelSize) / 12.f),
                      static_cast<float>(TTF_FontHeight(block.font))};
  out_->FillRect(bar);
}

}  // namespace engine::sdl
