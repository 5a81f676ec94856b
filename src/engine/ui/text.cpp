/*
 * Measures text through one measurer shared by all labels, or through a built-in estimate when
 * none is installed, and searches for the best-fit font size. Each label remembers its last best
 * fit with the inputs behind it. Installing a measurer raises a generation number, which outdates
 * those results without having to find the labels.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
TextMeasurer& InstalledMeasurer() {
  static TextMeasurer measurer;
  return measurer;
}
// Raised with every measurer installed, so a best fit worked out with another one is redone.
unsigned& MeasurerGeneration() {
  // Starts above the 0 in a new FitMemo, so an unfilled memo does not pass for a valid one.
  static unsigned generation = 1;
  return generation;
}

// Breaks rows by character count, ignoring word boundaries. At font size 20, spacing 1 and wrap
// width 100, a row holds 10 characters, so 25 characters need 3 rows and measure 100 by 60.
Vector2 Estimate(const TextMeasureRequest& request) {
  const float glyph = 0.5f * static_cast<float>(request.fontSize);
  const float lineHeight = static_cast<float>(request.fontSize) * request.lineSpacing;
  const int perRow =
      request.wrapWidth > 0.f && glyph > 0.f ? std::max(1, static_cast<int>(std::floor(request.wrapWidth / glyph))) : 0;
  int rows = 0;
  int widest = 0;
  std::string_view rest = request.text;
  while (true) {
    const std::size_t end = rest.find('\n');
    const int chars = Utf8Length(rest.substr(0, end));
    if (perRow > 0) {
      // Rounds up, and an empty line still takes one row.
      rows += std::max(1, (chars + perRow - 1) / perRow);
      widest = std::max(widest, std::min(chars, perRow));
    } else {
      rows += 1;
      widest = std::max(widest, chars);
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {static_cast<float>(widest) * glyph, static_cast<float>(rows) * lineHeight};
}
}  // namespace

TextMeasurer Text::SetMeasurer(TextMeasurer measurer) {
  TextMeasurer previous = std::move(InstalledMeasurer());
  InstalledMeasurer() = std::move(measurer);
  ++MeasurerGeneration();
  return previous;
}

Vector2 Text::Measure(const TextMeasureRequest& request) {
  const TextMeasurer& measurer = InstalledMeasurer();
  return measurer ? measurer(request) : Estimate(request);
}

int Text::ResolvedFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  // Keeps the range valid when the limits are swapped or below 1: a minimum of 40 with a maximum
  // of 10 searches size 10 alone.
  const int low = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
  const int high = std::max(low, resizeTextMaxSize);
  const Vector2 box = rectTransform().Size();
  FitMemo& memo = fit_;
  // The numbers are compared before the strings, which cost more.
  if (memo.measurer == MeasurerGeneration() && memo.sizes[0] == fontSize && memo.sizes[1] == resizeTextMinSize &&
      memo.sizes[2] == resizeTextMaxSize && memo.lineSpacing == lineSpacing && memo.box == box && memo.text == text &&
      memo.fontName == fontName) {
    return memo.resolved;
  }
  memo = {text, fontName, {fontSize, resizeTextMinSize, resizeTextMaxSize}, lineSpacing, box, MeasurerGeneration(), 0};
  memo.resolved = BestFit(low, high, box);
  return memo.resolved;
}

int Text::BestFit(int low, int high, Vector2 box) const {
  auto fits = [&](int size) {
    const Vector2 needed = Measure({text, fontName, size, lineSpacing, box.x});
    return needed.x <= box.x && needed.y <= box.y;
  };
  // Larger sizes never fit better, so the largest fitting size is found by halving.
  if (!fits(low)) return low;
  // Holds the largest size known to fit. For 10 to 40 with 23 the largest that fits, the halving
  // tries 25, 17, 21, 23 and 24, then returns 23.
  int best = low;
  int lo = low + 1;
  int hi = high;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
