/*
 * Tries reading, writing, listing and change stamps of Resources on real files. The fixture points
 * the static root at a temporary folder before each test and restores the old root afterwards.
 * Tests mostly prepare files directly through folder_, then ask Resources what it finds there.
 * Where log lines matter, a LogCapture is made ahead of the call it is to observe.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(folder_.Path());
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  testing::TempFolder folder_;
  // Kept because the root is static and would otherwise still name this test's folder in later
  // tests.
  std::filesystem::path previousRoot_;
};

TEST_F(ResourcesTest, LooksUpJsonThenTxtThenThePathAsItIs) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string request;
    std::optional<std::string> expected;
  };
  // The cases use different names because files of earlier cases stay in the folder. An empty file
  // counts as found and gives an empty text, which differs from nullopt.
  const Case cases[] = {
      {{{"MapData/0001.json", "json"}, {"MapData/0001.txt", "txt"}, {"MapData/0001", "bare"}}, "MapData/0001", "json"},
      {{{"MapData/0002.txt", "txt"}, {"MapData/0002", "bare"}}, "MapData/0002", "txt"},
      {{{"MapData/0003", "bare"}}, "MapData/0003", "bare"},
      {{{"BlockData.json", "table"}}, "BlockData.json", "table"},
      {{{"empty.json", ""}}, "empty", ""},
      {{}, "MapData/9999", std::nullopt},
  };
  for (const auto& c : cases) {
    for (const auto& [name, text] : c.files) folder_.Write(name, text);
    EXPECT_EQ(Resources::LoadText(c.request), c.expected) << c.request;
  }
}

TEST_F(ResourcesTest, MissingFileIsNulloptWithoutALogLine) {
  std::filesystem::create_directories(folder_.Path() / "MapData" / "0005.json");  // a folder, not a file
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("MapData/0004"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("MapData/0005"), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheAssetsFolder) {
  // This is the file that the absolute path below means, less its extension. It exists, so a
  // nullopt comes from the form of the path and not from a missing file.
  folder_.Write("inside.json", "secret");
  const auto outside = folder_.Path() / "inside";
  // An absolute path, two that climb out, one that ends at the root itself, an empty one, and one
  // with a zero byte, which the length 3 keeps in the string.
  for (const std::string& path : {outside.string(), std::string("../inside"), std::string("MapData/../../etc/passwd"),
                                  std::string("a/.."), std::string(""), std::string("x\0y", 3)}) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_FALSE(Resources::WriteText(path, "overwritten")) << path;
    EXPECT_TRUE(log.Contains("refused path")) << path;
  }
  EXPECT_EQ(folder_.Read("inside.json"), "secret");
  LogCapture log;
  EXPECT_TRUE(Resources::List("../").empty());
  EXPECT_TRUE(log.Contains("Resources.List: refused path \"../\""));
}

TEST_F(ResourcesTest, WriteTextReplacesTheWholeFileAndLeavesNoTemporary) {
  ASSERT_TRUE(Resources::WriteText("out/0012.json", "a long first version of the text"));
  // Shorter than the first text, so any rest of the old one would show at the end.
  ASSERT_TRUE(Resources::WriteText("out/0012.json", "short"));
  EXPECT_EQ(folder_.Read("out/0012.json"), "short");
  EXPECT_EQ(Resources::LoadText("out/0012"), "short");
  // Counting the entries reveals a leftover file whatever its name is.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "out")) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(ResourcesTest, WriteToAFolderFailsAndKeepsTheFolder) {
  // The inner folder makes taken non-empty, and its survival shows that the failed write removed
  // nothing below it.
  std::filesystem::create_directories(folder_.Path() / "taken" / "inner");
  LogCapture log;
  EXPECT_FALSE(Resources::WriteText("taken", "text"));
  EXPECT_TRUE(log.Contains("Resources.WriteText: cannot replace the file"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "taken" / "inner"));
}

TEST_F(ResourcesTest, ListGivesSortedResourcePathsWithoutExtensions) {
  // Written out of order and with 0002 in two forms: the list is sorted, names 0002 once and
  // leaves out the folder sub.
  folder_.Write("MapData/0010.json", "");
  folder_.Write("MapData/0002.json", "");
  folder_.Write("MapData/0002.txt", "");
  folder_.Write("MapData/readme.txt", "");
  std::filesystem::create_directories(folder_.Path() / "MapData" / "sub");
  EXPECT_EQ(Resources::List("MapData"), (std::vector<std::string>{"MapData/0002", "MapData/0010", "MapData/readme"}));
  EXPECT_TRUE(Resources::List("Nowhere").empty());
}

// A file last written long ago, as shipped assets are.
void Age(const std::filesystem::path& file) {
  // Without this the "nothing" case could not hold, since a stamp of a file written just before
  // the read does not count as unchanged.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST_F(ResourcesTest, AStampStaysUnchangedOnlyWhileTheSameFileWouldBeReadWithTheSameText) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool unchanged;
  };
  const std::filesystem::path read = "tables/kept.txt";
  // Two cases count as changed although the old text could still be read: WriteText puts in the
  // same four letters as a new file, and kept.json wins the lookup while kept.txt lies untouched.
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"rewritten in place, same size", [&] { folder_.Write(read, "tExt"); }, false},
      {"rewritten, its time put back",
       [&] {
         // With size and write time both as before, neither of them can give this change away.
         const auto time = std::filesystem::last_write_time(folder_.Path() / read);
         folder_.Write(read, "tExt");
         std::filesystem::last_write_time(folder_.Path() / read, time);
       },
       false},
      {"replaced whole", [&] { ASSERT_TRUE(Resources::WriteText(read.string(), "text")); }, false},
      {"a .json put in front", [&] { folder_.Write("tables/kept.json", "json"); }, false},
      {"removed", [&] { std::filesystem::remove(folder_.Path() / read); }, false},
      {"another assets folder", [] { Resources::SetRoot(std::filesystem::temp_directory_path()); }, false},
  };
  for (const Case& c : cases) {
    // Undoes what the previous case may have left: another root, a kept.json in front, or a
    // changed or removed file. Age has to follow Write, which sets a new time.
    Resources::SetRoot(folder_.Path());
    std::filesystem::remove(folder_.Path() / "tables/kept.json");
    folder_.Write(read, "text");
    Age(folder_.Path() / read);
    TextStamp stamp;
    // Asked for without the extension, so that a kept.json added later matters to the stamp.
    ASSERT_EQ(Resources::LoadText("tables/kept", stamp), "text");
    c.apply();
    EXPECT_EQ(Resources::Unchanged(stamp), c.unchanged) << c.change;
  }
}

TEST_F(ResourcesTest, AFileWrittenJustBeforeItWasReadIsNeverTakenAsUnchanged) {
  folder_.Write("fresh.json", "text");
  TextStamp stamp;
  ASSERT_EQ(Resources::LoadText("fresh", stamp), "text");
  EXPECT_FALSE(Resources::Unchanged(stamp)) << "a write within the same tick would keep its times and size";
  TextStamp missing;
  // A load that finds nothing leaves a stamp that is not unchanged either, so a file added later
  // is not overlooked.
  EXPECT_FALSE(Resources::LoadText("none_such", missing));
  EXPECT_FALSE(Resources::Unchanged(missing));
}

}  // namespace
}  // namespace engine
