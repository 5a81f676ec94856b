#include "engine/resources/resources.h"

#include <gtest/gtest.h>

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
  std::filesystem::path previousRoot_;
};

TEST_F(ResourcesTest, LooksUpJsonThenTxtThenThePathAsItIs) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string request;
    std::optional<std::string> expected;
  };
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
  folder_.Write("inside.json", "secret");
  const auto outside = folder_.Path() / "inside";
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
  ASSERT_TRUE(Resources::WriteText("out/0012.json", "short"));
  EXPECT_EQ(folder_.Read("out/0012.json"), "short");
  EXPECT_EQ(Resources::LoadText("out/0012"), "short");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "out")) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(ResourcesTest, WriteToAFolderFailsAndKeepsTheFolder) {
  std::filesystem::create_directories(folder_.Path() / "taken" / "inner");
  LogCapture log;
  EXPECT_FALSE(Resources::WriteText("taken", "text"));
  EXPECT_TRUE(log.Contains("Resources.WriteText: cannot replace the file"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "taken" / "inner"));
}

TEST_F(ResourcesTest, ListGivesSortedResourcePathsWithoutExtensions) {
  folder_.Write("MapData/0010.json", "");
  folder_.Write("MapData/0002.json", "");
  folder_.Write("MapData/0002.txt", "");
  folder_.Write("MapData/readme.txt", "");
  std::filesystem::create_directories(folder_.Path() / "MapData" / "sub");
  EXPECT_EQ(Resources::List("MapData"), (std::vector<std::string>{"MapData/0002", "MapData/0010", "MapData/readme"}));
  EXPECT_TRUE(Resources::List("Nowhere").empty());
}

}  // namespace
}  // namespace engine
