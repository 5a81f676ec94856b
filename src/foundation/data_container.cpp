/*
 * Loads the game's data tables and stage records and answers lookups from memory. InitData must
 * read the base stage first, because stage loading takes its fallback record and move count from
 * there. The current stage is read at once; SaveMissionID then lists the stage folder, and from
 * that point other stages are read on first request through ReadListedStage. Failed loads leave a
 * fallback record or an empty table, so lookups still have an answer.
 */
#include "foundation/data_container.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "foundation/obstacle_data.h"
#include "foundation/resource_loader.h"
#include "foundation/stage_encoding.h"

namespace game {
namespace {

constexpr const char* kBaseMapPath = "MapData/Base_Mapdata";

std::string StagePath(int stageNumber) {
  return "MapData/" + FourDigits(stageNumber);
}

// Entry s tells whether the stage folder holds a file for stage s (any extension the resource
// reader accepts). One listing of the folder instead of probing every stage number's names.
std::vector<bool> StageFilesPresent() {
  // One extra entry lets a stage number serve as the index; entry 0 stays false.
  std::vector<bool> present(kTotalStage + 1, false);
  constexpr std::string_view kFolder = "MapData/";
  for (const std::string& resource : engine::Resources::List("MapData")) {
    const std::string_view name = std::string_view(resource).substr(kFolder.size());
    // Exactly four digits pass, so \"0012\" becomes stage 12 and the conversion below can neither
    // fail nor overflow. \"Base_Mapdata\" is dropped here.
    if (name.size() != 4 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int stage = std::stoi(std::string(name));
    if (stage >= 1 && stage <= kTotalStage) present[static_cast<std::size_t>(stage)] = true;
  }
  return present;
}

// A move count no stage can play with is replaced, with one line naming the file.
void KeepPlayableMoveCount(StageMapData& record, std::string_view file, int fallback, std::string_view whose) {
  // Callers run this before the record is shared, so later readers find a playable count.
  if (StageMapData::IsPlayableMoveCount(record.moveCount)) return;
  engine::Log::Error(std::string(file) + ": moveCount = " + std::to_string(record.moveCount) + " is not " +
                     std::to_string(StageMapData::kMinMoveCount) + " to " +
                     std::to_string(StageMapData::kMaxMoveCount) + "; " + std::string(whose) + " " +
                     std::to_string(fallback) + " moves are used");
  record.moveCount = fallback;
}

}  // namespace

DataContainer::DataContainer()
    : _editMapdata(std::make_shared<StageMapData>()),
      _baseMapdata(std::make_shared<StageMapData>()),
      _firstMapdata(std::make_shared<StageMapData>()) {}

void DataContainer::InitData(int currentStageNumber) {
  LoadBaseMapData();
  LoadObstacleData();
  LoadMapData(currentStageNumber);
  LoadTutoData();
  SaveMissionID();
}

StageMapData DataContainer::FallbackBaseMap() {
  StageMapData data;
  data.moveCount = 20;
  data.mapSize = 11;
  for (int color = 0; color < 5; ++color)
    data.basicBlocks.push_back(EncodeSpawn(static_cast<int>(EID::NORMAL), color, 1));
  data.multimapOrder = {0};
  data.tiles.reserve(81);
  for (int y = 0; y < 9; ++y) {
    // Row 0 holds the start tiles, row 8 the end tiles and rows 1 to 7 normal ones, all pointing
    // down: 9 x 9 makes the 81 reserved above.
    const ETileKind kind = y == 0 ? ETileKind::START : y == 8 ? ETileKind::END : ETileKind::NORMAL;
    for (int x = 0; x < 9; ++x) data.tiles.push_back(EncodeTile(kind, EDirection::DOWN));
  }
  return data;
}

void DataContainer::LoadBaseMapData() {
  std::optional<StageMapData> base =
      ResourceLoader<StageMapData>::LoadResource(kBaseMapPath, "the built-in 9 x 9 base stage is used", IfMissing::Log);
  if (!base) base = FallbackBaseMap();
  KeepPlayableMoveCount(*base, kBaseMapPath, FallbackBaseMap().moveCount, "the built-in base stage's");
  // Two separate records: the editor changes its working record, never the base stage.
  _baseMapdata = std::make_shared<StageMapData>(*base);
  _editMapdata = std::make_shared<StageMapData>(std::move(*base));
}

void DataContainer::LoadObstacleData() {
  const auto table = ResourceLoader<ObstacleDataList>::LoadResource(
      "BlockData", "no kind has rule flags, so every kind plays as a plain block", IfMissing::Log);
  if (!table) return;
  for (const ObstacleData& row : table->obstacleDatas) {
    // Rows were checked when read, so the kind parses; a kind listed twice keeps its first row.
    _obstacleData.try_emplace(*ObstacleData::ParseKind(row.id), row.ToProperty());
  }
}

void DataContainer::LoadMapData(int stageNumber) {
  // The first record cached for a stage stays until Clear, so a repeated load costs no file
  // access.
  if (_mapData.count(stageNumber)) return;
  if (_listed && stageNumber >= 1 && stageNumber <= kTotalStage) {
    ReadListedStage(stageNumber);
    return;
  }
  // Reached before the folder is listed, or for a number outside the stage range; the file is then
  // asked for directly.
  CacheStageFile(stageNumber, _editMapdata, _baseMapdata->moveCount);
}

void DataContainer::CacheStageFile(int stageNumber, const std::shared_ptr<StageMapData>& fallback,
                                   int baseMoveCount) const {
  const std::string path = StagePath(stageNumber);
  std::optional<StageMapData> record = ResourceLoader<StageMapData>::LoadResource(
      path, "stage " + std::to_string(stageNumber) + " plays the base stage instead");
  if (record) {
    KeepPlayableMoveCount(*record, path, baseMoveCount, "the base stage's");
    _mapData.emplace(stageNumber, std::make_shared<StageMapData>(std::move(*record)));
  } else {
    // The fallback is cached as well, so a missing or bad file is tried and logged once. Such
    // stages share one record instead of holding copies.
    _mapData.emplace(stageNumber, fallback);
  }
}

void DataContainer::ReadListedStage(int stageNumber) const {
  // Does nothing for a stage already cached, which lets every lookup call it first.
  if (!_listed || stageNumber < 1 || stageNumber > kTotalStage || _mapData.count(stageNumber)) return;
  // A stage without a file is cached as a missing file would be, without asking for it.
  if (_listed->present[static_cast<std::size_t>(stageNumber)]) {
    CacheStageFile(stageNumber, _listed->workingRecord, _listed->baseMoveCount);
  } else {
    _mapData.emplace(stageNumber, _listed->workingRecord);
  }
}

void DataContainer::LoadTutoData() {
  const auto table =
      ResourceLoader<TutoDataList>::LoadResource("PracticeTutorialData", "no stage has a tutorial", IfMissing::Log);
  if (!table) return;
  // The first row wins when a stage is listed twice.
  for (const TutoData& row : table->tutoDatas) _tutoData.try_emplace(row.stage, row);
  for (const auto& [stage, row] : _tutoData) {
    // Stages may share a tutorial id, whose chapters are read once. A failed read stores nothing,
    // so another stage with that id tries again.
    if (_pracTutoData.count(row.id)) continue;
    auto chapters = ResourceLoader<PracticeTutorialDataList>::LoadResource(
        "PTutoData/TUTO" + FourDigits(row.id), "stage " + std::to_string(stage) + " plays without its tutorial");
    if (chapters) _pracTutoData.emplace(row.id, std::move(*chapters));
  }
}

void DataContainer::SaveMissionID() {
  // Reading all 2,000 stage files at every start would cost far more than the few a run plays.
  _listed = ListedStages{StageFilesPresent(), _editMapdata, _baseMapdata->moveCount};
  // An empty list makes the next GetMissionID build it afresh.
  missionID.clear();
}

// Built on the first call after the listing, at the cost of reading each stage not yet cached;
// later calls return the stored list.
const std::vector<int>& DataContainer::GetMissionID() const {
  if (!_listed || !missionID.empty()) return missionID;
  missionID.assign(kTotalStage + 1, 0);
  for (int s = 1; s <= kTotalStage; ++s) {
    const std::vector<int>& missions = GetMapDataOrNULL(s)->missions;
    // Stage s sits at index s - 1, so stage 1 is entry 0 and the extra last entry stays 0. Only
    // the first mission counts, and -1 marks a stage without one.
    missionID[static_cast<std::size_t>(s - 1)] =
        missions.empty() || missions.front() == kNoMission ? -1 : DecodeMission(missions.front()).id;
  }
  return missionID;
}

void DataContainer::LoadObjectData() {
  const auto table =
      ResourceLoader<ObjectDataList>::LoadResource("ObjectData", "the object table stays empty", IfMissing::Log);
  if (!table) return;
  for (const ObjectData& row : table->objectDatas) _objectData.try_emplace(row.id, row);
}

// Never null once constructed: a cached stage comes first, then the working record for -1, then
// the base stage for any other number.
std::shared_ptr<const StageMapData> DataContainer::GetMapDataOrNULL(int stageNum) const {
  ReadListedStage(stageNum);
  if (const auto it = _mapData.find(stageNum); it != _mapData.end()) return it->second;
  if (stageNum == -1) return _editMapdata;
  return _baseMapdata;
}

// The pointer leads into the table, so it must not be kept past Clear. Null means the kind has no
// record.
const BlockProperty* DataContainer::GetObstacleDataOrNULL(int id) const {
  const auto it = _obstacleData.find(static_cast<EID>(id));
  return it == _obstacleData.end() ? nullptr : &it->second;
}

const ObjectData* DataContainer::GetObjectDataOrNULL(int id) const {
  const auto it = _objectData.find(id);
  return it == _objectData.end() ? nullptr : &it->second;
}

int DataContainer::GetTutorialNumber(int stageNum) const {
  const auto it = _tutoData.find(stageNum);
  return it == _tutoData.end() ? -1 : it->second.id;
}

const PracticeTutorialDataList* DataContainer::GetTutorialDataListOrNull(int stageNum) const {
  const int number = GetTutorialNumber(stageNum);
  // Null covers both a stage without a tutorial and one whose chapter file could not be loaded.
  if (number < 0) return nullptr;
  const auto it = _pracTutoData.find(number);
  return it == _pracTutoData.end() ? nullptr : &it->second;
}

bool DataContainer::SaveMapData(const StageMapData& mapData) const {
  return ResourceLoader<StageMapDataList>::SaveMapInfo(mapData.ToJson().dump(), mapData.stageNum);
}

void DataContainer::LoadTestMapData(StageMapData editData) {
  // Makes a new record instead of writing into the old one, which cached stages may be sharing as
  // their fallback.
  _editMapdata = std::make_shared<StageMapData>(std::move(editData));
}

void DataContainer::SetFirstMapData(const StageMapData& data) {
  *_firstMapdata = data;
}

void DataContainer::Clear() {
  _mapData.clear();
  // Without the listing, lookups read no stage files; they answer with the working record or the
  // base stage until stages are loaded again.
  _listed.reset();
  _objectData.clear();
  _obstacleData.clear();
  _tutoData.clear();
}

}  // namespace game
