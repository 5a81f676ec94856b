#pragma once
// The play scene with its screens brought to a stage's end: out of moves with the continue offer
// open (after some continues already made), or cleared with the clear result open; and what the
// analytics stand-in heard meanwhile.

#include <string>
#include <vector>

#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "screens/buy_to_remain_move_popup.h"
#include "screens/congratulation_clear_popup.h"
#include "screens/mission_clear_popup.h"
#include "screens/mission_fail_popup.h"
#include "screens/play_screens_world.h"
#include "sdk/ad_mediation.h"
#include "sdk/event_analytics.h"

namespace game::testing {

// The names and parameters of the events of that name, oldest first.
inline std::vector<std::string> EventsNamed(std::string_view name) {
  std::vector<std::string> found;
  for (const auto& event : sdk::EventAnalytics::Instance().EventsNamed(name)) {
    std::string text = event.name;
    for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
    found.push_back(text);
  }
  return found;
}

// A settings store of its own, made current before the play scene reads the progress from it.
struct OwnProgressStore {
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope{store};
};

struct ResultScreensWorld : OwnProgressStore, PlayScreensWorld {
  explicit ResultScreensWorld(const StageMapData& stage, PlayScreensOptions options = {})
      : PlayScreensWorld(stage, options) {
    sdk::EventAnalytics::Instance().Reset();
  }

  sdk::AdMediation& Ads() { return world.GetSystem<sdk::AdMediation>(); }
  PlayerData& Player() { return *PlayerData::GetInstance(); }
  BuyToRemainMovePopup* Offer() const { return TopPopupOrNull<BuyToRemainMovePopup>(); }
  MissionFailPopup* Fail() const { return TopPopupOrNull<MissionFailPopup>(); }
  MissionClearPopup* Clear() const { return TopPopupOrNull<MissionClearPopup>(); }

  CongratulationClearPopup* Overlay() const { return TopPopupOrNull<CongratulationClearPopup>(); }

  // The trio tapped: the stage is cleared and the mission-complete overlay opens.
  CongratulationClearPopup* PlayToClear() {
    EXPECT_GE(StepUntilWaiting(), 0);
    ClickBlock(4, 7);
    EXPECT_GE(StepUntil([&] { return Overlay() != nullptr; }), 0);
    return Overlay();
  }
  // Then the skip tapped as soon as the ceremony allows it; the clear result opens.
  MissionClearPopup* SkipToClearResult() {
    CongratulationClearPopup* overlay = PlayToClear();
    if (!overlay) return nullptr;
    EXPECT_GE(StepUntil([&] { return overlay->isSkipAble; }), 0);
    Click({270.f, 480.f});
    EXPECT_GE(StepUntil([&] { return Clear() != nullptr; }), 0);
    return Clear();
  }

  // The stage's one move played: out of moves, the offer for `offer` continues made opens.
  BuyToRemainMovePopup* PlayOutOfMoves(int offer = 0) {
    EXPECT_GE(StepUntilWaiting(), 0);
    rules->stageFailNumber = offer;
    ClickBlock(4, 7);
    EXPECT_GE(StepUntil([&] { return Offer() != nullptr; }), 0);
    Step(30);  // opened
    return Offer();
  }
};

// One move and out: the red trio of TrioStage and nothing else to play.
inline StageMapData OneMoveStage() {
  return TrioStage(/*moves=*/1);
}

// Cleared by its one group, the red trio: a mission of three reds.
inline StageMapData TrioClearStage(int moves = 20) {
  return PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), moves,
                    {EncodeMission(0, static_cast<int>(EColor::RED), 3)});
}

}  // namespace game::testing
