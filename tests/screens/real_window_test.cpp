// Stage 1 played as a person plays it, in a real window: on a private X display (Xvfb), the
// launcher opens the stage in one window (never remade), the curtain opens and the goal popup
// shows; a click closes it and the tutorial starts, a click (xdotool) on the stage's fixed red
// trio (the group its first chapters point at) pops it and the moves shown drop by one, read from
// the X display's pixels; Escape ends the tutorial and then opens the pause popup; closing the
// window ends it with status 0.
//
// Where the cells, the goal popup and the moves counter are on screen, and what they look like,
// comes from the same scene drawn offscreen in this process. Every wait is on a condition with a
// deadline.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_window.h"
#include "screens/game_pause_popup.h"
#include "screens/play_screens_world.h"
#include "screens/popup_mission_guid.h"

// Last: Xlib's macros (None, Bool, Status) must not meet the game's headers.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

extern char** environ;

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::sdl::SurfacePtr;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A program found on PATH, or empty.
std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// A child process with its own environment additions; stdout and stderr go to files. The child
// is killed when this process ends, however it ends (a test runner's timeout too), so no display
// server or game outlives the test.
struct Child {
  pid_t pid = -1;
  std::optional<int> status;

  bool Start(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& out,
             const fs::path& err, int passFd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool replaced = false;
      for (const std::string& extra : extraEnv)
        replaced |= entry.substr(0, entry.find('=')) == extra.substr(0, extra.find('='));
      if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
      // Only async-signal-safe calls between fork and exec.
      if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
      const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
      if (passFd >= 0 && ::dup2(passFd, 3) < 0) ::_exit(127);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    return true;
  }
  bool Exited() {
    if (status || pid < 0) return true;
    int raw = 0;
    if (::waitpid(pid, &raw, WNOHANG) != pid) return false;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return true;
  }
  // Waits up to `seconds` for the child to end; true when it has.
  bool Await(double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!Exited() && Clock::now() < deadline) ::usleep(10000);
    return Exited();
  }
  // Asks the child to end, and ends it after 5 s if it has not.
  void Stop() {
    if (pid < 0 || Exited()) return;
    ::kill(pid, SIGTERM);
    if (Await(5)) return;
    ::kill(pid, SIGKILL);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    status = -1;
  }
  ~Child() { Stop(); }
};

// Polls `done` until it holds or `seconds` have passed; `pace` runs between polls (an X round
// trip or a wait on a file descriptor), so the loop waits on the display, never on a timer alone.
bool WaitFor(const std::function<bool()>& done, double seconds, const std::function<void()>& pace) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    if (done()) return true;
    pace();
  }
  return done();
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  static Rgb Of(std::uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
  }
  bool Near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
};

// A rectangle of the window in picture coordinates (top left origin, y down).
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  static Box Of(const engine::Rect& screen) {
    return {static_cast<int>(screen.x), kHeight - static_cast<int>(screen.y + screen.height),
            static_cast<int>(screen.width), static_cast<int>(screen.height)};
  }
};

// The summed colour distance of two crops of one size.
long Distance(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
  long d = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    d += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
  }
  return d;
}

// What the test needs to know of the scene: where things are and how they look, from the same
// stage drawn offscreen here.
struct Reference {
  engine::Vector2 trio[3];  // screen pixels (origin bottom left) of the fixed red trio's cells
  engine::Vector2 pause;    // the pause button's centre and its colour with no popup over it
  Rgb pauseColour;
  // Three points of the goal popup's gold frame where it stands fully open (the middles of its
  // top, left and right sides), and their colours.
  engine::Vector2 goalFrame[3];
  Rgb gold[3];
  // The same three points of the pause popup's frame, and their colours.
  engine::Vector2 pauseFrame[3];
  Rgb pauseGold[3];
  Box moves;  // the moves counter, with the stage's 25 and with 24
  std::vector<Rgb> moves25, moves24;
};

std::vector<Rgb> Crop(const PlayScreensWorld& w, const Box& box) {
  std::vector<Rgb> pixels;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) pixels.push_back(Rgb::Of(w.Pixel(x, y)));
  }
  return pixels;
}

Rgb At(const PlayScreensWorld& w, engine::Vector2 screen) {
  return Rgb::Of(w.Pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y)));
}

Reference DrawReference() {
  Reference ref;
  const fs::path stage = fs::path(LUMORA_SOURCE_DIR) / "assets/MapData/0001.json";
  PlayScreensWorld w(ReadFile(stage), {.pixels = true});
  EXPECT_GE(w.StepUntilWaiting(), 0);
  w.Step();
  for (int i = 0; i < 3; ++i) {
    const GameTile* cell = w.board->GetTileOrNull({3 + i, 4});
    EXPECT_TRUE(cell->NormalBlock() && cell->NormalBlock()->Color() == EColor::RED) << "stage 1's red trio at row 4";
    engine::TestPointer::ScreenPosition(cell->GetPosition().xy(), ref.trio[i]);
  }
  const engine::GameObject* pause = w.world.FindObject("Pause");
  ref.pause = PlayScreensWorld::Centre(*pause->GetComponent<engine::Image>());
  ref.pauseColour = At(w, ref.pause);
  ref.moves = Box::Of(engine::RectTransform::Require(w.hud->moveCountText->gameObject()).ScreenRect());
  ref.moves25 = Crop(w, ref.moves);
  w.hud->SetMoveCount(24);
  w.Step();
  ref.moves24 = Crop(w, ref.moves);
  engine::GameObject* popup = w.host->OnClickMissionGuid();
  w.Step(60);
  const engine::GameObject& frame =
      popup->GetComponent<PopupMissionGuid>()->mImages[0]->transform().Parent()->gameObject();
  const auto framePoints = [&](const engine::GameObject& border, engine::Vector2* points, Rgb* colours) {
    const engine::Rect edge = border.GetComponent<engine::RectTransform>()->ScreenRect();
    points[0] = {edge.x + edge.width * 0.5f, edge.y + edge.height - 2.f};
    points[1] = {edge.x + 2.f, edge.y + edge.height * 0.5f};
    points[2] = {edge.x + edge.width - 3.f, edge.y + edge.height * 0.5f};
    for (int i = 0; i < 3; ++i) colours[i] = At(w, points[i]);
  };
  framePoints(frame, ref.goalFrame, ref.gold);
  w.world.Destroy(popup);
  w.Step();
  w.host->OnGamePause();
  w.Step(60);
  const GamePausePopup* paused = w.TopPopupOrNull<GamePausePopup>();
  EXPECT_NE(paused, nullptr) << "the pause popup did not open";
  if (paused) framePoints(paused->transform().Find("Frame")->gameObject(), ref.pauseFrame, ref.pauseGold);
  return ref;
}

// The X display the game runs on, read and driven as a person would see and use it.
class XScreen {
 public:
  explicit XScreen(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
    // A window gone between listing it and asking for its name is an error to pass over, not a
    // reason to end this process.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    // Every top-level window made on the display is heard of (counted in Pace).
    if (display_) XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  }
  ~XScreen() {
    if (display_) XCloseDisplay(display_);
  }
  bool Open() const { return display_ != nullptr; }

  // The game's top-level window once it is mapped, or 0.
  Window FindGameWindow() {
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      XWindowAttributes attributes;
      if (XFetchName(display_, children[i], &name) && name && std::string(name) == "Lumora" &&
          XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
          attributes.width == kWidth && attributes.height == kHeight) {
        found = children[i];
      }
      if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
  }

  // Whether `window` is still there and shown.
  bool Viewable(Window window) {
    XWindowAttributes attributes;
    return window != 0 && XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
  }

  // One pixel or a box of the window as it shows now.
  std::vector<Rgb> Grab(Window window, const Box& box) {
    std::vector<Rgb> pixels;
    XImage* image = XGetImage(display_, window, box.x, box.y, static_cast<unsigned>(box.width),
                              static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (int y = 0; y < box.height; ++y) {
      for (int x = 0; x < box.width; ++x) pixels.push_back(Rgb::Of(static_cast<std::uint32_t>(XGetPixel(image, x, y))));
    }
    XDestroyImage(image);
    return pixels;
  }
  Rgb Grab(Window window, engine::Vector2 screen) {
    const std::vector<Rgb> one =
        Grab(window, {static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y), 1, 1});
    return one.empty() ? Rgb{-999, -999, -999} : one.front();
  }

  // Waits for an event of the display or 20 ms, whichever comes first.
  void Pace() {
    XSync(display_, False);
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    ::poll(&fd, 1, 20);
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == CreateNotify && event.xcreatewindow.width == kWidth && event.xcreatewindow.height == kHeight) {
        ++windowsMade_;
      }
    }
  }
  // Top-level windows of the game's size made since the display was opened.
  int WindowsMade() const { return windowsMade_; }

  // What a window manager's close button does: the window is asked to close.
  void AskToClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

 private:
  ::Display* display_;
  int windowsMade_ = 0;
};

struct RealWindowTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("lumora-real-window-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(root / "data"); }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // xdotool on the game's display; true when it ran and succeeded.
  bool Xdotool(const std::string& display, const std::vector<std::string>& args) {
    std::vector<std::string> all{OnPath("xdotool")};
    all.insert(all.end(), args.begin(), args.end());
    Child tool;
    if (!tool.Start(all, {"DISPLAY=" + display}, root / "xdotool.out", root / "xdotool.err")) return false;
    return tool.Await(10) && tool.status == 0;
  }
};

TEST_F(RealWindowTest, AClickPopsTheRedTrioTheMovesDropByOneAndClosingTheWindowEndsTheGame) {
  // Where no X server can run here the test is skipped with the reason; scripts/deps.sh installs
  // both programs, so a machine set up by it runs the test.
  const std::string xvfb = OnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "no Xvfb on PATH (scripts/deps.sh installs it): the real window is not tried";
  if (OnPath("xdotool").empty()) GTEST_SKIP() << "no xdotool on PATH (scripts/deps.sh installs it)";
  const Reference ref = DrawReference();
  ASSERT_FALSE(::testing::Test::HasFailure());

  // A private display: Xvfb picks a free number and writes it to the pipe once it is ready.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  Child server;
  ASSERT_TRUE(server.Start({xvfb, "-displayfd", "3", "-screen", "0", "800x1100x24", "-nolisten", "tcp"}, {},
                           root / "xvfb.out", root / "xvfb.err", ready[1]));
  ::close(ready[1]);
  std::string number;
  pollfd fd{ready[0], POLLIN, 0};
  const auto serverDeadline = Clock::now() + std::chrono::seconds(10);
  for (char c = 0; Clock::now() < serverDeadline && ::poll(&fd, 1, 1000) >= 0;) {
    if (!(fd.revents & (POLLIN | POLLHUP))) continue;
    if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(ready[0]);
  if (number.empty()) GTEST_SKIP() << "Xvfb could not start a display here: " << ReadText(root / "xvfb.err");
  const std::string displayName = ":" + number;
  XScreen display(displayName);
  if (!display.Open()) GTEST_SKIP() << "the display Xvfb started (" << displayName << ") cannot be opened";
  auto pace = [&] { display.Pace(); };

  // Under the sanitizers the game's own objects are leak-checked by the tests that run them in this
  // process; the window's process would only report what the X libraries SDL loads and unloads
  // keep at exit, so its leak check is off.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string asan = "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
  Child game;
  ASSERT_TRUE(game.Start(
      {LUMORA_LAUNCHER, "--stage", "1", "--seed", "5", "--window", "540x960", "--data-dir", (root / "data").string()},
      {"DISPLAY=" + displayName, "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software", asan},
      root / "game.out", root / "game.err"));
  // Every wait below has its own bound; together they stay well inside the test runner's timeout.
  Window window = 0;
  ASSERT_TRUE(WaitFor([&] { return game.Exited() || (window = display.FindGameWindow()) != 0; }, 20, pace))
      << "no game window: " << ReadText(root / "game.err");
  ASSERT_NE(window, 0u) << "the game ended early: " << ReadText(root / "game.err");

  // A test that fails leaves the window as it was then beside the build, for whoever looks into it.
  struct Keepsake {
    XScreen& display;
    Window& window;
    ~Keepsake() {
      if (!::testing::Test::HasFailure()) return;
      const std::vector<Rgb> pixels = display.Grab(window, Box{0, 0, kWidth, kHeight});
      SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
      if (!shot || pixels.size() != static_cast<std::size_t>(kWidth * kHeight)) return;
      auto* out = static_cast<std::uint32_t*>(shot->pixels);
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        out[i] = 0xFF000000u | (static_cast<std::uint32_t>(pixels[i].r) << 16) |
                 (static_cast<std::uint32_t>(pixels[i].g) << 8) | static_cast<std::uint32_t>(pixels[i].b);
      }
      const fs::path file = fs::path(LUMORA_BINARY_DIR) / "real_window_failure.png";
      if (engine::sdl::SavePng(*shot, file)) std::fprintf(stderr, "the window at the failure: %s\n", file.c_str());
    }
  } keepsake{display, window};

  // The curtain opens and the goal popup shows the missions (its gold frame where it stands once
  // open, the HUD dimmed behind it); a click anywhere closes it.
  const auto goalOpen = [&] {
    for (int i = 0; i < 3; ++i) {
      if (!display.Grab(window, ref.goalFrame[i]).Near(ref.gold[i], 10)) return false;
    }
    return !display.Grab(window, ref.pause).Near(ref.pauseColour, 10);
  };
  // A window found in the moment before SDL remakes it for its renderer is gone by now: while the
  // one found is not shown, the game's window is looked for again.
  const auto goalShown = [&] {
    if (!display.Viewable(window)) window = display.FindGameWindow();
    return window != 0 && goalOpen();
  };
  ASSERT_TRUE(WaitFor(goalShown, 25, pace))
      << "the goal popup did not show; the game " << (game.Exited() ? "has ended" : "runs") << ": "
      << ReadText(root / "game.err");
  EXPECT_EQ(display.WindowsMade(), 1) << "the game's window is opened once, not remade for its renderer";
  EXPECT_LT(Distance(display.Grab(window, ref.moves), ref.moves25),
            Distance(display.Grab(window, ref.moves), ref.moves24))
      << "the HUD shows the stage's 25 moves";
  const auto click = [&](engine::Vector2 screen) {
    return Xdotool(displayName,
                   {"mousemove", "--window", std::to_string(window), std::to_string(static_cast<int>(screen.x)),
                    std::to_string(kHeight - 1 - static_cast<int>(screen.y)), "click", "1"});
  };
  ASSERT_TRUE(click(ref.goalFrame[0]));
  ASSERT_TRUE(WaitFor([&] { return !goalOpen(); }, 10, pace)) << "the goal popup did not close";

  // A click on the trio's middle block. The board takes taps only once the goal popup has played
  // its closing, so a click that is not taken (the moves shown stay) is given again. The trio's
  // cells as they look just before the click that is taken must empty after it.
  const auto movesDropped = [&] {
    const std::vector<Rgb> shown = display.Grab(window, ref.moves);
    return Distance(shown, ref.moves24) < Distance(shown, ref.moves25);
  };
  bool taken = false;
  bool trioLeft = false;
  for (int attempt = 0; attempt < 10 && !taken; ++attempt) {
    const Rgb left = display.Grab(window, ref.trio[0]);
    const Rgb right = display.Grab(window, ref.trio[2]);
    ASSERT_TRUE(click(ref.trio[1]));
    taken = WaitFor(
        [&] {
          trioLeft = trioLeft || (!display.Grab(window, ref.trio[0]).Near(left, 24) &&
                                  !display.Grab(window, ref.trio[2]).Near(right, 24));
          return movesDropped() && trioLeft;
        },
        1.5, [] {});
    if (!taken && movesDropped()) break;  // taken, but the trio's cells never showed empty
    trioLeft = false;
  }
  ASSERT_TRUE(movesDropped()) << "the moves shown did not drop to 24";
  ASSERT_TRUE(taken) << "the trio's cells never emptied";
  EXPECT_FALSE(WaitFor([&] { return !movesDropped(); }, 1, pace)) << "one move, not two";

  // Escape reaches the game: the first ends stage 1's tutorial, whose next chapter has started
  // once the board settled; with no popup open the next pauses, and the pause popup's frame shows.
  // The game takes the key at most every half second, so a press is given again until it is
  // answered.
  const auto escapeAnswers = [&](const std::function<bool()>& answered) {
    for (int attempt = 0; attempt < 10; ++attempt) {
      if (!Xdotool(displayName, {"key", "--clearmodifiers", "Escape"})) return false;
      if (WaitFor(answered, 1, pace)) return true;
    }
    return false;
  };
  const auto logSays = [&](const char* line) {
    return [this, line] { return ReadText(root / "game.err").find(line) != std::string::npos; };
  };
  ASSERT_TRUE(escapeAnswers(logSays("the back key ends the tutorial"))) << ReadText(root / "game.err");
  ASSERT_TRUE(escapeAnswers([&] {
    for (int i = 0; i < 3; ++i) {
      if (!display.Grab(window, ref.pauseFrame[i]).Near(ref.pauseGold[i], 10)) return false;
    }
    return true;
  })) << "the pause popup did not show";

  display.AskToClose(window);
  ASSERT_TRUE(WaitFor([&] { return game.Exited(); }, 10, pace)) << "the game did not end";
  EXPECT_EQ(game.status, 0) << ReadText(root / "game.err");
}

}  // namespace
}  // namespace game::testing
