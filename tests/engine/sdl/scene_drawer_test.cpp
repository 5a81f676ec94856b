/*
 * Draws small scenes into a 120 x 160 offscreen frame and checks single pixels against the colours
 * expected there. The fixture sets up a main camera over a black background; each test adds
 * objects to the world, runs frames and reads the last one through At, which takes scene
 * coordinates. Pictures are solid squares, so one pixel is enough to tell which object is on top
 * or whether a place is empty. Test points are chosen clear of edges, and table-driven tests
 * destroy their sprites after each case so that the next one starts without them. The last test
 * runs the other way, from a screen position back to the object's collider.
 */
#include "engine/sdl/scene_drawer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/sdl/offscreen_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::sdl {
namespace {

// The expected values are ARGB with full alpha, as Pixel returns them, so they can be compared for
// equality.
constexpr std::uint32_t kBackground = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// White is there for tinting: a tint multiplies the picture, so on white the tint itself comes
// out.
SpriteCatalog SolidAtlas() {
  return testing::SolidSquares({{"TestRed", "#ff0000"}, {"TestBlue", "#0000ff"}, {"TestWhite", "#ffffff"}});
}

// A 120 x 160 frame over 1.2 x 1.6 scene units: 100 pixels per unit, the origin at the centre.
struct SceneDrawerTest : ::testing::Test {
  testing::OffscreenApp offscreen{120, 160, SolidAtlas()};
  World& world = offscreen.world;

  void SetUp() override {
    ASSERT_NE(offscreen.app, nullptr);
    GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetPosition({0.f, 0.f, -10.f});
    Camera& camera = eye.AddComponent<Camera>();
    // Half the height in scene units; the width of 1.2 follows from the frame's 120:160 shape.
    camera.orthographicSize = 0.8f;
    camera.backgroundColor = Color::Black();
  }

  // The pivot is the point of the sprite that lies on `position`, by default its centre. The world
  // owns the object, so the returned reference is good only until that object is destroyed.
  SpriteRenderer& AddSprite(const std::string& spriteName, Vector2 position, Vector2 size = {0.4f, 0.4f},
                            Vector2 pivot = {0.5f, 0.5f}) {
    Sprite sprite;
    sprite.name = spriteName;
    sprite.size = size;
    sprite.pivot = pivot;
    GameObject& object = world.CreateObject(spriteName);
    object.transform().SetPosition(position);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::make_shared<const Sprite>(sprite);
    return renderer;
  }

  // The pixel under a scene point (SDL counts rows from the top).
  std::uint32_t At(float x, float y) {
    // For example (0.25, 0.5) becomes pixel (85, 30). The cast drops fractions, so a point right
    // on an edge may fall on either side of it.
    return offscreen.Pixel(static_cast<int>(60.f + x * 100.f), static_cast<int>(80.f - y * 100.f));
  }
};

TEST_F(SceneDrawerTest, SortingDecidesWhatIsOnTop) {
  struct Case {
    std::string name;
    std::string redLayer;
    int redOrder;
    std::string blueLayer;
    int blueOrder;
    std::uint32_t top;
  };
  // Added after "Default", and so sorted in front of it.
  SortingLayers::Add("Front");
  const std::vector<Case> cases = {
      {"higher order in front", "Default", 5, "Default", 2, kRed},
      {"lower order behind", "Default", -1, "Default", 0, kBlue},
      {"equal: the later one in front", "Default", 3, "Default", 3, kBlue},
      {"a later layer beats any order", "Front", -100, "Default", 100, kRed},
  };
  for (const Case& c : cases) {
    // Red covers x from -0.2 to 0.2 and blue from -0.1 to 0.3. They overlap around 0.05, while
    // -0.15 is red alone and 0.25 blue alone. Red has to be created first, since the case of equal
    // orders expects the later object, blue, on top.
    SpriteRenderer& red = AddSprite("TestRed", {0.f, 0.f});
    SpriteRenderer& blue = AddSprite("TestBlue", {0.1f, 0.f});
    red.sortingLayerName = c.redLayer;
    red.sortingOrder = c.redOrder;
    blue.sortingLayerName = c.blueLayer;
    blue.sortingOrder = c.blueOrder;
    offscreen.Frame();
    EXPECT_EQ(At(0.05f, 0.f), c.top) << c.name;
    EXPECT_EQ(At(-0.15f, 0.f), kRed) << c.name << ": the red part nobody covers";
    EXPECT_EQ(At(0.25f, 0.f), kBlue) << c.name << ": the blue part nobody covers";
    world.Destroy(&red.gameObject());
    world.Destroy(&blue.gameObject());
  }
}

TEST_F(SceneDrawerTest, ASpritesCentreShowsItsColourAndTint) {
  struct Case {
    Vector2 position;
    Color tint;
    std::uint32_t expect;
  };
  const std::vector<Case> cases = {
      {{0.f, 0.f}, Color::White(), kWhite},
      {{-0.35f, 0.55f}, {1.f, 0.f, 0.f, 1.f}, kRed},
      {{0.4f, -0.6f}, {0.f, 0.f, 1.f, 1.f}, kBlue},
      {{0.f, 0.f}, {1.f, 1.f, 1.f, 0.f}, kBackground},  // fully transparent
      {{0.f, 0.f}, {1.f, 1.f, 1.f, 0.5f}, 0xFF808080u},
  };
  for (const Case& c : cases) {
    SpriteRenderer& sprite = AddSprite("TestWhite", c.position, {0.2f, 0.2f});
    sprite.color = c.tint;
    offscreen.Frame();
    const std::uint32_t pixel = At(c.position.x, c.position.y);
    // Half of 255 is 127.5, which blending may round either way, so the blue byte is allowed 2
    // steps around 0x80 instead of an exact match.
    if (c.expect == 0xFF808080u) {
      EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x80, 2) << "half-transparent white over black";
    } else {
      EXPECT_EQ(pixel, c.expect) << c.position.x << "," << c.position.y;
    }
    // The sprite reaches 0.1 from its centre, so 0.15 is just past its edge. Even for the
    // rightmost case this is x = 0.55, pixel 115, still within the frame.
    EXPECT_EQ(At(c.position.x + 0.15f, c.position.y), kBackground) << "a sprite stays within its size";
    world.Destroy(&sprite.gameObject());
  }
}

TEST_F(SceneDrawerTest, AnUnknownSpriteDrawsThePlaceholderAndIsLoggedOnce) {
  LogCapture log;
  AddSprite("NoSuchSprite", {0.f, 0.f}, {0.4f, 0.4f});
  offscreen.Frame();
  // A second frame with the same sprite gives a message repeated per frame the chance to show up
  // in the count.
  offscreen.Frame();
  EXPECT_EQ(At(-0.1f, 0.1f), 0xFFFF00FFu) << "magenta, plain to see";
  int lines = 0;
  for (const std::string& line : log.Lines()) lines += line.find("'NoSuchSprite'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(SceneDrawerTest, PivotFlipRotationAndScalePlaceTheSprite) {
  // The sprite hangs from its bottom-left corner, so each change moves it to another quadrant.
  struct Case {
    std::string name;
    bool flipX, flipY;
    float rotation;
    Vector3 scale;
    // `covered` must show the sprite and `empty` the background. Unchanged, the sprite fills 0 to
    // 0.2 on both axes, so (0.1, 0.1) is its middle; a quarter turn counter-clockwise carries that
    // point to (-0.1, 0.1). At twice the size it fills 0 to 0.4, which puts 0.35 inside and 0.45
    // outside.
    Vector2 covered;
    Vector2 empty;
  };
  const std::vector<Case> cases = {
      {"as it is: up and right", false, false, 0.f, Vector3::One(), {0.1f, 0.1f}, {-0.1f, 0.1f}},
      {"flipped in x: up and left", true, false, 0.f, Vector3::One(), {-0.1f, 0.1f}, {0.1f, 0.1f}},
      {"flipped in y: down and right", false, true, 0.f, Vector3::One(), {0.1f, -0.1f}, {0.1f, 0.1f}},
      {"a negative x scale mirrors", false, false, 0.f, {-1.f, 1.f, 1.f}, {-0.1f, 0.1f}, {0.1f, 0.1f}},
      {"turned a quarter counter-clockwise", false, false, 90.f, Vector3::One(), {-0.1f, 0.1f}, {0.1f, 0.1f}},
      {"turned a quarter clockwise", false, false, -90.f, Vector3::One(), {0.1f, -0.1f}, {0.1f, 0.1f}},
      {"scaled twice the size", false, false, 0.f, {2.f, 2.f, 1.f}, {0.35f, 0.35f}, {0.45f, 0.45f}},
  };
  for (const Case& c : cases) {
    SpriteRenderer& sprite = AddSprite("TestRed", {0.f, 0.f}, {0.2f, 0.2f}, {0.f, 0.f});
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    // Degrees about z, the axis the camera looks along; positive values turn counter-clockwise.
    sprite.transform().SetLocalEulerAngles({0.f, 0.f, c.rotation});
    sprite.transform().SetLocalScale(c.scale);
    offscreen.Frame();
    EXPECT_EQ(At(c.covered.x, c.covered.y), kRed) << c.name;
    EXPECT_EQ(At(c.empty.x, c.empty.y), kBackground) << c.name;
    world.Destroy(&sprite.gameObject());
  }
}

TEST_F(SceneDrawerTest, AMaskedSpriteIsCutAtTheMask) {
  GameObject& maskObject = world.CreateObject("mask");
  SpriteMask& mask = maskObject.AddComponent<SpriteMask>();
  Sprite maskSprite;
  maskSprite.name = "TestWhite";
  // Centred on its object, the mask spans -0.2 to 0.2 on both axes.
  maskSprite.size = {0.4f, 0.4f};
  mask.sprite = std::make_shared<const Sprite>(maskSprite);

  struct Case {
    SpriteMaskInteraction interaction;
    std::uint32_t insideMask;
    std::uint32_t outsideMask;
  };
  const std::vector<Case> cases = {
      {SpriteMaskInteraction::None, kRed, kRed},
      {SpriteMaskInteraction::VisibleInsideMask, kRed, kBackground},
      {SpriteMaskInteraction::VisibleOutsideMask, kBackground, kRed},
  };
  for (const Case& c : cases) {
    // Reaches 0.5 from the centre, well past the mask on each side, so the points outside the mask
    // are still on the sprite and only masking can empty them.
    SpriteRenderer& sprite = AddSprite("TestRed", {0.f, 0.f}, {1.f, 1.f});
    sprite.maskInteraction = c.interaction;
    offscreen.Frame();
    EXPECT_EQ(At(0.f, 0.f), c.insideMask) << static_cast<int>(c.interaction);
    EXPECT_EQ(At(0.15f, -0.15f), c.insideMask) << "just inside the mask's corner";
    EXPECT_EQ(At(0.25f, 0.f), c.outsideMask) << "just outside the mask's edge";
    EXPECT_EQ(At(-0.4f, 0.4f), c.outsideMask);
    world.Destroy(&sprite.gameObject());
  }
  // The mask follows its object.
  maskObject.transform().SetPosition({0.3f, 0.f});
  // The mask now spans x from 0.1 to 0.5: the origin, inside it before, is cut away, and 0.4 is
  // visible.
  SpriteRenderer& sprite = AddSprite("TestRed", {0.f, 0.f}, {1.f, 1.f});
  sprite.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  offscreen.Frame();
  EXPECT_EQ(At(0.f, 0.f), kBackground);
  EXPECT_EQ(At(0.4f, 0.f), kRed);
}

TEST_F(SceneDrawerTest, LinesTextsAndParticlesAreDrawn) {
  LineRenderer& line = world.CreateObject("line").AddComponent<LineRenderer>();
  line.SetPositions({{-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}});
  // The width is centred on the line, which covers y from 0.45 to 0.55.
  line.startWidth = line.endWidth = 0.1f;
  line.startColor = line.endColor = {1.f, 0.f, 0.f, 1.f};

  GameObject& burst = world.CreateObject("burst");
  burst.transform().SetPosition({0.3f, -0.5f});
  ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
  // No steady emission: the three particles come from the burst at time 0, and with no speed they
  // stay on the emitter, where the pixel is read.
  particles.emissionRate = 0.f;
  particles.bursts = {ParticleBurst{0.f, 3}};
  particles.startSpeed = 0.f;
  particles.startSize = 0.2f;
  particles.startColor = {0.f, 0.f, 1.f, 1.f};

  GameObject& label = world.CreateObject("label");
  label.transform().SetPosition({-0.55f, -0.2f});
  TextMesh& text = label.AddComponent<TextMesh>();
  text.text = "MM";
  text.characterSize = 0.2f;  // 0.32 units per line at the default size
  // The text starts at the object's x and is centred on its y, so the row at y = -0.2 runs through
  // the letters.
  text.anchor = TextAnchor::MiddleLeft;

  offscreen.Frame();
  offscreen.Frame();
  EXPECT_EQ(At(0.f, 0.5f), kRed) << "on the line";
  EXPECT_EQ(At(0.f, 0.6f), kBackground) << "beyond its half width";
  EXPECT_EQ(At(0.3f, -0.5f), kBlue) << "the particles at their system";
  int lit = 0;
  // Steps of 0.01 are one pixel each. Counting lit pixels along the row avoids depending on the
  // exact shape of the glyphs.
  for (float x = -0.55f; x < 0.f; x += 0.01f) lit += At(x, -0.2f) != kBackground;
  EXPECT_GT(lit, 5) << "the text's glyphs";
  EXPECT_EQ(At(0.2f, -0.2f), kBackground) << "the text starts at its anchor and is not that long";
}

// A line's colour runs along its gradient (the strip bends its colour at every key); a line with
// a material draws its texture; particles with a sprite draw it, and world-space ones stay where
// they were born.
TEST_F(SceneDrawerTest, GradientLinesTexturedLinesAndSpriteParticles) {
  LineRenderer& line = world.CreateObject("line").AddComponent<LineRenderer>();
  line.SetPositions({{-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}});
  line.startWidth = line.endWidth = 0.1f;
  // Red holds up to 0.45 and blue from 0.55, so blending stays in the middle tenth. The points
  // read at x = -0.3 and 0.3 lie at 0.2 and 0.8 of the line, where the colours are pure.
  line.colorGradient.SetKeys({{{1.f, 0.f, 0.f, 1.f}, 0.f},
                              {{1.f, 0.f, 0.f, 1.f}, 0.45f},
                              {{0.f, 0.f, 1.f, 1.f}, 0.55f},
                              {{0.f, 0.f, 1.f, 1.f}, 1.f}},
                             {});
  LineRenderer& textured = world.CreateObject("textured").AddComponent<LineRenderer>();
  textured.SetPositions({{-0.5f, 0.2f, 0.f}, {0.5f, 0.2f, 0.f}});
  textured.startWidth = textured.endWidth = 0.1f;
  textured.material = MaterialLibrary::Of(world).Get("Blue");
  // Only the name is set, and it is what links the texture to a picture in the catalogue.
  textured.material->mainTexture = std::make_shared<Sprite>(Sprite{.name = "TestBlue"});

  GameObject& trail = world.CreateObject("trail");
  trail.transform().SetPosition({-0.3f, -0.5f});
  ParticleSystem& particles = trail.AddComponent<ParticleSystem>();
  particles.emissionRate = 0.f;
  particles.bursts = {ParticleBurst{0.f, 1}};
  particles.startSpeed = 0.f;
  particles.startSize = 0.2f;
  // Far longer than the two frames, so the particle cannot expire before it is read.
  particles.startLifetime = 10.f;
  particles.simulationSpace = ParticleSimulationSpace::World;
  particles.sprite = std::make_shared<Sprite>(Sprite{.name = "TestRed"});
  // Has to run before the move: the particle is born in this frame, at x = -0.3. Moving first
  // would put its birth at the new place and prove nothing about world space.
  offscreen.Frame();
  trail.transform().SetPosition({0.3f, -0.5f});
  offscreen.Frame();
  EXPECT_EQ(At(-0.3f, 0.5f), kRed) << "the gradient's first half";
  EXPECT_EQ(At(0.3f, 0.5f), kBlue) << "and its second";
  EXPECT_EQ(At(0.f, 0.2f), kBlue) << "the material's texture";
  EXPECT_EQ(At(-0.3f, -0.5f), kRed) << "the particle where it was born, its sprite tinted white";
  EXPECT_EQ(At(0.3f, -0.5f), kBackground) << "not at its moved system";
}

// The layer above the interface is drawn after the canvases; everything else before them.
TEST_F(SceneDrawerTest, TheLayerAboveTheInterfaceIsDrawnOverTheCanvases) {
  Canvas& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
  GameObject& panel = world.CreateObject("panel", &canvas.transform());
  RectTransform& rect = panel.AddComponent<RectTransform>();
  // Anchors at opposite corners with no size delta stretch the panel over the whole canvas, so
  // both sprites would be hidden if nothing were drawn after it.
  rect.SetAnchorMin({0.f, 0.f});
  rect.SetAnchorMax({1.f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  panel.AddComponent<Image>().color = {1.f, 1.f, 1.f, 1.f};
  // The high order shows that sorting order alone does not lift a sprite over the interface.
  AddSprite("TestRed", {-0.3f, 0.f}).sortingOrder = 30000;
  SpriteRenderer& over = AddSprite("TestBlue", {0.3f, 0.f});
  over.sortingLayerName = SortingLayers::kAboveInterface;
  offscreen.Frame();
  EXPECT_EQ(At(-0.3f, 0.f), kWhite) << "under the panel, whatever its order";
  EXPECT_EQ(At(0.3f, 0.f), kBlue) << "over the panel";
}

// Presses and completed clicks are counted apart, so a lost or doubled callback of either kind
// shows up.
struct ClickRecorder : Component {
  int downs = 0;
  int clicks = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUpAsButton() override { ++clicks; }
};

TEST_F(SceneDrawerTest, AClickAtAnObjectsScreenPositionReachesItsCollider) {
  std::vector<ClickRecorder*> recorders;
  // The squares are 0.3 wide and do not touch, so a click on one cannot land on another.
  for (Vector2 position : {Vector2{-0.3f, 0.4f}, Vector2{0.3f, 0.4f}, Vector2{0.f, -0.5f}}) {
    SpriteRenderer& sprite = AddSprite("TestRed", position, {0.3f, 0.3f});
    sprite.gameObject().AddComponent<BoxCollider2D>().size = {0.3f, 0.3f};
    recorders.push_back(&sprite.gameObject().AddComponent<ClickRecorder>());
  }
  offscreen.Frame();
  for (std::size_t target = 0; target < recorders.size(); ++target) {
    // Screen points count y from the bottom. The object at (-0.3, 0.4) gives (30, 120), which the
    // event below turns into row 40, the same pixel that At reads.
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(recorders[target]->transform().Position());
    ASSERT_EQ(At(recorders[target]->transform().Position().x, recorders[target]->transform().Position().y), kRed)
        << "the object is drawn where it is clicked";
    // Press and release are handled in separate frames, since each pushed event is followed by a
    // frame of its own.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(screen.x);
      event.button.y = static_cast<Sint32>(160.f - screen.y);
      SDL_PushEvent(&event);
      offscreen.Frame();
    }
    for (std::size_t i = 0; i < recorders.size(); ++i) {
      // The counters are not reset between targets. After the second click the first two objects
      // stand at 1 and the third at 0, which also shows that no earlier object was hit again.
      EXPECT_EQ(recorders[i]->downs, i <= target ? 1 : 0) << "object " << i << " after clicking " << target;
      EXPECT_EQ(recorders[i]->clicks, i <= target ? 1 : 0) << "object " << i << " after clicking " << target;
    }
  }
}

}  // namespace
}  // namespace engine::sdl
