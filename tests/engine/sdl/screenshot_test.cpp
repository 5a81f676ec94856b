/*
 * Runs the launcher as a child process and checks the screenshot it leaves behind, together with
 * its exit status and printed output. Each test works in a temporary folder that holds the
 * launcher's data directory and the picture. Pictures are loaded back with SDL_image, to compare
 * their size with the window or to sample their pixels.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace {

namespace fs = std::filesystem;

// Gives the exit status, or -1 if the command could not be started or did not exit normally. Error
// output is merged into `output`, so messages can be searched there.
int Launch(const std::string& args, std::string* output = nullptr) {
  const std::string command = std::string(LUMORA_LAUNCHER) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  std::string text;
  while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (output) *output = text;
  // Called only after the output has been read to its end; it waits for the child and returns a
  // raw wait status, which still has to be decoded.
  const int raw = pclose(pipe);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct ScreenshotTest : ::testing::Test {
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("lumora-shot-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder / "data"); }
  void TearDown() override { fs::remove_all(folder); }
  std::string Data() const { return " --data-dir " + (folder / "data").string(); }
};

TEST_F(ScreenshotTest, WritesAPngOfTheLastFrameAtTheWindowSize) {
  struct Case {
    std::string args;
    int width, height;
  };
  const std::vector<Case> cases = {
      {"--frames 3", 540, 960},
      {"--frames 2 --window 200x300", 200, 300},
      {"--headless --seconds 0.1 --window 96X64", 96, 64},
  };
  for (const auto& c : cases) {
    const fs::path shot = folder / "shot.png";
    // Without this, the previous case's picture could pass for one that was never written.
    fs::remove(shot);
    std::string output;
    // SDL_VIDEODRIVER is left as the environment has it: without a display the launcher goes offscreen.
    EXPECT_EQ(Launch(c.args + Data() + " --screenshot " + shot.string(), &output), 0) << c.args << "\n" << output;
    engine::sdl::SurfacePtr image(IMG_Load(shot.c_str()));
    ASSERT_NE(image, nullptr) << c.args << ": " << IMG_GetError();
    EXPECT_EQ(image->w, c.width) << c.args;
    EXPECT_EQ(image->h, c.height) << c.args;
  }
}

// The play scene's frame shows the board: most of the visible window's pixels are not the
// camera's background, which fills the top corner above the board.
TEST_F(ScreenshotTest, TheStageFrameShowsItsBoardInsideTheWindow) {
  const fs::path shot = folder / "stage.png";
  std::string output;
  ASSERT_EQ(Launch("--stage 1 --frames 180" + Data() + " --screenshot " + shot.string(), &output), 0) << output;
  engine::sdl::SurfacePtr loaded(IMG_Load(shot.c_str()));
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Brings the picture to four bytes per pixel whatever the PNG's format, which the lookup below
  // relies on.
  engine::sdl::SurfacePtr image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_NE(image, nullptr);
  // The pitch is a row's length in bytes, hence the division by 4.
  auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(image->pixels)[y * image->pitch / 4 + x]; };
  const Uint32 background = pixel(2, 2);
  int board = 0;
  int total = 0;
  // The window spans the width of the 540 x 960 frame, in its lower part.
  for (int y = 330; y < 840; y += 7) {
    for (int x = 10; x < 530; x += 7) {
      ++total;
      if (pixel(x, y) != background) ++board;
    }
  }
  // The grid has 73 rows of 75 points, 5475 samples, so at least 2738 must differ from the
  // background.
  EXPECT_GT(board, total / 2) << board << " of " << total << " sampled pixels show the board";
}

TEST_F(ScreenshotTest, AnUnwritablePlaceIsRefusedBeforeTheRun) {
  // Two kinds of bad target: a file in a folder that does not exist, and a path that is itself a
  // folder.
  for (const std::string& target : std::vector<std::string>{"/nonexistent/lumora/shot.png", folder.string()}) {
    std::string output;
    EXPECT_EQ(Launch("--frames 1" + Data() + " --screenshot " + target, &output), 2) << target;
    EXPECT_NE(output.find("--screenshot"), std::string::npos) << output;
    EXPECT_TRUE(fs::is_empty(folder / "data")) << "nothing was written";
  }
}

}  // namespace
