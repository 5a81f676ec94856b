#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct LaunchResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs `launcher` (the built one unless named) with `args`, the environment prefixed by `env`.
LaunchResult Launch(const std::string& args, const std::string& env = "",
                    const std::string& launcher = LUMORA_LAUNCHER) {
  LaunchResult run;
  std::string command = env + " " + launcher + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

struct LauncherTest : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("lumora-launcher-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(data); }
  void TearDown() override { fs::remove_all(data); }
};

TEST_F(LauncherTest, BadValuesAreRefusedWithOneLineAndStatusTwo) {
  struct Case {
    std::string args;
    std::string fragment;
  };
  const std::vector<Case> cases = {
      {"--bogus", "unknown option '--bogus'"},
      {"--frames abc", "--frames"},
      {"--frames 0", "--frames"},
      {"--frames", "--frames"},
      {"--seconds -1", "--seconds"},
      {"--seconds 2x", "--seconds"},
      {"--seed -4", "--seed"},
      {"--frames 5 --seconds 1", "cannot be used together"},
      {"--scene NoSuchScene --frames 1", "no scene named 'NoSuchScene'"},
      {"--assets /nonexistent/lumora --frames 1", "--assets"},
      {"--data-dir /nonexistent/lumora --frames 1", "--data-dir"},
      {"--window", "--window"},
      {"--window 540", "--window"},
      {"--window 540x", "--window"},
      {"--window x960", "--window"},
      {"--window 0x960", "--window"},
      {"--window -540x960", "--window"},
      {"--window 540x960x2", "--window"},
      {"--window 63x960", "--window"},
      {"--window 540x8193", "--window"},
      {"--window 54Ox960", "--window"},
      {"--screenshot", "--screenshot"},
      {"--ads", "--ads needs watch, close or fail"},
      {"--ads sometimes", "--ads needs watch, close or fail, got 'sometimes'"},
  };
  for (const auto& c : cases) {
    LaunchResult run = Launch("--headless --data-dir " + data.string() + " " + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.args << " -> " << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_TRUE(fs::is_empty(data)) << c.args << " wrote into the data folder";
  }
}

TEST_F(LauncherTest, RunsHeadlessForTheGivenFrames) {
  LaunchResult run = Launch("--headless --data-dir " + data.string() + " --frames 30 --seed 7");
  EXPECT_EQ(run.status, 0) << run.output;
  run = Launch("--headless --data-dir " + data.string() + " --seconds 0.5");
  EXPECT_EQ(run.status, 0) << run.output;
  run = Launch("--headless --data-dir " + data.string() + " --frames 1 --window 64x8192");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(LauncherTest, HelpListsTheOptions) {
  LaunchResult run = Launch("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--headless", "--frames", "--seconds", "--seed", "--data-dir", "--assets", "--scene",
                             "--window", "--screenshot", "--ads"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

TEST_F(LauncherTest, AHeadlessRunLoadsNoWindowLibraries) {
  // The dynamic loader lists every library it opens.
  LaunchResult run = Launch("--headless --data-dir " + data.string() + " --stage 1 --auto --seed 1", "LD_DEBUG=files");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("stage 1: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("libsqlite3"), std::string::npos) << "the loader's list was not seen";
  EXPECT_EQ(run.output.find("libSDL2"), std::string::npos) << "a headless run loaded SDL";
}

TEST_F(LauncherTest, WithoutTheWindowLauncherBesideItADrawingRunGoesOnHeadlessAndAScreenshotFails) {
  if (!fs::exists(fs::path(LUMORA_LAUNCHER).parent_path() / "lumora-window")) GTEST_SKIP() << "built without SDL";
  const fs::path alone = data / "alone";
  fs::create_directories(alone / "data");
  fs::copy_file(LUMORA_LAUNCHER, alone / "lumora");
  const std::string launcher = (alone / "lumora").string();
  const std::string dataDir = " --data-dir " + (alone / "data").string();
  LaunchResult run = Launch("--frames 2" + dataDir, "SDL_VIDEODRIVER=offscreen", launcher);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("lumora-window"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("running headless instead"), std::string::npos) << run.output;
  run = Launch("--frames 2 --screenshot " + (alone / "shot.png").string() + dataDir, "", launcher);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("no screenshot can be taken"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(alone / "shot.png"));
}

}  // namespace
