#include "foundation/check_key_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kLength = 60;

TEST(CheckKeyFile, AMissingKeyIsMadeOnceForTheOwnerOnlyAndThenRead) {
  engine::testing::TempFolder folder;
  const fs::path file = folder.Path() / "prefs.key";
  const CheckKeyFile::Result made = CheckKeyFile::Load(file, kLength);
  ASSERT_EQ(made.outcome, CheckKeyFile::Outcome::Made);
  EXPECT_EQ(made.key.size(), kLength);
  EXPECT_EQ(folder.Read("prefs.key"), made.key + "\n");
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  const CheckKeyFile::Result read = CheckKeyFile::Load(file, kLength);
  EXPECT_EQ(read.outcome, CheckKeyFile::Outcome::Read);
  EXPECT_EQ(read.key, made.key);
}

TEST(CheckKeyFile, AFileThatHoldsNoKeyIsKeptAsideAndANewKeyTakesItsPlace) {
  for (const std::string& damaged :
       std::vector<std::string>{"not a key\n", "", std::string(kLength - 1, 'a'), std::string(kLength, '-')}) {
    SCOPED_TRACE(damaged);
    engine::testing::TempFolder folder;
    folder.Write("prefs.key", damaged);
    const CheckKeyFile::Result result = CheckKeyFile::Load(folder.Path() / "prefs.key", kLength);
    ASSERT_EQ(result.outcome, CheckKeyFile::Outcome::Replaced);
    EXPECT_EQ(result.aside, folder.Path() / "prefs.key.unreadable-1");
    EXPECT_EQ(folder.Read("prefs.key.unreadable-1"), damaged);
    EXPECT_EQ(folder.Read("prefs.key"), result.key + "\n");
  }
}

TEST(CheckKeyFile, AKeyFileThatCannotBeReadIsNeverReplaced) {
  struct Case {
    const char* what;
    void (*spoil)(const fs::path& file);
  };
  const Case cases[] = {
      {"a folder in its place", [](const fs::path& file) { fs::create_directories(file / "inner"); }},
      {"no right to read it",
       [](const fs::path& file) {
         std::ofstream(file) << std::string(kLength, 'k') << "\n";
         ::chmod(file.c_str(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "no right to read it" && ::geteuid() == 0) continue;  // root reads everything
    engine::testing::TempFolder folder;
    const fs::path file = folder.Path() / "prefs.key";
    c.spoil(file);
    const CheckKeyFile::Result result = CheckKeyFile::Load(file, kLength);
    EXPECT_EQ(result.outcome, CheckKeyFile::Outcome::Unreadable);
    EXPECT_TRUE(result.key.empty());
    EXPECT_FALSE(result.problem.empty());
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.key.unreadable-1"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
  }
}

TEST(CheckKeyFile, CopiesMakingTheFirstKeyAtOnceAllEndUpWithTheSameKey) {
  constexpr int kRounds = 30;
  constexpr int kCopies = 6;
  for (int round = 0; round < kRounds; ++round) {
    engine::testing::TempFolder folder;
    const fs::path file = folder.Path() / "prefs.key";
    int gate[2], keys[2];
    ASSERT_EQ(::pipe(gate), 0);
    ASSERT_EQ(::pipe(keys), 0);
    std::vector<pid_t> copies;
    for (int k = 0; k < kCopies; ++k) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(gate[1]);
        char byte;
        [[maybe_unused]] const auto got = ::read(gate[0], &byte, 1);
        const std::string key = CheckKeyFile::Load(file, kLength).key + "\n";
        [[maybe_unused]] const auto put = ::write(keys[1], key.data(), key.size());
        ::_exit(0);
      }
      copies.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    ::close(keys[1]);
    for (const pid_t pid : copies) ::waitpid(pid, nullptr, 0);
    std::string all;
    char buffer[512];
    for (ssize_t got; (got = ::read(keys[0], buffer, sizeof buffer)) > 0;)
      all.append(buffer, static_cast<std::size_t>(got));
    ::close(keys[0]);
    std::set<std::string> seen;
    for (std::size_t at = 0; at < all.size(); at += kLength + 1) seen.insert(all.substr(at, kLength + 1));
    ASSERT_EQ(seen.size(), 1u) << "round " << round;
    EXPECT_EQ(folder.Read("prefs.key"), *seen.begin());
  }
}

}  // namespace
}  // namespace game
