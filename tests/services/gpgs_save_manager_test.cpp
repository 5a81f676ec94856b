/*
 * Checks the save manager's round trip: the player record becomes bytes, the bytes become text
 * again, and merging that text restores the record. A recording world replaces the two popup
 * callbacks with a message list and a counter, so each test can see what the player would be told.
 * A good load must change the record and show one message. A refused load must leave the record
 * alone, show the failure message and close the top popup once.
 */
#include "services/gpgs_save_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "foundation/record_world.h"

namespace game {
namespace {

struct CloudWorld : testing::RecordWorld {
  // This initializer runs before messages and closed are constructed, so Make() may only store the
  // callbacks; calling one there would touch members that don't exist yet.
  GpgsSaveManager& saves = Make();
  std::vector<int> messages;
  int closed = 0;

  GpgsSaveManager& Make() {
    GpgsSaveManager& made = world.CreateObject("GpgsSaveManager").AddComponent<GpgsSaveManager>();
    made.showMessage = [this](int message) { messages.push_back(message); };
    made.closeTopPopup = [this] { ++closed; };
    return made;
  }
};

TEST(GpgsSaveManager, ThePayloadIsTheRecordsJsonAsUtf8AndALoadedOneIsMergedIn) {
  CloudWorld w;
  w.player.SetGold(880);
  w.player.SetNumLanguage(9);
  const std::vector<std::uint8_t> bytes = w.saves.ToBytes();
  EXPECT_EQ(GpgsSaveManager::FromBytes(bytes), w.player.ToJsonData());
  EXPECT_EQ(w.saves.saveString, w.player.ToJsonData());

  // Gold moves away from the saved 880 first, so reading 880 after the merge proves the value came
  // from the payload.
  w.player.SetGold(5);
  engine::LogCapture log;
  w.saves.MergeWith(GpgsSaveManager::FromBytes(bytes));
  EXPECT_EQ(w.player.Gold(), 880);
  EXPECT_EQ(w.messages, std::vector<int>{GpgsSaveManager::kLoadedMessage});
  EXPECT_EQ(w.closed, 0) << "a load that worked leaves the popup to the message";
  EXPECT_EQ(log.Lines().back(), "[info] mergewith");
}

TEST(GpgsSaveManager, AnEmptyBadOrHostileLoadLeavesTheProgressOnThisDevice) {
  struct Case {
    const char* what;
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {"empty", "", "Loaded save string doesn't have any content"},
      {"not JSON", "\xff\xfe garbage", "the loaded save is no progress record (not valid JSON)"},
      {"a field out of range", R"({"_presentLevel": 99999})", "the loaded save is no progress record"},
      {"nested without end", std::string(50000, '[') + std::string(50000, ']'), "is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world per case starts the message list empty and the counter at 0, so the checks
    // below mean exactly one message and one close for that input.
    CloudWorld w;
    w.player.SetPresentLevel(7);
    w.player.SetGold(300);
    engine::LogCapture log;
    w.saves.MergeWith(c.text);
    EXPECT_EQ(w.player.PresentLevel(), 7);
    EXPECT_EQ(w.player.Gold(), 300);
    EXPECT_EQ(w.messages, std::vector<int>{GpgsSaveManager::kLoadFailedMessage});
    EXPECT_EQ(w.closed, 1);
    EXPECT_TRUE(log.Contains(c.line)) << log.Lines().front();
    EXPECT_EQ(log.Lines().back(), "[info] mergewith");
  }
}

}  // namespace
}  // namespace game
