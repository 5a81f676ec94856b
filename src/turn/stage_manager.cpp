#include "turn/stage_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "foundation/data_container.h"

namespace game {
namespace {

constexpr EID kCollectIDs[] = {
    EID::NORMAL,        EID::GOLD,        EID::ACTINIARIA,  EID::BIG_SIDE,   EID::BIG_SIDE_COLOR,
    EID::CLAM,          EID::DROP_RELIC1, EID::DROP_RELIC2, EID::DROP_RELIC3, EID::GIFTBOX,
    EID::GLASS_COLOR,   EID::RELIC_IN_INVISIBLE_BOX,        EID::TABLET,     EID::TIMEBOMB_ICE,
    EID::TIMEBOMB_LAVA, EID::TURN_BOX,    EID::BIG_RELIC,   EID::DOUBLE,     EID::CLIMBRELIC,
};

constexpr float kMissileInterval = 0.1f;

}  // namespace

void StageManager::Init() {
  stageInfo = StageInfo();
  collectIDs.clear();
  collectIDs.insert(collectIDs.end(), std::begin(kCollectIDs), std::end(kCollectIDs));
  IsShowFiveCount = false;
  VictoryLogicShow = false;
  BonusBombSettingEnd = false;
  VictoryPopupShow = false;
  GameClear = false;
  IsAddMoveCount = false;
  CollectAnimCount = 0;
}

void StageManager::GameStart() {
  IsSkipOn = false;
  ComboCount = 0;
  if (const DataContainer* data = DataContainer::GetInstance()) {
    stageInfo = StageInfo::FromMapData(*data->GetMapDataOrNULL(RecordNumber()), RecordNumber());
  } else {
    engine::Log::Error("StageManager: no DataContainer in the scene; the stage starts without moves or missions");
    stageInfo = StageInfo();
  }
  const int moves = stageInfo.moveCount;
  maxScore = 800 * moves;
  star3Score = 600 * moves;
  star2Score = 400 * moves;
  star1Score = 200 * moves;
  // A stage file may give 0 moves; the score bar then stays empty instead of dividing by 0.
  maxScoreCache = maxScore > 0 ? 1.f / static_cast<float>(maxScore) : 0.f;
  PreScore = 0;
  PreMoveCount = moves;
  uiMissionCounts.clear();
  preMissions = stageInfo.GetMissions();
  for (const MissionKindPtr& mission : preMissions) uiMissionCounts.push_back(mission->count);
  SetUI();
}

void StageManager::Clear() {
  CollectAnimCount = 0;
  StopAllCoroutines();
  stageInfo = StageInfo();
  preMissions.clear();
  VictoryPopupShow = false;
  GameClear = false;
}

BlockInfoPtr StageManager::GetBlockInfo() const { return stageInfo.GetRandomBlock(); }

int StageManager::GetBlockColorCount() const { return stageInfo.GetColorCount(); }

void StageManager::Move() {
  PreMoveCount -= 1;
  SetUI();
}

void StageManager::AddPreMoveCount() {
  PreMoveCount += 1;
  SetUI();
}

void StageManager::AddScore(int score) {
  PreScore += score;
  SetScoreUI();
}

void StageManager::ShowScoreText(int /*score*/, int /*column*/, int /*row*/, EColor /*color*/) {
  // The floating number is an effect object ("ScoreText"); without it nothing is shown.
}

MissionKind* StageManager::FirstMissionOrNull(EID id, EColor color) const {
  for (const MissionKindPtr& mission : preMissions) {
    if (mission->ID != static_cast<int>(id)) continue;
    if (id == EID::NORMAL && mission->color != static_cast<int>(color)) continue;
    return mission.get();
  }
  return nullptr;
}

void StageManager::CollectMission(EID id, EColor color, engine::Transform* /*startTransform*/, int /*value*/) {
  MissionKind* mission = FirstMissionOrNull(id, color);
  if (!mission || mission->count == 0) return;
  mission->count = std::max(0, mission->count - 1);
  // The collected item's flight to the HUD, which lowers the shown count when it lands, is an
  // effect object this scene does not have; the shown count follows the mission at once.
  for (std::size_t slot = 0; slot < preMissions.size() && slot < uiMissionCounts.size(); ++slot) {
    if (preMissions[slot].get() == mission) uiMissionCounts[slot] = mission->count;
  }
  SetUI();
}

bool StageManager::IsStageClear() const {
  return std::all_of(preMissions.begin(), preMissions.end(), [](const MissionKindPtr& m) { return m->count == 0; });
}

bool StageManager::IsMissionBeing(EID id) const {
  return std::any_of(preMissions.begin(), preMissions.end(),
                     [&](const MissionKindPtr& m) { return m->ID == static_cast<int>(id); });
}

bool StageManager::IsMissionClear(EID id) const {
  return std::any_of(preMissions.begin(), preMissions.end(),
                     [&](const MissionKindPtr& m) { return m->ID == static_cast<int>(id) && m->count == 0; });
}

bool StageManager::IsMissionClearInPreMap() const { return true; }

void StageManager::ShowFiveCountPopup() {
  if (IsShowFiveCount || isEditorMode) return;
  IsShowFiveCount = true;
}

void StageManager::ShowBonusBomb() { StartCoroutine(BonusBombRoutine()); }

engine::Routine StageManager::BonusBombRoutine() {
  // Each move left becomes a missile; a missile's flight is an effect object that this scene
  // does not have, so the move is spent and nothing is scored for it.
  while (PreMoveCount > 0) {
    PreMoveCount -= 1;
    SetUI();
    co_await engine::WaitForSeconds{kMissileInterval};
  }
  BonusBombSettingEnd = true;
}

void StageManager::SkipClearBomb() {
  PreScore += PreMoveCount * 2000;
  for (int i = 0; i < 4; ++i) SetScoreUI();
  IsSkipOn = true;
  ShowClearPopup();
}

}  // namespace game
