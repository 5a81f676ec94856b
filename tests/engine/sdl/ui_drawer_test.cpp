/*
 * Builds small interfaces in an offscreen 100 x 100 app, runs whole frames and reads back pixels,
 * so layout, drawing and input are tested together. The fixture supplies the world, one canvas and
 * helpers that place rectangles by their centre. A change to the scene shows in the pixels only
 * after the next offscreen.Frame(), so each test sets up, runs a frame and then looks. Input tests
 * queue SDL events and let a frame pick them up.
 */
#include "engine/sdl/ui_drawer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/sdl/offscreen_app.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine::sdl {
namespace {

// Opaque ARGB values, compared exactly, so a blended or slightly tinted pixel matches none of
// them.
constexpr std::uint32_t kBackground = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

// An overlay canvas over a 100 x 100 frame: canvas units are pixels, y up from the bottom.
struct UiDrawerTest : ::testing::Test {
  testing::OffscreenApp offscreen{100, 100};
  World& world = offscreen.world;
  Canvas* canvas = nullptr;

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the app and
    // canvas without checking them again.
    ASSERT_NE(offscreen.app, nullptr);
    canvas = &world.CreateObject("Canvas").AddComponent<Canvas>();
  }

  // Both anchors sit on the parent's lower-left corner, so the size delta is the full size and the
  // position is measured from that corner to the centre. Without a parent the rectangle goes
  // directly on the fixture's canvas; with one, the centre is relative to that parent, not to the
  // frame.
  RectTransform& AddRect(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent ? parent : &canvas->transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.f, 0.f});
    rect.SetAnchorMax({0.f, 0.f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
  }

  Image& AddImage(const std::string& name, Vector2 centre, Vector2 size, Color color, Transform* parent = nullptr) {
    Image& image = AddRect(name, centre, size, parent).gameObject().AddComponent<Image>();
    image.color = color;
    return image;
  }

  // The pixel at canvas point (x, y), y up.
  std::uint32_t At(float x, float y) { return offscreen.Pixel(static_cast<int>(x), static_cast<int>(100.f - y)); }
};

TEST_F(UiDrawerTest, AnImageCoversItsRectangleInItsColour) {
  // Covers x 30 to 70 and y 40 to 60, so the samples below lie one unit inside a corner and two
  // units outside an edge.
  AddImage("panel", {50.f, 50.f}, {40.f, 20.f}, {1.f, 0.f, 0.f, 1.f});
  offscreen.Frame();
  EXPECT_EQ(At(50.f, 50.f), kRed);
  EXPECT_EQ(At(31.f, 41.f), kRed) << "inside its lower-left corner";
  EXPECT_EQ(At(28.f, 50.f), kBackground) << "left of it";
  EXPECT_EQ(At(50.f, 62.f), kBackground) << "above it";
}

// Each case lists points that must be lit and points that must stay background, so both a fill
// that is too small and one that runs the wrong way are caught.
TEST_F(UiDrawerTest, FillAmountShowsThePartOfTheImage) {
  struct Case {
    std::string name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vector2> shown;  // fractions of the rectangle
    std::vector<Vector2> hidden;
  };
  // Points keep clear of the fill's edge, so rounding there cannot decide a case. A clockwise
  // quarter from the bottom sweeps from six to nine o'clock and lights the lower-left quadrant;
  // counter-clockwise it lights the lower-right one.
  const std::vector<Case> cases = {
      {"half from the left",
       Image::FillMethod::Horizontal,
       0,
       true,
       0.5f,
       {{0.1f, 0.5f}, {0.4f, 0.5f}},
       {{0.6f, 0.5f}, {0.9f, 0.5f}}},
      {"a quarter from the right",
       Image::FillMethod::Horizontal,
       1,
       true,
       0.25f,
       {{0.9f, 0.5f}},
       {{0.6f, 0.5f}, {0.1f, 0.5f}}},
      {"a third from the top",
       Image::FillMethod::Vertical,
       1,
       true,
       0.33f,
       {{0.5f, 0.9f}},
       {{0.5f, 0.5f}, {0.5f, 0.1f}}},
      {"a quarter turn from the bottom, clockwise",
       Image::FillMethod::Radial360,
       0,
       true,
       0.25f,
       {{0.3f, 0.1f}, {0.1f, 0.3f}},
       {{0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}}},
      {"a quarter turn from the bottom, counter-clockwise",
       Image::FillMethod::Radial360,
       0,
       false,
       0.25f,
       {{0.7f, 0.1f}, {0.9f, 0.3f}},
       {{0.3f, 0.3f}, {0.7f, 0.7f}}},
      {"three quarters round",
       Image::FillMethod::Radial360,
       0,
       true,
       0.75f,
       {{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}},
       {{0.8f, 0.2f}}},
      {"half of a corner sweep", Image::FillMethod::Radial90, 0, true, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
      {"half of a half turn from the bottom",
       Image::FillMethod::Radial180,
       0,
       true,
       0.5f,
       {{0.2f, 0.4f}},
       {{0.8f, 0.4f}}},
      {"empty", Image::FillMethod::Horizontal, 0, true, 0.f, {}, {{0.5f, 0.5f}, {0.05f, 0.5f}}},
      {"full", Image::FillMethod::Radial360, 2, true, 1.f, {{0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}}, {}},
  };
  for (const Case& c : cases) {
    // The gauge spans 10 to 90 on both axes, which is where 10 + 80 * fraction below comes from.
    // Half from the left lights x 10 to 50: fraction 0.4 falls on 42 and is blue, 0.6 falls on 58
    // and is not.
    Image& image = AddImage("gauge", {50.f, 50.f}, {80.f, 80.f}, {0.f, 0.f, 1.f, 1.f});
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    offscreen.Frame();
    for (Vector2 f : c.shown)
      EXPECT_EQ(At(10.f + 80.f * f.x, 10.f + 80.f * f.y), kBlue) << c.name << " at " << f.x << "," << f.y;
    for (Vector2 f : c.hidden)
      EXPECT_EQ(At(10.f + 80.f * f.x, 10.f + 80.f * f.y), kBackground) << c.name << " at " << f.x << "," << f.y;
    // The next case puts its gauge in the same place, so a leftover one would show blue at points
    // that should be hidden.
    world.Destroy(&image.gameObject());
  }
}

TEST_F(UiDrawerTest, CanvasesDrawOverTheSceneByTheirOrder) {
  Canvas& front = world.CreateObject("Front").AddComponent<Canvas>();
  // The fixture's canvas keeps its default order, so this one must come out on top even though the
  // other canvas gets its panel last.
  front.sortingOrder = 5;
  GameObject& frontPanel = world.CreateObject("front panel", &front.transform());
  RectTransform& rect = frontPanel.AddComponent<RectTransform>();
  rect.SetAnchorMin({0.f, 0.f});
  rect.SetAnchorMax({0.f, 0.f});
  rect.SetSizeDelta({20.f, 20.f});
  rect.SetAnchoredPosition({50.f, 50.f});
  frontPanel.AddComponent<Image>().color = {0.f, 0.f, 1.f, 1.f};
  // Made later but ordered behind.
  AddImage("back panel", {50.f, 50.f}, {40.f, 40.f}, {1.f, 0.f, 0.f, 1.f});
  offscreen.Frame();
  EXPECT_EQ(At(50.f, 50.f), kBlue) << "the higher order is in front";
  // x = 35 lies in the back panel (30 to 70) but outside the front one (40 to 60), which shows
  // that the back panel was drawn and not merely missing.
  EXPECT_EQ(At(35.f, 50.f), kRed);
}

// One label goes through three stages, each adding a component and running another frame: plain
// text, text with an outline, and both under a transparent group.
TEST_F(UiDrawerTest, TextsOutlinesAndGroupAlpha) {
  RectTransform& label = AddRect("label", {50.f, 50.f}, {90.f, 30.f});
  Text& text = label.gameObject().AddComponent<Text>();
  text.text = "WWW";
  text.fontSize = 20;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1.f, 0.f, 0.f, 1.f};
  // Counts exact matches in canvas rows 30 to 69, a band that holds the label's 35 to 65 with some
  // margin. Softened glyph edges are mixed colours and are not counted, so the tests ask for a
  // modest number of pixels instead of an exact one.
  auto count = [&](std::uint32_t color) {
    int n = 0;
    for (int y = 30; y < 70; ++y) {
      for (int x = 0; x < 100; ++x) n += At(static_cast<float>(x), static_cast<float>(y)) == color;
    }
    return n;
  };
  offscreen.Frame();
  const int red = count(kRed);
  EXPECT_GT(red, 20) << "the glyphs are drawn";
  // The label's rectangle starts at x = 5, so text aligned to the left would begin about here.
  EXPECT_EQ(At(5.f, 50.f), kBackground) << "centred, so the left edge stays clear";

  Outline& outline = label.gameObject().AddComponent<Outline>();
  outline.effectColor = {0.f, 0.f, 1.f, 1.f};
  outline.effectDistance = {2.f, 2.f};
  offscreen.Frame();
  EXPECT_GT(count(kBlue), 20) << "the outline shows around the glyphs";

  // The group sits on the label's own object, so its alpha has to reach both the text and the
  // outline beside it.
  label.gameObject().AddComponent<CanvasGroup>().alpha = 0.f;
  offscreen.Frame();
  EXPECT_EQ(count(kRed) + count(kBlue), 0) << "a transparent group hides its branch";
}

TEST_F(UiDrawerTest, AScrollViewClipsItsContentToTheViewport) {
  // The view covers 30 to 70 on both axes.
  RectTransform& view = AddRect("scroll", {50.f, 50.f}, {40.f, 40.f});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  // Placed relative to the view's lower-left corner (30, 30), so the centre lands on (50, 50) and
  // the content reaches from 5 to 95. Both background samples below are therefore inside the
  // content and outside the view; without clipping they would be red.
  RectTransform& content = AddRect("content", {20.f, 20.f}, {90.f, 90.f}, &view.transform());
  content.gameObject().AddComponent<Image>().color = {1.f, 0.f, 0.f, 1.f};
  scroll.content = &content;
  offscreen.Frame();
  EXPECT_EQ(At(50.f, 50.f), kRed) << "inside the viewport";
  EXPECT_EQ(At(25.f, 50.f), kBackground) << "the content goes on here but is cut";
  EXPECT_EQ(At(50.f, 80.f), kBackground);
}

// Takes the event by value to have an address to pass on; SDL copies the event into its queue, so
// the local may go away on return.
void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

// Builds a left-button event in window pixels, with rows counted from the top. The fields not set
// here stay zero.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// Follows a click and then a typed line from SDL's queue to the listeners. The field can take text
// only after a click has focused it, so the order of the steps matters.
TEST_F(UiDrawerTest, TheMouseAndKeyboardReachTheInterface) {
  world.CreateObject("EventSystem").AddComponent<EventSystem>();
  Image& face = AddImage("button", {30.f, 70.f}, {40.f, 20.f}, {1.f, 0.f, 0.f, 1.f});
  Button& button = face.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });

  Image& box = AddImage("field", {50.f, 30.f}, {80.f, 20.f}, {0.f, 0.f, 1.f, 1.f});
  InputField& field = box.gameObject().AddComponent<InputField>();
  // Relative to the field, whose size is 80 x 20, so (40, 10) is its middle and the label fills
  // it.
  RectTransform& label = AddRect("label", {40.f, 10.f}, {80.f, 20.f}, &box.transform());
  field.textComponent = &label.gameObject().AddComponent<Text>();
  std::string committed;
  field.onEndEdit.AddListener([&](const std::string& text) { committed = text; });
  offscreen.Frame();

  // SDL counts rows from the top: the button's centre (30, 70) is the pixel (30, 30).
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 30, 30));
  offscreen.Frame();
  // Press and release are handled in separate frames, as with a real click, and the count is read
  // only after the release has been processed.
  Push(Mouse(SDL_MOUSEBUTTONUP, 30, 30));
  offscreen.Frame();
  EXPECT_EQ(clicks, 1);

  // Row 70 from the top is canvas y = 100 - 70 = 30, the centre of the field.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 50, 70));
  offscreen.Frame();
  Push(Mouse(SDL_MOUSEBUTTONUP, 50, 70));
  offscreen.Frame();
  // Stops here if the click did not focus the field, since the typing below would then fail for a
  // reason that is hard to see.
  ASSERT_TRUE(field.IsFocused());
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The event carries its text in a fixed array; snprintf keeps within it and ends it with a zero.
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "Lv7");
  Push(typed);
  offscreen.Frame();
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.keysym.sym = SDLK_RETURN;
  // Return ends the edit, which is what calls the listener that fills `committed`.
  Push(enter);
  offscreen.Frame();
  EXPECT_EQ(committed, "Lv7");
  EXPECT_EQ(clicks, 1) << "the field's press was not the button's";
}

}  // namespace
}  // namespace engine::sdl
