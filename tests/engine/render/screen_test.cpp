/*
 * Sets the static Screen values and reads them back while a World is alive. The tests rely on a
 * new World putting size, safe area and density back to their defaults, so each makes one before
 * its checks.
 */
#include "engine/render/screen.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(Screen, EveryWorldStartsAtThePhoneDefaults) {
  {
    // The block ends this world before the next is made, so 800 by 600 could reach the second one
    // only through Screen's static state.
    World world;
    Screen::SetResolution(800, 600);
    Screen::SetSafeArea(Rect{0.f, 40.f, 800.f, 520.f});
  }
  World world;
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::Height(), 960);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0.f, 0.f, 540.f, 960.f}));
}

TEST(Screen, NewSizeResetsTheSafeAreaToTheWholeScreen) {
  World world;
  Screen::SetSafeArea(Rect{0.f, 60.f, 540.f, 840.f});
  EXPECT_EQ(Screen::SafeArea(), (Rect{0.f, 60.f, 540.f, 840.f}));
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0.f, 0.f, 1080.f, 2340.f}));
}

TEST(Screen, NonsenseValuesAreRefusedWithALogLine) {
  World world;
  LogCapture log;
  Screen::SetResolution(0, 960);
  Screen::SetDpi(-1.f);
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_FLOAT_EQ(Screen::Dpi(), Screen::kDefaultDpi);
  EXPECT_TRUE(log.Contains("screen size 0 x 960 refused"));
  EXPECT_TRUE(log.Contains("screen density"));
}

}  // namespace
}  // namespace engine
