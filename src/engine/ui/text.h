#pragma once
// A label drawn in a rect transform. The backend resolves `fontName` to a font file; with best
// fit the label takes the largest size between the minimum and the maximum at which the text
// fits its rectangle.

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/text_anchor.h"
#include "engine/ui/graphic.h"

namespace engine {

// What a measurer is asked: the size of `text` laid out at `fontSize`, wrapped at `wrapWidth`.
struct TextMeasureRequest {
  std::string_view text;
  std::string_view fontName;
  int fontSize = 14;
  float lineSpacing = 1.f;
  float wrapWidth = 0.f;
};
using TextMeasurer = std::function<Vector2(const TextMeasureRequest&)>;

class Text : public Graphic {
 public:
  std::string text;
  std::string fontName;  // empty: the backend's default font
  int fontSize = 14;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.f;

  // The size the label is drawn at. With best fit it is measured again only when the text, the
  // sizes, the rectangle or the measurer changed since the last time.
  int ResolvedFontSize() const;

  // The backend installs one that knows the fonts; returns the previous one. An empty measurer
  // restores the built-in estimate (every character half the font size wide, lines one font
  // size high times the line spacing), which headless runs use.
  static TextMeasurer SetMeasurer(TextMeasurer measurer);
  static Vector2 Measure(const TextMeasureRequest& request);

 private:
  // What the last best fit was worked out from, and its result.
  struct FitMemo {
    std::string text;
    std::string fontName;
    int sizes[3] = {-1, -1, -1};  // font size, minimum, maximum
    float lineSpacing = 0.f;
    Vector2 box;
    unsigned measurer = 0;
    int resolved = 0;
  };
  int BestFit(int low, int high, Vector2 box) const;

  mutable FitMemo fit_;
};

}  // namespace engine
