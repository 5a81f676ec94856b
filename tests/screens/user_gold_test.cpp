// Coin labels counting to the balance, and the coins-gained popup that makes them count.

#include "screens/user_gold.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "screens/get_coin_popup.h"
#include "screens/play_screens_world.h"

namespace game {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct LabelRig {
  explicit LabelRig(int balance) {
    player = &world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player->SetGold(balance);
    engine::GameObject& object = world.CreateObject("Coins");
    text = &object.AddComponent<engine::Text>();
    label = &object.AddComponent<UserGold>();
    label->UserGoldText = text;
  }
  // Frames until the count ends, at most `limit`; the label's numbers after each frame.
  std::vector<int> Count(int limit = 200) {
    std::vector<int> shown;
    while (label->IsCounting() && static_cast<int>(shown.size()) < limit) {
      world.Step(kFrame);
      shown.push_back(std::stoi(text->text));
    }
    return shown;
  }

  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope current{store};
  engine::World world;
  PlayerData* player = nullptr;
  engine::Text* text = nullptr;
  UserGold* label = nullptr;
};

TEST(UserGold, ItCountsInWholeStepsOfFrameTimeTimesTheDifferenceOverEightTenthsOfASecond) {
  struct Case {
    int from, to;
    int firstShown;  // after one frame of 1/60 s
    int frames;      // until the count has ended
  };
  for (const Case& c : {
           Case{0, 800, 16, 51},   // 800 / 0.8 / 60 = 16.67: steps of 16 land on 800 after 50 frames, one more ends it
           Case{0, 1001, 20, 51},  // steps of 20: the 51st carries past and lands on the balance
           Case{500, 100, 492, 51},  // a spend counts down in steps of 8
           Case{0, 7, 1, 8},         // a small difference steps by 1
           Case{300, 300, 300, 1},   // nothing to count: the balance after one frame
       }) {
    LabelRig rig(c.from);
    rig.player->SetGold(c.to);
    rig.label->Goldsynchronization();
    const std::vector<int> shown = rig.Count();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.firstShown) << c.from << " -> " << c.to;
    EXPECT_EQ(static_cast<int>(shown.size()), c.frames) << c.from << " -> " << c.to;
    EXPECT_EQ(shown.back(), c.to);
    EXPECT_EQ(rig.label->MyGold, c.to);
    for (int value : shown) EXPECT_TRUE(c.to >= c.from ? value <= c.to : value >= c.to) << "never past the balance";
  }
}

TEST(UserGold, ANewLabelShowsTheBalanceAndAHiddenOneDoesNotCount) {
  LabelRig rig(250);
  EXPECT_EQ(rig.label->MyGold, 250);
  rig.player->SetGold(400);
  rig.label->gameObject().SetActive(false);
  rig.label->Goldsynchronization();
  EXPECT_FALSE(rig.label->IsCounting());
  rig.label->gameObject().SetActive(true);
  rig.label->GoldFixed();
  EXPECT_EQ(rig.text->text, "400");
}

TEST(GetCoinPopup, ItShowsTheGainThenEveryLabelCountsFromTheOldBalanceToTheNewAndThePopupGoes) {
  using testing::PlayScreensWorld;
  PlayScreensWorld w(testing::PlainStage(testing::NoGroupPattern(), 20));
  PlayerData& player = *PlayerData::GetInstance();
  player.SetGold(1000);  // the caller has added the 100 already
  const std::size_t listed = w.host->golds.size();
  engine::GameObject* popup = w.host->GetCoin(100);
  ASSERT_NE(popup, nullptr);
  GetCoinPopup& coins = *popup->GetComponent<GetCoinPopup>();
  EXPECT_EQ(coins.goldText->text, "100");
  const engine::Handle<UserGold> own = coins.gold;
  EXPECT_EQ(w.host->golds.size(), listed + 1) << "its label is registered with the host";
  std::vector<int> shown;
  const engine::Handle<engine::GameObject> alive(popup);
  for (int frame = 0; frame < 600 && alive; ++frame) {
    w.Step();
    if (own) shown.push_back(own->MyGold);
  }
  EXPECT_FALSE(alive) << "the popup removes itself at the end of its animation";
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 900) << "the balance before the gain";
  EXPECT_EQ(shown.back(), 1000) << "counted up to the new balance";
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(w.host->golds.size(), listed) << "and unregistered again";
  EXPECT_EQ(w.StackSize(), 0) << "the burst went too";
}

}  // namespace
}  // namespace game
