/*
 * Checks the list that DrawList::Build makes from a World: which renderers and masks get in, in
 * what order, and what each item carries for drawing. The tests set up objects, call Build and
 * compare the result, calling it again after a change, because a list already built is a snapshot.
 * Items and masks point back to live components, so a list is read while its World still exists.
 * The view part is taken from the main camera and is flagged absent when there is none.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

// Gives the object names in list order, so an ordering can be compared as plain strings. It goes
// through each item's renderer pointer, so the World must still be alive.
std::vector<std::string> Names(const DrawList& list) {
  std::vector<std::string> names;
  for (const DrawItem& item : list.items) names.push_back(item.renderer->gameObject().Name());
  return names;
}

// Creates a new object with a sprite renderer on the given layer and order. No sprite asset is
// set, and such a renderer is still listed. The returned reference stays owned by the object.
SpriteRenderer& Sprite(World& world, const char* name, const char* layer, int order) {
  auto& r = world.CreateObject(name).AddComponent<SpriteRenderer>();
  r.sortingLayerName = layer;
  r.sortingOrder = order;
  return r;
}

TEST(DrawList, SortsByLayerThenOrderThenCreation) {
  World world;
  // Layers rank in the order they are first added, so Board lies before Effect, and both come
  // after the built-in Default.
  SortingLayers::Add("Board");
  SortingLayers::Add("Effect");
  EXPECT_EQ(SortingLayers::Add("Board"), 2);  // after the two built-in layers; a second add keeps its place
  Sprite(world, "effect-0", "Effect", 0);
  Sprite(world, "board-900", "Board", 900);
  Sprite(world, "default-5", "Default", 5);
  Sprite(world, "board-30-a", "Board", 30);
  auto& line = world.CreateObject("board-30-line").AddComponent<LineRenderer>();
  line.sortingLayerName = "Board";
  line.sortingOrder = 30;
  auto& text = world.CreateObject("board-31-text").AddComponent<TextMesh>();
  text.sortingLayerName = "Board";
  text.sortingOrder = 31;
  Sprite(world, "default-minus-1", "Default", -1);
  auto& sparks = world.CreateObject("effect-minus-1-particles").AddComponent<ParticleSystem>();
  sparks.sortingLayerName = "Effect";
  sparks.sortingOrder = -1;
  const DrawList list = DrawList::Build(world);
  // The layer outweighs the order: board-900 still precedes effect-minus-1-particles. Within
  // Board, the sprite and the line both have order 30, so the sprite, created first, comes first.
  // The kind of renderer plays no part.
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"default-minus-1", "default-5", "board-30-a", "board-30-line", "board-31-text",
                                      "board-900", "effect-minus-1-particles", "effect-0"}));
  EXPECT_EQ(list.items[3].kind, DrawKind::Line);
  EXPECT_EQ(list.items[6].AsParticles(), &sparks);
}

TEST(DrawList, ReordersWhenASortingOrderChanges) {
  World world;
  Sprite(world, "a", "Default", 10);
  SpriteRenderer& b = Sprite(world, "b", "Default", 20);
  // The order changes after creation, and Build must go by the present value: 5 now sorts ahead of
  // a's 10.
  b.sortingOrder = 5;
  EXPECT_EQ(Names(DrawList::Build(world)), (std::vector<std::string>{"b", "a"}));
}

TEST(DrawList, OnlyActiveEnabledRenderersAreListed) {
  World world;
  Sprite(world, "shown", "Default", 0);
  Sprite(world, "disabled", "Default", 0).SetEnabled(false);
  Sprite(world, "inactive", "Default", 0).gameObject().SetActive(false);
  GameObject& parent = world.CreateObject("hidden parent");
  // The child is itself active and enabled; it is left out only because its parent is deactivated
  // on the next line.
  world.CreateObject("child", &parent.transform()).AddComponent<SpriteRenderer>();
  parent.SetActive(false);
  Sprite(world, "destroyed", "Default", 0);
  // No frame is stepped between Destroy and Build, so a destroyed object has to drop out of the
  // list at once.
  world.Destroy(world.FindObject("destroyed"));
  EXPECT_EQ(Names(DrawList::Build(world)), (std::vector<std::string>{"shown"}));
}

TEST(DrawList, ItemsCarryWorldTransformColourAndSize) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  parent.transform().SetPosition({1.f, 2.f, 0.f});
  parent.transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
  parent.transform().SetLocalScale({2.f, 2.f, 1.f});
  GameObject& child = world.CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({1.f, 0.f, 0.f});
  auto& r = child.AddComponent<SpriteRenderer>();
  // The type needs its engine:: prefix here, because the helper function Sprite above hides it in
  // this namespace.
  r.sprite = std::make_shared<const engine::Sprite>(engine::Sprite{.name = "Block_0", .size = {0.8f, 0.8f}});
  r.SetColor(Color{1.f, 0.5f, 0.f, 0.25f});

  const DrawList list = DrawList::Build(world);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_NEAR(item.transform.position.x, 1.f, 1e-5f);  // (1, 0) scaled by 2, turned 90°: (0, 2)
  // The parent's position (1, 2) is added to that offset, which gives (1, 4).
  EXPECT_NEAR(item.transform.position.y, 4.f, 1e-5f);
  // The child sets no rotation or scale of its own, so both values here come from the parent.
  EXPECT_FLOAT_EQ(item.transform.rotation, 90.f);
  EXPECT_EQ(item.transform.scale, (Vector3{2.f, 2.f, 1.f}));
  EXPECT_EQ(item.color, (Color{1.f, 0.5f, 0.f, 0.25f}));
  EXPECT_EQ(item.size, (Vector2{0.8f, 0.8f}));
  ASSERT_NE(item.AsSprite(), nullptr);
  EXPECT_EQ(item.AsSprite()->sprite->name, "Block_0");
  EXPECT_EQ(item.AsText(), nullptr);
  // A size set on the renderer takes the place of the sprite's 0.8 x 0.8. It shows only in a fresh
  // Build.
  r.size = Vector2{2.f, 1.f};
  EXPECT_EQ(DrawList::Build(world).items[0].size, (Vector2{2.f, 1.f}));
}

TEST(DrawList, MaskStateFollowsInteractionAndMaskRange) {
  struct Case {
    const char* name;
    SpriteMaskInteraction interaction;
    int order;
    std::vector<std::size_t> masks;  // 0: the board mask (all), 1: the ranged mask
    bool hidden;
  };
  // The ranged mask covers Board orders 50 to 200 with both ends included, so 50 and 200 list mask
  // 1 and 1100 does not. The board mask has no custom range and covers every order. Nothing is
  // hidden in these cases: each sprite shown inside masks has at least the board mask.
  const Case cases[] = {
      {"inside, within the range", SpriteMaskInteraction::VisibleInsideMask, 100, {0, 1}, false},
      {"inside, at the range's back", SpriteMaskInteraction::VisibleInsideMask, 50, {0, 1}, false},
      {"inside, at the range's front", SpriteMaskInteraction::VisibleInsideMask, 200, {0, 1}, false},
      {"inside, above the range", SpriteMaskInteraction::VisibleInsideMask, 1100, {0}, false},
      {"outside, within the range", SpriteMaskInteraction::VisibleOutsideMask, 100, {0, 1}, false},
      {"no interaction ignores masks", SpriteMaskInteraction::None, 100, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    SortingLayers::Add("Board");
    world.CreateObject("board mask").AddComponent<SpriteMask>();
    auto& ranged = world.CreateObject("ranged mask").AddComponent<SpriteMask>();
    ranged.isCustomRangeActive = true;
    ranged.backSortingLayerName = ranged.frontSortingLayerName = "Board";
    ranged.backSortingOrder = 50;
    ranged.frontSortingOrder = 200;
    SpriteRenderer& r = Sprite(world, "block", "Board", c.order);
    r.maskInteraction = c.interaction;
    const DrawList list = DrawList::Build(world);
    ASSERT_EQ(list.masks.size(), 2u);
    // Masks are listed in creation order here, which is what makes index 1 in the expected lists
    // mean the ranged mask.
    EXPECT_EQ(list.masks[1].mask, &ranged);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].maskInteraction, c.interaction);
    EXPECT_EQ(list.items[0].masks, c.masks);
    EXPECT_EQ(list.items[0].IsHiddenByMasks(), c.hidden);
  }
}

TEST(DrawList, InsideAMaskWithNoMaskCoveringItShowsNothing) {
  World world;
  auto& mask = world.CreateObject("mask").AddComponent<SpriteMask>();
  SpriteRenderer& r = Sprite(world, "block", "Default", 0);
  r.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // The enabled mask has no custom range, so it covers the sprite, which then has somewhere to
  // show.
  EXPECT_FALSE(DrawList::Build(world).items[0].IsHiddenByMasks());
  // A disabled mask leaves the list altogether. With no mask left to be inside of, the sprite is
  // hidden entirely.
  mask.SetEnabled(false);
  const DrawList list = DrawList::Build(world);
  EXPECT_TRUE(list.masks.empty());
  EXPECT_TRUE(list.items[0].IsHiddenByMasks());
}

TEST(DrawList, ViewComesFromTheMainCamera) {
  World world;
  EXPECT_FALSE(DrawList::Build(world).hasCamera);
  GameObject& o = world.CreateObject("cam");
  o.transform().SetPosition({0.f, -4.f, -10.f});
  auto& camera = o.AddComponent<Camera>();
  camera.orthographicSize = 6.67f;
  camera.backgroundColor = Color::Black();
  const DrawList list = DrawList::Build(world);
  ASSERT_TRUE(list.hasCamera);
  EXPECT_EQ(list.view.position, (Vector3{0.f, -4.f, -10.f}));
  EXPECT_FLOAT_EQ(list.view.orthographicSize, 6.67f);
  // The test sets no resolution and relies on a 540 x 960 screen, filled by the camera's default
  // rect.
  EXPECT_FLOAT_EQ(list.view.aspect, 540.f / 960.f);
  EXPECT_EQ(list.view.pixelRect, (Rect{0.f, 0.f, 540.f, 960.f}));
  EXPECT_EQ(list.view.background, Color::Black());
}

}  // namespace
}  // namespace engine
