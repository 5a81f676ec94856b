/*
 * Runs CheckKeyFile::Load on real files, with a new temporary folder for each case, and checks the
 * outcome, the returned key and what is left on disk. A missing file is made, one without a usable
 * key is moved aside and replaced, and one that cannot be read stays as it is and yields no key.
 * Copies that start together must agree on one key. The file ends in a newline that the returned
 * key lacks, hence the added "\n" in the comparisons.
 */
#include "foundation/check_key_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/copies_at_once.h"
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
  // The mask keeps just the group and other bits: mode 0600 leaves none, while 0640 would leave
  // the group's read bit and fail.
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  const CheckKeyFile::Result read = CheckKeyFile::Load(file, kLength);
  EXPECT_EQ(read.outcome, CheckKeyFile::Outcome::Read);
  EXPECT_EQ(read.key, made.key);
}

TEST(CheckKeyFile, AFileThatHoldsNoKeyIsKeptAsideAndANewKeyTakesItsPlace) {
  // The third text is 59 characters, one short; the last has the full 60 but of dashes, so the
  // right length alone does not make a key.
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
    // One entry means that neither an aside copy nor a leftover temporary file was added.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
  }
}

TEST(CheckKeyFile, CopiesMakingTheFirstKeyAtOnceAllEndUpWithTheSameKey) {
  constexpr int kRounds = 30;
  constexpr int kCopies = 6;
  for (int round = 0; round < kRounds; ++round) {
    engine::testing::TempFolder folder;
    const fs::path file = folder.Path() / "prefs.key";
    engine::testing::RunCopiesAtOnce(kCopies, [&](int copy) {
      // Each copy reports through its own file, got-0 to got-5, to be compared once all have
      // ended.
      std::ofstream(folder.Path() / ("got-" + std::to_string(copy))) << CheckKeyFile::Load(file, kLength).key;
      return 0;
    });
    const std::string key = folder.Read("prefs.key");
    ASSERT_EQ(key.size(), kLength + 1);
    for (int k = 0; k < kCopies; ++k) {
      ASSERT_EQ(folder.Read("got-" + std::to_string(k)) + "\n", key) << "round " << round << ", copy " << k;
    }
  }
}

}  // namespace
}  // namespace game
