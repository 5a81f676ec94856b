#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// The built-in estimate: a character is half the font size wide, a line one font size high.
TEST(Text, BestFitTakesTheLargestSizeThatFitsTheRectangle) {
  struct Case {
    const char* text;
    Vector2 box;
    int minSize;
    int maxSize;
    int expected;
  };
  World world;
  Canvas& canvas = testing::AddCanvas(world, "Canvas");
  RectTransform& rect = testing::AddRect(world, "Label", &canvas.transform(), {});
  Text& label = rect.gameObject().AddComponent<Text>();
  label.resizeTextForBestFit = true;
  for (const Case& c : {
           Case{"1234", {200.f, 40.f}, 10, 60, 40},                  // one line, limited by the height
           Case{"1234", {200.f, 20.f}, 10, 60, 20},                  // the same text in a lower rectangle
           Case{"12345678", {100.f, 100.f}, 10, 60, 50},             // two lines of four; 51 needs three
           Case{"A", {200.f, 200.f}, 10, 60, 60},                    // room to spare: the maximum
           Case{"Too long to fit at all", {10.f, 5.f}, 10, 60, 10},  // never fits: the minimum
           Case{"AB\nCD", {100.f, 100.f}, 10, 80, 50},               // two explicit lines
       }) {
    label.text = c.text;
    label.resizeTextMinSize = c.minSize;
    label.resizeTextMaxSize = c.maxSize;
    rect.SetSizeDelta(c.box);
    EXPECT_EQ(label.ResolvedFontSize(), c.expected) << c.text;
  }
  label.resizeTextForBestFit = false;
  label.fontSize = 33;
  EXPECT_EQ(label.ResolvedFontSize(), 33);
}

// "Score" fitted into a 100 x 30 label.
Text& ScoreLabel(World& world) {
  Canvas& canvas = testing::AddCanvas(world, "Canvas");
  RectTransform& rect = testing::AddRect(world, "Label", &canvas.transform(), {.sizeDelta = {100.f, 30.f}});
  Text& label = rect.gameObject().AddComponent<Text>();
  label.text = "Score";
  label.resizeTextForBestFit = true;
  return label;
}

TEST(Text, AnInstalledMeasurerReplacesTheEstimate) {
  World world;
  Text& label = ScoreLabel(world);
  // A font whose lines are twice the font size high.
  TextMeasurer previous = Text::SetMeasurer([](const TextMeasureRequest& r) {
    return Vector2{1.f, 2.f * static_cast<float>(r.fontSize)};
  });
  EXPECT_EQ(label.ResolvedFontSize(), 15);
  Text::SetMeasurer(previous);
  EXPECT_EQ(label.ResolvedFontSize(), 30);
}

TEST(Text, BestFitIsMeasuredAgainOnlyWhenWhatItDependsOnChanged) {
  World world;
  Text& label = ScoreLabel(world);
  RectTransform& rect = RectTransform::Require(label.gameObject());
  int measured = 0;
  TextMeasurer previous = Text::SetMeasurer([&](const TextMeasureRequest& r) {
    ++measured;
    return Vector2{1.f, 2.f * static_cast<float>(r.fontSize)};
  });
  const int first = label.ResolvedFontSize();
  const int afterFirst = measured;
  EXPECT_GT(afterFirst, 0);
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(label.ResolvedFontSize(), first);
  EXPECT_EQ(measured, afterFirst) << "drawn again unchanged, it is not measured again";
  rect.SetSizeDelta({100.f, 60.f});
  EXPECT_EQ(label.ResolvedFontSize(), 30);
  label.text = "Other";
  label.ResolvedFontSize();
  EXPECT_GT(measured, 2 * afterFirst) << "a new size and a new text are measured";
  Text::SetMeasurer(previous);
}

}  // namespace
}  // namespace engine
