/*
 * Keeps the screen's size, safe area and density in one record looked up afresh on each call: the
 * current world's, or a static one shared by callers outside a world. SetResolution and SetDpi
 * check before they write, so a refused value changes nothing.
 */
#include "engine/render/screen.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct ScreenState : WorldSystem {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  Rect safeArea{0.f, 0.f, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
  float dpi = Screen::kDefaultDpi;
};

// Outside a world (a tool, a unit test of a value type) the defaults answer.
ScreenState& State() {
  if (World* world = World::CurrentOrNull()) return world->GetSystem<ScreenState>();
  static ScreenState detached;
  return detached;
}

}  // namespace

int Screen::Width() {
  return State().width;
}
int Screen::Height() {
  return State().height;
}
Rect Screen::SafeArea() {
  return State().safeArea;
}
float Screen::Dpi() {
  return State().dpi;
}

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused; keeping " +
                 std::to_string(Width()) + " x " + std::to_string(Height()));
    return;
  }
  ScreenState& s = State();
  s.width = width;
  s.height = height;
  // Replaces whatever safe area was set before, so SetSafeArea has to come after SetResolution to
  // last.
  s.safeArea = Rect{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(Rect area) {
  State().safeArea = area;
}

void Screen::SetDpi(float dpi) {
  // Written as a negation so that NaN, for which every comparison is false, is refused along with
  // zero and negative values.
  if (!(dpi > 0.f)) {
    Log::Warning("screen density " + std::to_string(dpi) + " refused; keeping " + std::to_string(Dpi()));
    return;
  }
  State().dpi = dpi;
}

}  // namespace engine
