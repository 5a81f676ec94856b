/*
 * Plays numbered stages with the launcher's automatic player in a child process and checks the
 * result line on stdout apart from the messages on stderr. Launch pipes stdout and sends stderr to
 * a file, then returns both with the exit status. The fixture keeps that file beside the data
 * folder, not in it, so a refused start can be shown to have written nothing. The last test goes
 * on in this process and reads the saved progress back through the game's own classes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "turn/turn_world.h"

namespace {

namespace fs = std::filesystem;

struct LaunchRun {
  int status = -1;
  std::string out;  // stdout only
  std::string err;
};

LaunchRun Launch(const std::string& args, const fs::path& errFile) {
  LaunchRun run;
  // 2> truncates the file on each call, so messages of an earlier run never show up in a later
  // one.
  const std::string command = std::string(LUMORA_LAUNCHER) + " " + args + " 2>" + errFile.string();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // Read only after pclose, when the child has ended and its messages are complete. If the file
  // cannot be opened, err stays empty.
  FILE* err = std::fopen(errFile.c_str(), "r");
  if (err) {
    while (std::fgets(buffer, sizeof buffer, err)) run.err += buffer;
    std::fclose(err);
  }
  return run;
}

struct StageLaunchTest : ::testing::Test {
  // data and errFile are built from root, so root has to be declared before them: members are
  // initialised in the order of declaration.
  fs::path root = fs::temp_directory_path() / ("lumora-stage-launch-" + std::to_string(::getpid()));
  fs::path data = root / "data";
  fs::path errFile = root / "stderr.txt";
  void SetUp() override { fs::create_directories(data); }
  void TearDown() override { fs::remove_all(root); }
};

TEST_F(StageLaunchTest, AStageOutsideTheGameOrNotANumberIsRefusedWithStatusTwo) {
  struct Case {
    std::string args;
    std::string fragment;
  };
  // 0 and 2001 lie just outside the range 1 to 2000. The last three cases are about options that
  // lack a value or a partner, or that exclude each other.
  const std::vector<Case> cases = {
      {"--stage 0 --auto", "--stage needs a stage number from 1 to 2000, got '0'"},
      {"--stage 2001 --auto", "got '2001'"},
      {"--stage -3 --auto", "got '-3'"},
      {"--stage seven --auto", "got 'seven'"},
      {"--stage 1.5 --auto", "got '1.5'"},
      {"--stage", "--stage needs a stage number"},
      {"--auto", "--auto needs --stage N"},
      {"--stage 3 --scene EmptyScene", "cannot be used together"},
  };
  for (const Case& c : cases) {
    const LaunchRun run = Launch("--headless --data-dir " + data.string() + " " + c.args, errFile);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.fragment), std::string::npos) << c.args << " -> " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The refusal belongs on stderr alone, so a script that reads stdout for the result line gets
    // nothing to misread.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(fs::is_empty(data)) << c.args << " wrote into the data folder";
  }
}

TEST_F(StageLaunchTest, TheAutomaticPlayerPrintsOneResultLineAndTheSameSeedPrintsTheSameLine) {
  std::string first;
  // Both runs use one data folder, so the second starts with whatever the first saved and must
  // still print the same line.
  for (int run = 0; run < 2; ++run) {
    const LaunchRun result = Launch("--headless --data-dir " + data.string() + " --stage 1 --auto --seed 12", errFile);
    EXPECT_EQ(result.status, 0) << result.err;
    char end[16] = {};
    int moves = -1, score = -1, stars = -1, frames = -1, consumed = 0;
    // %15[a-z] leaves room for the terminator in end[16]. %n stores how many characters were read
    // and is not counted in the return value, hence 5 for six arguments. If consumed equals the
    // length of the output, no further text follows the line.
    const int read = std::sscanf(result.out.c_str(), "stage 1: %15[a-z] moves_left=%d score=%d stars=%d frames=%d\n%n",
                                 end, &moves, &score, &stars, &frames, &consumed);
    EXPECT_EQ(read, 5) << result.out;
    EXPECT_EQ(consumed, static_cast<int>(result.out.size())) << "one line and nothing else: " << result.out;
    EXPECT_TRUE(std::string(end) == "cleared" || std::string(end) == "failed") << result.out;
    EXPECT_GE(moves, 0);
    EXPECT_GE(score, 0);
    EXPECT_TRUE(stars >= 0 && stars <= 3) << result.out;
    EXPECT_GT(frames, 0);
    if (run == 0)
      first = result.out;
    else
      EXPECT_EQ(result.out, first);
  }
}

// The designed stages that hold obstacles, big objects, rails and gears: each is played to its end
// and builds and plays without a warning (no unknown kind, no entry the board refuses).
TEST_F(StageLaunchTest, TheStagesOfObstaclesBigObjectsRailsAndGearsArePlayedToTheirEnd) {
  for (int stage : {2, 3, 4, 8, 9, 10, 12}) {
    const std::string prefix = "stage " + std::to_string(stage) + ": ";
    const LaunchRun result = Launch(
        "--headless --data-dir " + data.string() + " --stage " + std::to_string(stage) + " --auto --seed 7", errFile);
    EXPECT_EQ(result.status, 0) << result.err;
    // rfind with position 0 tests for a prefix. Either outcome is accepted, because the test asks
    // that the stage reaches an end, not that the player wins.
    EXPECT_TRUE(result.out.rfind(prefix + "cleared ", 0) == 0 || result.out.rfind(prefix + "failed ", 0) == 0)
        << result.out;
    EXPECT_EQ(result.err.find("[warning]"), std::string::npos) << result.err;
  }
}

TEST_F(StageLaunchTest, AClearByTheAutomaticPlayerIsStoredAndReadBackByTheNextStart) {
  // The game's data with stage 1 replaced by a stage one tap clears: its only group is the four
  // reds of the mission, and two moves are left for the bonus.
  const fs::path assets = root / "assets";
  // The stage file is replaced in a copy, so the source tree keeps its own stage 1.
  fs::copy(LUMORA_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
  const int red = game::EncodeMission(static_cast<int>(game::EID::NORMAL), static_cast<int>(game::EColor::RED), 4);
  const game::StageMapData stage = game::testing::PlainStage(
      game::testing::WithCells(game::testing::NoGroupPattern(), 'R', {{6, 5}, {6, 6}, {6, 7}, {6, 8}}), 3, {red});
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the launcher reads it.
  std::ofstream(assets / "MapData" / "0001.json") << stage.ToJson().dump();

  const LaunchRun run =
      Launch("--headless --assets " + assets.string() + " --data-dir " + data.string() + " --stage 1 --auto --seed 3",
             errFile);
  ASSERT_EQ(run.status, 0) << run.err;
  // Three moves less the one tap leave 2. The score is left open, since only the move count and
  // the stars matter here.
  EXPECT_EQ(run.out.rfind("stage 1: cleared moves_left=2 score=", 0), 0u) << run.out;
  EXPECT_NE(run.out.find(" stars=3 "), std::string::npos) << run.out;

  // Read back as the next start reads it: the same data folder, its own check key.
  engine::DataFolder::Set(data);
  engine::SettingsStore store(data);
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  game::PlayerData& player = world.CreateObject("PlayerData").AddComponent<game::PlayerData>();
  player.LoadData();
  EXPECT_EQ(player.PresentLevel(), 1);
  // Matches the stars=3 of the printed line, so what was shown is also what was stored.
  EXPECT_EQ(player.GetLevelStartCount(1), 3);
  // The folder is set for the whole process, and TearDown is about to delete it, so later tests
  // must not keep pointing there.
  engine::DataFolder::Set({});
}

}  // namespace
