#include "turn/stage_manager.h"

#include <algorithm>
#include <string>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "foundation/booster_stock.h"
#include "foundation/data_container.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "services/gpgs_manager.h"
#include "turn/auto_play.h"
#include "turn/score_bar.h"
#include "turn/tutorial_controller.h"

namespace game {
namespace {

// The mission kinds whose collected items fly to the HUD; only membership matters.
constexpr EID kCollectIDs[] = {
    EID::NORMAL,         EID::GOLD,         EID::ACTINIARIA,    EID::BIG_SIDE,
    EID::BIG_SIDE_COLOR, EID::CLAM,         EID::DROP_RELIC1,   EID::DROP_RELIC2,
    EID::DROP_RELIC3,    EID::GIFTBOX,      EID::GLASS_COLOR,   EID::RELIC_IN_INVISIBLE_BOX,
    EID::TABLET,         EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::TURN_BOX,
    EID::BIG_RELIC,      EID::DOUBLE,       EID::CLIMBRELIC,
};

constexpr float kMissileInterval = 0.1f;
constexpr int kSkipScorePerMove = 2000;

}  // namespace

int StageManager::ContinuePrice(int offerNumber) {
  if (offerNumber <= 0) return 500;
  if (offerNumber == 1) return 700;
  return 900;
}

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
  MissionFailShow = false;
  IsSkipAble = false;
  if (TutorialController* tutorial = tutorialController.Get()) tutorial->Init();
}

int StageManager::RecordNumber() const {
  return isEditorMode ? -1 : PlayState::Of(world()).StageNumber;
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
  StopAllCoroutines();
  stageInfo = StageInfo();
  preMissions.clear();
  uiMissionCounts.clear();
  VictoryPopupShow = false;
  GameClear = false;
  if (PlayHud* hud = gameUI.Get()) hud->SetActiceFalse();
}

BlockInfoPtr StageManager::GetBlockInfo() const {
  return stageInfo.GetRandomBlock();
}

int StageManager::GetBlockColorCount() const {
  return stageInfo.GetColorCount();
}

void StageManager::Move() {
  PreMoveCount -= 1;
  // The relic tiles' chance of a DROP_RELIC3 grows with the moves since the last one came in.
  if (TileManager* board = TileManager::GetInstance()) board->SetDropRelicCount(board->GetDropRelicCount() + 1);
  SetUI();
}

void StageManager::AddPreMoveCount() {
  PreMoveCount += 1;
  if (PlayHud* hud = gameUI.Get()) hud->MoveStarOn();
  SetUI();
}

void StageManager::AddScore(int score) {
  PreScore += score;
  SetScoreUI();
}

void StageManager::SetUI() {
  if (PlayHud* hud = gameUI.Get()) {
    hud->SetStageNumber(PlayState::Of(world()).StageNumber);
    hud->SetScore(PreScore);
    hud->SetMoveCount(PreMoveCount);
    const BlockManager* registry = BlockManager::GetInstance();
    for (std::size_t i = 0; i < preMissions.size(); ++i) {
      const MissionKind& mission = *preMissions[i];
      const auto id = static_cast<EID>(mission.ID);
      engine::SpritePtr icon;
      if (registry) {
        icon = id == EID::NORMAL ? registry->GetBlockSprite(id, static_cast<EColor>(mission.color), 1)
                                 : registry->GetMissionSprite(id);
      }
      hud->SetMissionImage(static_cast<int>(i), std::move(icon));
    }
    for (std::size_t i = 0; i < uiMissionCounts.size(); ++i) {
      hud->SetMissionCount(static_cast<int>(i), uiMissionCounts[i]);
    }
    if (const PlayerData* player = PlayerData::GetInstance()) {
      hud->SetItemCount(player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor());
    }
  }
  SetScoreUI();
}

void StageManager::SetScoreUI() {
  // The stars are a rule of the stage, not of its HUD: they are counted also where no HUD shows
  // them (the editor, headless play), so a cleared stage always reports the stars it earned.
  const float fraction = static_cast<float>(PreScore) * maxScoreCache;
  const ScoreBarRefresh refresh = RefreshScoreBar(scoreLevel, PreScore, fraction, star1Score, star2Score, star3Score);
  scoreLevel = refresh.scoreLevel;
  if (PlayHud* hud = gameUI.Get()) {
    hud->SetScoreBar(refresh.fill);
    if (refresh.litStar >= 0) hud->StarOn(refresh.litStar);
  }
}

void StageManager::ComboEnd() {
  if (PlayHud* hud = gameUI.Get()) hud->ShowComboPopup(ComboCount);
  ComboCount = 0;
}

int StageManager::MissionSlot(EID id, EColor color) const {
  for (std::size_t slot = 0; slot < preMissions.size(); ++slot) {
    const MissionKind& mission = *preMissions[slot];
    if (mission.ID != static_cast<int>(id)) continue;
    if (id == EID::NORMAL && mission.color != static_cast<int>(color)) continue;
    return static_cast<int>(slot);
  }
  return -1;
}

void StageManager::AddShownCount(int slot, int delta) {
  if (slot < 0 || slot >= static_cast<int>(uiMissionCounts.size())) return;
  uiMissionCounts[static_cast<std::size_t>(slot)] += delta;
}

void StageManager::CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) {
  const int slot = MissionSlot(id, color);
  if (slot >= 0) {
    MissionKind& mission = *preMissions[static_cast<std::size_t>(slot)];
    if (mission.count == 0) return;  // a finished mission neither counts nor flies
    mission.count = std::max(0, mission.count - 1);
  }
  if (!isEditorMode) {
    if (slot < 0) return;
    if (std::find(collectIDs.begin(), collectIDs.end(), id) != collectIDs.end()) {
      ShowCollectBlockAnim(slot, id, color, startTransform, value);
      return;
    }
  }
  AddShownCount(slot, -1);
  SetUI();
}

void StageManager::AddMissionCount(EID id) {
  if (id != EID::GOLD && id != EID::LAVA && id != EID::BANDAGE) return;
  for (std::size_t slot = 0; slot < preMissions.size(); ++slot) {
    if (preMissions[slot]->ID != static_cast<int>(id)) continue;
    preMissions[slot]->count += 1;
    AddShownCount(static_cast<int>(slot), 1);
    break;
  }
  SetUI();
}

void StageManager::CollectMovingMissionItem(int index) {
  AddShownCount(index, -1);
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

bool StageManager::IsMissionClearInPreMap() {
  if (preMissions.empty()) return true;
  TileManager* board = TileManager::GetInstance();
  const BlockManager* registry = BlockManager::GetInstance();
  if (!board || !registry) return true;
  const EID first = static_cast<EID>(preMissions.front()->ID);
  switch (first) {
    case EID::GOLD:
    case EID::RELIC_IN_INVISIBLE_BOX:
    case EID::GLASS_COLOR:
    case EID::CLAM:
    case EID::TURN_BOX:
      return registry->GetCountToUseIDandPreview(first) == 0;
    case EID::JAM:
      return board->GetPreViewTile(ETileKind::END) + board->GetPreViewTile(ETileKind::START) +
                 board->GetPreViewTile(ETileKind::NORMAL) ==
             registry->GetCountToUseIDandPreview(EID::JAM);
    case EID::TABLET:
      return !board->IsTabletInPreViewTile();
    case EID::BIG_SIDE:
      return !board->IsBigObjInPreViewTile(EID::BIG_SIDE);
    case EID::DROP_RELIC1:
    case EID::DROP_RELIC2:
    case EID::DROP_RELIC3:
      return board->CheckRelicMultimap(first);
    default:
      return true;
  }
}

void StageManager::ShowFiveCountPopup() {
  PlayHud* hud = gameUI.Get();
  if (hud) hud->ShowFiveCountAnim();
  if (IsShowFiveCount || isEditorMode) return;
  if (hud) hud->ShowFiveCountPopup();
  IsShowFiveCount = true;
}

void StageManager::SetShufflePopup() {
  if (PlayHud* hud = gameUI.Get()) hud->ShowShufflePopup();
}

bool StageManager::ShowVictoryPopup() {
  // The editor shows its victory panel, and its test play ends in the victory state.
  if (isEditorMode) return true;
  PlayHud* hud = gameUI.Get();
  if (!hud) return false;
  hud->GameClear();
  return hud->ShowVictoryPopup();
}

void StageManager::SetSkipText(bool visible) {
  if (PlayHud* hud = gameUI.Get()) hud->SetSkipText(visible);
}

void StageManager::ShowReward_PlayAdButton() {
  if (PlayHud* hud = gameUI.Get()) hud->ShowReward_PlayAdButton();
}

void StageManager::AddStartMoveCount() {
  if (PlayHud* hud = gameUI.Get()) hud->ShowAddMoveCountPopup(1);
}

void StageManager::GiveUpStage() {
  if (SoundManager* sound = SoundManager::GetInstance(); sound && sound->BGMSource) sound->BGMSource->Pause();
}

void StageManager::ShowBonusBomb() {
  // One missile routine at a time: a second one would spend the moves twice as fast.
  StopCoroutine(bonusBombRoutine);
  bonusBombRoutine = StartCoroutine(BonusBombRoutine());
}

engine::Routine StageManager::BonusBombRoutine() {
  // Each move left becomes a missile. A skip has scored the moves left already, so no missile
  // leaves after it (those in flight still land and score).
  while (PreMoveCount > 0 && !IsSkipOn) {
    PreMoveCount -= 1;
    SetUI();
    if (BlockManager* registry = BlockManager::GetInstance()) {
      PlayHud* hud = gameUI.Get();
      registry->CreateChangeBlockMissile(hud ? hud->GetMoveCountTransform() : nullptr);
    }
    co_await engine::WaitForSeconds{kMissileInterval};
  }
  BonusBombSettingEnd = true;
}

void StageManager::SkipClearBomb() {
  // Once per stage, and not after the clear result: the moves left are scored one time only.
  if (IsSkipOn || GameClear) return;
  PreScore += PreMoveCount * kSkipScorePerMove;
  for (int i = 0; i < 4; ++i) SetScoreUI();
  IsSkipOn = true;
  ShowClearPopup();
}

void StageManager::ShowClearPopup() {
  if (GameClear) return;  // the clear result opens once per stage
  GameClear = true;
  // Only a first clear raises the highest cleared stage; a replay changes nothing here.
  const int stageNumber = PlayState::Of(world()).StageNumber;
  PlayerData* player = PlayerData::GetInstance();
  if (player && player->PresentLevel() < stageNumber) {
    player->SetPresentLevel(stageNumber);
    if (GpgsManager* gpgs = GpgsManager::GetInstance()) gpgs->UpdateRecord();
  }
  if (PlayHud* hud = gameUI.Get()) hud->ShowClearPopup(scoreLevel);
  // After the result has opened, so that it can still read the stars the stage had before. A
  // cleared stage has at least one star, as the result shows it; a replay keeps the better count.
  if (player && stageNumber >= 1 && stageNumber <= TotalStage) {
    player->SetLevelStartCount(stageNumber, std::max(scoreLevel, 1));
  }
  // A test series over several stages goes on with its next play.
  if (AutoPlay& autoPlay = AutoPlay::Of(world()); autoPlay.IsSeries()) {
    const SeriesStep next = autoPlay.nextPlay();
    if (PlayHud* hud = gameUI.Get()) hud->CallLoadingTutorialPop(next.scene, next.image);
  }
}

void StageManager::ShowFailPopup() {
  if (IsAddMoveCount) return;
  if (PlayHud* hud = gameUI.Get(); hud && !isEditorMode && hud->ShowFailPopup(stageFailNumber)) return;
  // With no continue offer on screen there is nothing to accept: the offer counts as declined and
  // the failure result follows, instead of the stage waiting at zero moves forever.
  ShowMissionFail();
}

void StageManager::GameOver() {
  ShowMissionFail();
}

void StageManager::ShowMissionFail() {
  MissionFailShow = true;
  if (PlayHud* hud = gameUI.Get(); hud && !isEditorMode) hud->ShowMissionFail();
}

void StageManager::ContinueStage() {
  PlayerData* player = PlayerData::GetInstance();
  if (!player) return;
  const int price = ContinuePrice(stageFailNumber);
  if (player->Gold() < price) {
    // The offer checks the coins before it closes, so they ran short in between. Nothing is
    // charged or granted; the stage cannot go on at zero moves, so it ends in the failure result
    // rather than waiting with no popup open.
    engine::Log::Warning("StageManager: " + std::to_string(player->Gold()) + " coins do not pay a continue of " +
                         std::to_string(price) + "; the stage ends as failed");
    stageFailNumber += 1;
    ShowMissionFail();
    return;
  }
  player->SetGold(player->Gold() - price);
  OpenTapsAgain(/*colliders=*/true);
  if (PlayHud* hud = gameUI.Get()) hud->ShowAddMoveCountPopup(0);
  // The second offer adds a bomb, every later one a bomb and a rainbow, on random plain blocks.
  if (BlockManager* registry = BlockManager::GetInstance(); registry && stageFailNumber >= 1) {
    registry->SetBlockToItem(EID::RHOMBUS);
    if (stageFailNumber >= 2) registry->SetBlockToItem(EID::COLOR_BOMB);
  }
  stageFailNumber += 1;
}

void StageManager::rewardContinue() {
  OpenTapsAgain(/*colliders=*/false);
  if (PlayHud* hud = gameUI.Get()) hud->ShowAddMoveCountPopup(0);
  stageFailNumber += 1;
}

void StageManager::OpenTapsAgain(bool colliders) {
  BlockManager* registry = BlockManager::GetInstance();
  if (!registry) return;
  registry->IsSwapAble = true;
  if (colliders) registry->SetBlockCollider(true);
}

int StageManager::ItemCount(EUseItem item) const {
  const PlayerData* player = PlayerData::GetInstance();
  return player ? BoosterStock(*player, item) : 0;
}

void StageManager::ClickItemButton(int item) {
  if (PlayState::Of(world()).AnimCount != 0) return;
  if (item < static_cast<int>(EUseItem::HAMMER) || item > static_cast<int>(EUseItem::COLOR)) return;
  const auto chosen = static_cast<EUseItem>(item);
  PlayHud* hud = gameUI.Get();
  if (chosen == SelectItem) {
    CancelItem();
    CloseItemPopup();
    SetUI();
    return;
  }
  if (SelectItem != EUseItem::NONE && hud) hud->CancelItem();
  // Without a player record nothing is known to be short, so the booster is taken.
  if (PlayerData::GetInstance() && ItemCount(chosen) < 1) {
    if (hud) hud->ClickBuyItem(item - 1);
    SetUI();
    return;
  }
  SelectItem = chosen;
  if (hud) {
    hud->ShowItemPopup(item - 1);
    hud->OnItemOutline(item - 1);
  }
  SetUI();
}

void StageManager::CancelItem() {
  SelectItem = EUseItem::NONE;
  if (PlayHud* hud = gameUI.Get()) hud->OffItemOutline();
}

void StageManager::CloseItemPopup() {
  if (PlayHud* hud = gameUI.Get()) hud->CancelItem();
}

}  // namespace game
