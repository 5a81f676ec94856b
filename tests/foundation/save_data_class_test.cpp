/*
 * Follows a player's record from one device to another: ToJsonData writes it as JSON text,
 * SaveDataClass::FromJson parses and checks that text, and SetCloudData merges the result into a
 * record. Device supplies a world with a player record to work on, and Payload does the parsing
 * where a valid text is expected. The tests cover the shape of the text, a restore on a second
 * device, a merge into existing progress, and texts that must be refused. A refusal shows twice,
 * as an empty result and as a problem text, so both are checked.
 */
#include "foundation/save_data_class.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "foundation/record_world.h"

namespace game {
namespace {

using Device = testing::RecordWorld;

// A refused text fails the running test with its problem, but EXPECT does not stop the test, so
// value_or hands back a default record instead of reading an empty optional.
SaveDataClass Payload(const std::string& text) {
  std::string problem;
  auto data = SaveDataClass::FromJson(text, problem);
  EXPECT_TRUE(data) << problem;
  return data.value_or(SaveDataClass{});
}

TEST(SaveDataClass, ThePayloadHoldsEveryFieldInItsOrderAndTheStarsByStage) {
  Device device;
  device.player.SetPresentLevel(3);
  device.player.SetGold(120);
  device.player.SetIsGpgsLogin(true);
  device.player.SetLevelStartCount(1, 3);
  device.player.SetLevelStartCount(3, 2);  // stage 2 has no stars
  // ordered_json keeps the keys in the order of the text; plain nlohmann::json sorts them by name
  // and would hide a wrong order.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(device.player.ToJsonData());
  std::vector<std::string> names;
  for (const auto& item : json.items()) names.push_back(item.key());
  // The one name beyond the field count is the star list, which is no PlayerField. This is an
  // ASSERT because the fixed indexes below would run past a shorter list.
  ASSERT_EQ(names.size(), kPlayerFieldCount + 1);
  EXPECT_EQ(names[0], "_presentLevel");
  EXPECT_EQ(names[6], "_levelStarCount");
  EXPECT_EQ(names[7], "_dailyYear");
  EXPECT_EQ(names[26], "_language");
  EXPECT_EQ(names.back(), "_clearCount");
  EXPECT_EQ(json["_levelStarCount"], nlohmann::json::parse("[3, 0, 2]")) << "a stage without stars keeps its place";
  EXPECT_EQ(json["_gold"], 120);
  EXPECT_EQ(json["_isGpgsLogin"], 0) << "the sign-in flag never travels";
  EXPECT_EQ(json["_isPlayBGM"], 1);
  EXPECT_EQ(device.player.ToJsonData().find(' '), std::string::npos) << "compact";
}

TEST(SaveDataClass, APayloadComesBackWholeOnAnotherDeviceButItsPushSettingAndSignIn) {
  Device first;
  first.player.SetPresentLevel(12);
  first.player.SetGold(1750);
  first.player.SetItemBomb(0);
  first.player.SetNumLanguage(9);
  first.player.SetIsPush(true);
  for (PlayerField f : {PlayerField::RouletteYear, PlayerField::RouletteMonth, PlayerField::RouletteDay,
                        PlayerField::RouletteHour, PlayerField::RouletteMinute, PlayerField::RouletteSecond}) {
    // The remainder plus one lies between 1 and 12, which is valid for a month, a day, an hour, a
    // minute and a second alike.
    first.player.Set(f, static_cast<int>(f) % 12 + 1);
  }
  first.player.SetLevelStartCount(5, 3);
  const std::string payload = first.player.ToJsonData();

  Device second;
  // Both flags are set against what the payload carries (push on, sign-in 0), so a value copied
  // over by mistake would show in the checks below.
  second.player.SetIsPush(false);
  second.player.SetIsGpgsLogin(true);
  second.player.SetCloudData(Payload(payload));
  for (const PlayerFieldInfo& info : kPlayerFields) {
    if (info.field == PlayerField::IsPush || info.field == PlayerField::IsGpgsLogin) continue;
    EXPECT_EQ(second.player.Get(info.field), first.player.Get(info.field)) << info.key;
  }
  EXPECT_FALSE(second.player.IsPush());
  EXPECT_TRUE(second.player.IsGpgsLogin());
  EXPECT_EQ(second.player.GetLevelStartCount(5), 3);
  // Saved at once: the next launch reads the restored record.
  PlayerData& reread = second.world.CreateObject("Reread").AddComponent<PlayerData>();
  // A fresh component in the same world has only the stored settings to read from, so it sees the
  // restored values only if SetCloudData has saved them.
  reread.LoadData();
  EXPECT_EQ(reread.Gold(), 1750);
  EXPECT_EQ(reread.RouletteSecond(), first.player.RouletteSecond());
  EXPECT_EQ(reread.GetLevelStartCount(5), 3);
}

TEST(SaveDataClass, APayloadOnlyRaisesTheProgressItProvesItself) {
  Device device;
  device.player.SetPresentLevel(3);
  device.player.SetLevelStartCount(1, 1);
  device.player.SetLevelStartCount(2, 3);
  device.player.SetLevelStartCount(3, 2);
  SaveDataClass data = Payload(device.player.ToJsonData());
  // With the payload's highest stage at 2, only its first two entries count: stage 1 goes from 1
  // to 3, and stage 2 stays at 3 because the payload has 2. The 3 stars claimed for stage 5 lie
  // above that stage and are ignored.
  data._levelStarCount = {3, 2, 0, 0, 3};
  data.Set(PlayerField::PresentLevel, 2);
  data.Set(PlayerField::Gold, 40);
  device.player.SetCloudData(data);
  EXPECT_EQ(device.player.GetLevelStartCount(1), 3) << "raised";
  EXPECT_EQ(device.player.GetLevelStartCount(2), 3) << "never lowered";
  EXPECT_EQ(device.player.GetLevelStartCount(3), 2) << "beyond the payload's list: kept";
  EXPECT_EQ(device.player.GetLevelStartCount(5), 0) << "stars of a stage the payload never cleared";
  EXPECT_EQ(device.player.PresentLevel(), 3) << "the highest cleared stage never goes down";
  EXPECT_EQ(device.player.Gold(), 40) << "coins come as the payload has them";
}

TEST(SaveDataClass, ABadOrHostilePayloadIsRefusedNamingWhatIsWrong) {
  Device device;
  const std::string good = device.player.ToJsonData();
  // Builds a text that differs from a good one in a single field, so the reported problem can come
  // only from that field. A discarded value removes the field; another value replaces it, or adds
  // it if the name is new.
  auto with = [&](const std::string& name, const nlohmann::json& value) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(good);
    if (value.is_discarded()) {
      json.erase(name);
    } else {
      json[name] = value;
    }
    return json.dump();
  };
  // Discarded serves as the mark for removal because null is a real JSON value and would be
  // written into the text.
  const nlohmann::json gone(nlohmann::json::value_t::discarded);
  struct Case {
    std::string text;
    std::string problem;
  };
  // Range cases sit just outside their limit, such as 2001 for 2000 or 24 for 23. Star positions
  // in the messages count from zero, so the 4 in [1, 4] is reported at [1]. The list of 2001
  // stages holds valid stars, which leaves its length as the only problem.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"_gold\": ", "not valid JSON"},
      {"[1, 2, 3]", "is not a JSON object"},
      {with("_gold", gone), "_gold: missing"},
      {with("_gold", "a lot"), "_gold: is \"a lot\", expected a 32-bit integer"},
      {with("_gold", -5), "_gold = -5: expected 0 to 2147483647"},
      {with("_gold", 1e30), "_gold: is 1e+30, expected a 32-bit integer"},
      {with("_presentLevel", 2001), "_presentLevel = 2001: expected 0 to 2000"},
      {with("_language", 17), "_language = 17: expected 0 to 16"},
      {with("_isPlayBGM", 2), "_isPlayBGM = 2: expected 0 to 1"},
      {with("_RouletteHour", 24), "_RouletteHour = 24: expected 0 to 23"},
      {with("_levelStarCount", nlohmann::json::parse("[1, 4]")), "_levelStarCount[1] = 4: expected 0 to 3 stars"},
      {with("_levelStarCount", nlohmann::json::parse("[1, [2]]")), "_levelStarCount[1]: is an array of 1 elements"},
      {with("_levelStarCount", std::vector<int>(2001, 1)), "_levelStarCount: holds 2001 stages, expected up to 2000"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(SaveDataClass::FromJson(c.text, problem)) << c.problem;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.problem << " -> " << problem;
  }
  std::string problem;
  EXPECT_TRUE(SaveDataClass::FromJson(with("_unknown", 1), problem)) << "a field the game does not know is left";
}

}  // namespace
}  // namespace game
