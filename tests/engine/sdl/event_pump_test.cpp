/*
 * Runs an offscreen application and checks how SDL's events arrive in the game. A test queues an
 * event or resizes the window, lets the application run a frame, and then looks at the Screen
 * values or at what a small component recorded. Nothing is expected before that frame, since it is
 * what empties the queue. Each test has its own OffscreenApp and checks the app pointer before
 * using it.
 */
#include "engine/sdl/event_pump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/sdl/offscreen_app.h"

namespace engine::sdl {
namespace {

// Keeps the pause calls in order, so that a repeated one shows as an extra entry, which a single
// flag would hide.
struct PauseRecorder : Component {
  std::vector<bool> pauses;
  int quits = 0;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationQuit() override { ++quits; }
};

SDL_Event WindowEvent(Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  return event;
}

TEST(EventPump, FocusLossAndMinimisingPauseTheApplicationOnce) {
  testing::OffscreenApp offscreen;
  ASSERT_NE(offscreen.app, nullptr);
  auto& recorder = offscreen.world.CreateObject("recorder").AddComponent<PauseRecorder>();
  struct Step {
    Uint8 event;
    std::vector<bool> pausesAfter;
  };
  // Each list is the whole record so far, not the change. Lost focus and a minimised window both
  // pause the application, and regaining focus does not end the pause while the window is still
  // minimised.
  const std::vector<Step> steps = {
      {SDL_WINDOWEVENT_FOCUS_LOST, {true}},      {SDL_WINDOWEVENT_MINIMIZED, {true}},  // already paused: nothing new
      {SDL_WINDOWEVENT_FOCUS_GAINED, {true}},                                          // still minimised
      {SDL_WINDOWEVENT_RESTORED, {true, false}}, {SDL_WINDOWEVENT_FOCUS_GAINED, {true, false}},
  };
  for (const Step& step : steps) {
    SDL_Event event = WindowEvent(step.event);
    SDL_PushEvent(&event);
    offscreen.Frame();
    EXPECT_EQ(recorder.pauses, step.pausesAfter) << "after window event " << int(step.event);
  }
}

TEST(EventPump, AResizedWindowResizesTheScreenAndTheFrame) {
  testing::OffscreenApp offscreen(120, 160);
  ASSERT_NE(offscreen.app, nullptr);
  offscreen.Frame();
  // The SDL window itself is resized, so the new size can reach Screen and the drawn frame only by
  // way of the next Frame.
  SDL_SetWindowSize(offscreen.app->Window().Window(), 300, 200);
  offscreen.Frame();
  EXPECT_EQ(Screen::Width(), 300);
  EXPECT_EQ(Screen::Height(), 200);
  ASSERT_NE(offscreen.app->LastFrameOrNull(), nullptr);
  EXPECT_EQ(offscreen.app->LastFrameOrNull()->w, 300);
}

TEST(EventPump, ClosingTheWindowQuitsTheWorld) {
  testing::OffscreenApp offscreen;
  ASSERT_NE(offscreen.app, nullptr);
  auto& recorder = offscreen.world.CreateObject("recorder").AddComponent<PauseRecorder>();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The close is already queued when Run starts, so the loop has to handle it and end by itself.
  offscreen.app->Run(100, true);
  EXPECT_TRUE(offscreen.world.QuitRequested());
  EXPECT_EQ(recorder.quits, 1) << "the game's quit handling ran (it saves the settings)";
  EXPECT_EQ(offscreen.world.time().frameCount, 1u) << "no frames after the close";
}

// Asks for the watched keys once a frame and gathers typed text over all frames, so a key reported
// as down in two frames would be listed twice.
struct KeyWatcher : Component {
  std::vector<Key> watched;
  std::vector<Key> downs;
  std::string typed;
  void Update() override {
    InputSystem& input = world().GetSystem<InputSystem>();
    for (Key key : watched) {
      if (input.GetKeyDown(key)) downs.push_back(key);
    }
    typed += input.InputString();
  }
};

TEST(EventPump, KeysAndTextReachTheInputSystemWithEscapeAsTheBackKey) {
  testing::OffscreenApp offscreen;
  ASSERT_NE(offscreen.app, nullptr);
  auto& watcher = offscreen.world.CreateObject("watcher").AddComponent<KeyWatcher>();
  watcher.watched = {Key::Escape, Key::Enter, Key::Backspace, Key::Left};
  struct Case {
    SDL_Keycode sdl;
    std::vector<Key> downs;
  };
  const std::vector<Case> cases = {
      {SDLK_ESCAPE, {Key::Escape}},
      {SDLK_AC_BACK, {Key::Escape}},  // a phone's back key
      {SDLK_RETURN, {Key::Enter}},
      {SDLK_KP_ENTER, {Key::Enter}},
      {SDLK_BACKSPACE, {Key::Backspace}},
      {SDLK_LEFT, {Key::Left}},
      {SDLK_F5, {}},  // not a key the game reads
  };
  for (const Case& c : cases) {
    watcher.downs.clear();
    // The release gets a frame of its own so that the key is up for the next case. Return and
    // keypad Enter both give Key::Enter, and a key still held might show no new press.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.sym = c.sdl;
      SDL_PushEvent(&event);
      offscreen.Frame();
    }
    EXPECT_EQ(watcher.downs, c.downs) << SDL_GetKeyName(c.sdl);
  }
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL carries the text in an array of fixed size; snprintf keeps within it and ends it with a
  // zero.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "한글");
  SDL_PushEvent(&text);
  offscreen.Frame();
  EXPECT_EQ(watcher.typed, "한글");
}

}  // namespace
}  // namespace engine::sdl
