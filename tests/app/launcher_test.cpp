/*
 * Runs the built launcher as a child process through the shell and judges it by its exit status,
 * the text it prints and what it leaves in a temporary data folder. One test calls RunLauncher in
 * this process instead, because the disk fault it sets up lives here. The expected status
 * separates the outcomes: 0 for a finished run, 2 for a start that is refused, 1 for a screenshot
 * that cannot be taken. The fixture makes the folder before a test and deletes it afterwards, so
 * runs inside one test share saved files while tests do not.
 */
#include "app/launcher.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/settings/failing_disk.h"
#include "engine/settings/settings_store.h"

namespace {

namespace fs = std::filesystem;

struct LaunchResult {
  // Stays -1 when the pipe cannot be opened or the child does not exit normally, which matches
  // none of the statuses the tests expect.
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs `launcher` (the built one unless named) with `args`, the environment prefixed by `env`.
LaunchResult Launch(const std::string& args, const std::string& env = "",
                    const std::string& launcher = LUMORA_LAUNCHER) {
  LaunchResult run;
  // The shell parses this string, so args may hold quotes and $(...), and env may hold a
  // NAME=value assignment that applies to this one command. 2>&1 puts stderr into the same pipe,
  // so counting lines in output counts both streams.
  std::string command = env + " " + launcher + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  // pclose waits for the child and returns a wait status rather than the exit code: on Linux, exit
  // code 2 arrives as 512 and WEXITSTATUS turns it back into 2.
  int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

struct LauncherTest : ::testing::Test {
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path data = fs::temp_directory_path() / ("lumora-launcher-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(data); }
  void TearDown() override { fs::remove_all(data); }
};

TEST_F(LauncherTest, BadValuesAreRefusedWithOneLineAndStatusTwo) {
  struct Case {
    std::string args;
    std::string fragment;
  };
  // The printf case passes a real line break inside the value, and the message must show it as a
  // backslash and an n, or one bad value would print two lines. Window sides are tried just
  // outside their range, 63 and 8193, and 54Ox960 holds a letter O where a zero would be.
  const std::vector<Case> cases = {
      {"--bogus", "unknown option '--bogus'"},
      {"--frames \"$(printf '1\\n[error] forged')\"", "got '1\\n[error] forged'"},
      {"--frames abc", "--frames"},
      {"--frames 0", "--frames"},
      {"--frames", "--frames"},
      {"--seconds -1", "--seconds"},
      {"--seconds 2x", "--seconds"},
      {"--seconds 1e308", "--seconds needs a positive number of seconds up to 35791394, got '1e308'"},
      {"--seed -4", "--seed"},
      {"--frames 5 --seconds 1", "cannot be used together"},
      {"--scene NoSuchScene --frames 1", "no scene named 'NoSuchScene'"},
      {"--assets /nonexistent/lumora --frames 1", "--assets"},
      {"--assets / --frames 1",
       "--assets: '/' does not hold the game's data (no BlockData.json, MapData/Base_Mapdata.json, "
       "settings/pool_GameScene.json)"},
      {"--stage 1 --auto --assets /proc", "--assets: '/proc' does not hold the game's data"},
      {"--data-dir " + std::string(LUMORA_LAUNCHER) + "/data --frames 1", "--data-dir: cannot make"},
      {"--data-dir /proc/lumora --frames 1", "--data-dir: cannot make '/proc/lumora'"},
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
      {"--screenshot /proc/lumora.png --frames 1", "--screenshot"},
      {"--stage 1 --auto --screenshot shot.png", "--auto and --screenshot cannot be used together"},
      {"--ads", "--ads needs watch, close or fail"},
      {"--ads sometimes", "--ads needs watch, close or fail, got 'sometimes'"},
  };
  for (const auto& c : cases) {
    // A case that names --data-dir gives the option a second time, after this one, and the message
    // must be about that later value.
    LaunchResult run = Launch("--headless --data-dir " + data.string() + " " + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.args << " -> " << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    // The folder is shared by the whole loop, so a file left by one case would also fail the cases
    // after it.
    EXPECT_TRUE(fs::is_empty(data)) << c.args << " wrote into the data folder";
  }
}

TEST_F(LauncherTest, RunsHeadlessForTheGivenFrames) {
  LaunchResult run = Launch("--headless --data-dir " + data.string() + " --frames 30 --seed 7");
  EXPECT_EQ(run.status, 0) << run.output;
  run = Launch("--headless --data-dir " + data.string() + " --seconds 0.5");
  EXPECT_EQ(run.status, 0) << run.output;
  // 64 and 8192 are the accepted ends of the range whose outside neighbours, 63 and 8193, are
  // refused above.
  run = Launch("--headless --data-dir " + data.string() + " --frames 1 --window 64x8192");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(LauncherTest, ADataFolderThatIsNotThereYetIsMadeWithItsParents) {
  const fs::path deeper = data / "new" / "deeper";
  LaunchResult run = Launch("--headless --data-dir " + deeper.string() + " --frames 1");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(deeper / "settings.db"));
}

TEST_F(LauncherTest, ACheckKeyThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
  LaunchResult run = Launch("--headless --data-dir " + data.string() + " --stage 1 --auto --seed 1");
  ASSERT_EQ(run.status, 0) << run.output;
  const fs::path key = data / "prefs.key";
  fs::remove(key);
  // A directory in place of the key file makes reading it fail even for a user whom file
  // permissions do not stop. The inner folder keeps it from being empty, so a plain remove would
  // fail too.
  fs::create_directories(key / "inner");
  run = Launch("--headless --data-dir " + data.string() + " --stage 1 --auto --seed 1");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("lumora: cannot read the check key"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("stage 1: "), std::string::npos) << "no play without the key";
  EXPECT_TRUE(fs::is_directory(key / "inner"));
}

TEST_F(LauncherTest, ProgressThatCannotBeOpenedStopsTheStartAndIsLeftAsItIs) {
  // A full disk: the store's shared memory cannot be grown.
  lumora::LaunchOptions options;
  options.headless = true;
  options.frames = 1;
  options.dataDir = data.string();
  options.assetsDir = LUMORA_SOURCE_DIR "/assets";
  // The temporary store is destroyed at the end of this statement, so the progress is written and
  // the store closed before the fault below begins. Swapping the two lines would put the fault on
  // this write.
  engine::SettingsStore(data).SetInt("PresentLevel", 3);
  engine::testing::FailingDisk disk(engine::testing::DiskFault::SharedMemory);
  testing::internal::CaptureStderr();
  EXPECT_EQ(lumora::RunLauncher(options, nullptr), 2);
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_NE(output.find("lumora: the saved progress in '" + (data / "settings.db").string() + "' cannot be opened"),
            std::string::npos)
      << output;
  // The whole folder is searched, not just settings.db, since a file put aside under another name
  // would lie next to it.
  for (const auto& entry : fs::directory_iterator(data)) {
    EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
  }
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
  // Guards the check after it: with no loader list in the output, libSDL2 would be absent as well
  // and that check would pass without proving anything.
  EXPECT_NE(run.output.find("libc.so"), std::string::npos) << "the loader's list was not seen";
  EXPECT_EQ(run.output.find("libSDL2"), std::string::npos) << "a headless run loaded SDL";
}

TEST_F(LauncherTest, WithoutTheWindowLauncherBesideItADrawingRunGoesOnHeadlessAndAScreenshotFails) {
  if (!fs::exists(fs::path(LUMORA_LAUNCHER).parent_path() / "lumora-window")) GTEST_SKIP() << "built without SDL";
  const fs::path alone = data / "alone";
  fs::create_directories(alone / "data");
  // Only the launcher is copied, so the search for lumora-window beside it finds nothing, while
  // the build folder stays untouched.
  fs::copy_file(LUMORA_LAUNCHER, alone / "lumora");
  const std::string launcher = (alone / "lumora").string();
  const std::string dataDir = " --data-dir " + (alone / "data").string();
  // There is no --headless here, so the launcher has to try for a window and then fall back. The
  // offscreen driver means that no display is needed.
  LaunchResult run = Launch("--frames 2" + dataDir, "SDL_VIDEODRIVER=offscreen", launcher);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("lumora-window"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("running headless instead"), std::string::npos) << run.output;
  // A drawing run can do without its window, but a screenshot cannot, so the same setup now ends
  // with 1 instead of 0.
  run = Launch("--frames 2 --screenshot " + (alone / "shot.png").string() + dataDir, "", launcher);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("no screenshot can be taken"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(alone / "shot.png"));
}

}  // namespace
