/*
 * Checks which graphics UiDrawList::Build collects, in what order, and with what colour, clip and
 * corners. Each test builds a small hierarchy through the fixture helpers, calls Build once
 * without stepping the world, and inspects the items of the returned list.
 */
#include "engine/ui/ui_draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;

// Reduces the items to object names, so one comparison checks both which graphics are listed and
// their order.
std::vector<std::string> Names(const UiDrawList& list) {
  std::vector<std::string> names;
  for (const UiDrawItem& item : list.items) names.push_back(item.graphic->gameObject().Name());
  return names;
}

Image& AddImage(World& world, const std::string& name, Transform& parent, const testing::RectPlacement& layout = {}) {
  return AddRect(world, name, &parent, layout).gameObject().AddComponent<Image>();
}

TEST(UiDrawList, ListsVisibleGraphicsBackToFront) {
  World world;
  // Created before Hud but with a higher order, so listing by creation order would fail the test.
  Canvas& popup = AddCanvas(world, "Popup", 5);
  Canvas& hud = AddCanvas(world, "Hud", 0);
  AddImage(world, "Popup Frame", popup.transform());
  AddImage(world, "Hud Back", hud.transform());
  AddImage(world, "Hidden", hud.transform()).gameObject().SetActive(false);
  AddImage(world, "Disabled", hud.transform()).SetEnabled(false);
  RectTransform& off = AddRect(world, "Switched Off Canvas", &hud.transform(), {});
  off.gameObject().AddComponent<Canvas>().SetEnabled(false);
  AddImage(world, "Under Switched Off Canvas", off.transform());
  AddRect(world, "Label", &hud.transform(), {}).gameObject().AddComponent<Text>();

  const UiDrawList list = UiDrawList::Build(world);

  // Order 0 comes before order 5, and within Hud the siblings keep their creation order.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Hud Back", "Label", "Popup Frame"}));
  EXPECT_NE(list.items[1].AsText(), nullptr);
  EXPECT_EQ(list.items[1].AsImage(), nullptr);
}

TEST(UiDrawList, ColourCombinesTintAndCanvasGroupsAndViewportsClip) {
  World world;
  Canvas& hud = AddCanvas(world, "Hud");
  RectTransform& panel = AddRect(world, "Panel", &hud.transform(), {.sizeDelta = {200.f, 100.f}});
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  AddRect(world, "Inner", &panel.transform(), {}).gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& icon = AddImage(world, "Icon", *panel.transform().Find("Inner"));
  icon.color = {1.f, 0.5f, 1.f, 0.8f};
  Button& button = icon.gameObject().AddComponent<Button>();
  button.SetInteractable(false);  // disabled tint (0.78, 0.78, 0.78, 0.5)
  panel.gameObject().AddComponent<ScrollRect>();

  const UiDrawList list = UiDrawList::Build(world);

  ASSERT_EQ(list.items.size(), 1u);
  const UiDrawItem& item = list.items[0];
  EXPECT_NEAR(item.color.r, 0.78f, 1e-5f);
  EXPECT_NEAR(item.color.g, 0.39f, 1e-5f);
  // Image alpha 0.8, disabled tint 0.5 and the two nested groups, 0.5 x 0.5 = 0.25, multiply to
  // 0.1.
  EXPECT_NEAR(item.color.a, 0.8f * 0.5f * 0.25f, 1e-5f);
  ASSERT_TRUE(item.clip.has_value());
  // The panel is centred at (270, 480), so its 200 x 100 area starts at (170, 430).
  testing::ExpectRectNear(*item.clip, {170.f, 430.f, 200.f, 100.f});
  // The 100 x 100 icon spans x 220 to 320 and y 430 to 530; corner 0 is the lower left and corner
  // 2 the upper right.
  EXPECT_EQ(item.corners[0], (Vector2{220.f, 430.f}));
  EXPECT_EQ(item.corners[2], (Vector2{320.f, 530.f}));
}

}  // namespace
}  // namespace engine
