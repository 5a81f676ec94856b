// Frames equal to the one on screen are neither drawn nor shown; any change draws the next frame,
// and a screenshot holds the picture even when its frame was not drawn anew.

#include "engine/sdl/frame_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/offscreen_app.h"
#include "engine/sdl/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::sdl {
namespace {

// ARGB with full alpha, because Pixel sets the alpha byte of what it reads to 0xFF.
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

SpriteCatalog TwoColours() {
  return testing::SolidSquares({{"TestRed", "#ff0000"}, {"TestBlue", "#0000ff"}});
}

// The name has to be one of the pictures in TwoColours. A size of 0.4 units covers 40 x 40 pixels
// at this frame's scale.
std::shared_ptr<const Sprite> Square(const std::string& name) {
  Sprite sprite;
  sprite.name = name;
  sprite.size = {0.4f, 0.4f};
  return std::make_shared<const Sprite>(sprite);
}

// A 120 x 160 frame, 100 pixels per scene unit, with one red square at the centre.
struct FrameRecorderTest : ::testing::Test {
  // Declared before `world`, which is a reference into it and is bound in declaration order.
  testing::OffscreenApp offscreen{120, 160, TwoColours()};
  World& world = offscreen.world;
  SpriteRenderer* square = nullptr;

  void SetUp() override {
    ASSERT_NE(offscreen.app, nullptr);
    GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetPosition({0.f, 0.f, -10.f});
    // Half the visible height: 1.6 units over 160 pixels gives the 100 pixels per unit.
    eye.AddComponent<Camera>().orthographicSize = 0.8f;
    square = &world.CreateObject("square").AddComponent<SpriteRenderer>();
    square->sprite = Square("TestRed");
  }
  // Speaks of the latest frame, so it has to be read after Frame and before the next one.
  bool Drawn() { return world.GetSystem<RenderSystem>().FrameDrawn(); }
  void Frame() { offscreen.app->RunFrame(1.f / 60.f); }
};

TEST_F(FrameRecorderTest, OnlyAChangedFrameIsDrawn) {
  struct Change {
    const char* what;
    std::function<void(FrameRecorderTest&)> make;
  };
  // The changes pile up on one scene and are not undone, so their order matters: the square that
  // gets hidden is by then moved, half transparent and blue.
  const std::vector<Change> changes = {
      {"a move",
       [](FrameRecorderTest& t) {
         t.square->transform().SetPosition({0.1f, 0.f});
       }},
      {"a colour",
       [](FrameRecorderTest& t) {
         t.square->color = Color{1.f, 1.f, 1.f, 0.5f};
       }},
      {"another sprite", [](FrameRecorderTest& t) { t.square->sprite = Square("TestBlue"); }},
      {"a new object",
       [](FrameRecorderTest& t) {
         t.world.CreateObject("more").AddComponent<SpriteRenderer>().sprite = Square("TestBlue");
       }},
      {"a hidden object", [](FrameRecorderTest& t) { t.square->gameObject().SetActive(false); }},
      {"a lost window", [](FrameRecorderTest& t) { t.world.GetSystem<RenderSystem>().Invalidate(); }},
  };
  Frame();
  EXPECT_TRUE(Drawn()) << "the first frame";
  for (const Change& change : changes) {
    // An unchanged frame between two changes shows that the previous change was drawn once and did
    // not leave the recorder redrawing.
    Frame();
    EXPECT_FALSE(Drawn()) << "before " << change.what;
    change.make(*this);
    Frame();
    EXPECT_TRUE(Drawn()) << change.what;
  }
}

TEST_F(FrameRecorderTest, AnInterfaceChangeIsDrawnToo) {
  GameObject& ui = world.CreateObject("Canvas");
  ui.AddComponent<Canvas>();
  GameObject& panel = world.CreateObject("Panel", &ui.transform());
  RectTransform& rect = panel.AddComponent<RectTransform>();
  // With both anchors at the same corner the size delta is the panel's whole size, 40 x 40.
  rect.SetAnchorMin({0.f, 0.f});
  rect.SetAnchorMax({0.f, 0.f});
  rect.SetSizeDelta({40.f, 40.f});
  rect.SetAnchoredPosition({30.f, 30.f});
  Image& image = panel.AddComponent<Image>();
  Frame();
  // The second frame has nothing new, so the drawing seen later can come only from the image's
  // colour.
  Frame();
  EXPECT_FALSE(Drawn());
  image.color = Color{0.f, 1.f, 0.f, 1.f};
  Frame();
  EXPECT_TRUE(Drawn());
}

TEST_F(FrameRecorderTest, AScreenshotOfAFrameNotDrawnAnewStillHoldsThePicture) {
  // Three equal frames bring the recorder to the state where it skips drawing; the kept frame that
  // follows is equal too.
  for (int i = 0; i < 3; ++i) Frame();
  offscreen.app->RunFrame(1.f / 60.f, /*last=*/true);
  EXPECT_EQ(offscreen.Pixel(60, 80), kRed);
  // A real change between the two screenshots shows that the second one is not the first picture
  // handed out again.
  square->sprite = Square("TestBlue");
  offscreen.app->RunFrame(1.f / 60.f, /*last=*/true);
  EXPECT_EQ(offscreen.Pixel(60, 80), kBlue);
}

}  // namespace
}  // namespace engine::sdl
