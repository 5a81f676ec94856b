#include "scenes/ui_build.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// A rectangle placed with only the values that differ from a new one's lands exactly where the
// whole set of setters puts it, for every kind of place the builders use.
TEST(UiRect, LandsWhereEverySetterPutsIt) {
  engine::World world;
  engine::GameObject& root = world.CreateObject("Canvas");
  root.AddComponent<engine::Canvas>();
  engine::GameObject& panel = ui::Rect(root, "Panel", ui::Place::At({0.5f, 0.5f}, {12.f, -30.f}, {470.f, 460.f}));

  ui::Place lowerLeftPivot = ui::Place::At({0.f, 1.f}, {92.f, -34.f}, {150.f, 44.f});
  lowerLeftPivot.pivot = {0.f, 0.f};
  ui::Place stretched = ui::Place::Fill(8.f);
  stretched.position = {3.f, -5.f};
  const ui::Place places[] = {
      ui::Place{},                                                // every value a new rectangle's
      ui::Place::At({0.5f, 0.5f}, {-110.f, 10.f}, {92.f, 92.f}),  // centred
      ui::Place::At({1.f, 1.f}, {-34.f, -34.f}, {52.f, 52.f}),    // a corner
      ui::Place::At({0.5f, 0.f}, {0.f, 70.f}, {100.f, 100.f}),    // the default size
      ui::Place::Fill(),
      stretched,
      lowerLeftPivot,
  };
  for (std::size_t i = 0; i < std::size(places); ++i) {
    const ui::Place& place = places[i];
    engine::RectTransform& built = *ui::Rect(panel, "Built", place).GetComponent<engine::RectTransform>();
    engine::GameObject& reference = world.CreateObject("Reference", &panel.transform());
    engine::RectTransform& full = reference.AddComponent<engine::RectTransform>();
    full.SetAnchorMin(place.anchorMin);
    full.SetAnchorMax(place.anchorMax);
    full.SetPivot(place.pivot);
    full.SetSizeDelta(place.size);
    full.SetAnchoredPosition(place.position);

    EXPECT_EQ(built.transform().LocalPosition(), full.transform().LocalPosition()) << i;
    EXPECT_EQ(built.AnchoredPosition(), full.AnchoredPosition()) << i;
    EXPECT_EQ(built.GetRect(), full.GetRect()) << i;
    EXPECT_FALSE(built.NeedsLayout()) << i;
  }
}

}  // namespace
}  // namespace game
