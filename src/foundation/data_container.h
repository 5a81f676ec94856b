#pragma once
// The cache of the game's level data: every stage record, the block rule table, the object
// table and the tutorial tables, loaded once from text resources and then looked up by
// stage number, kind and tutorial number. It also holds the editor's working stage record.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/block_property.h"
#include "foundation/eid.h"
#include "foundation/object_data.h"
#include "foundation/singleton.h"
#include "foundation/stage_map_data.h"
#include "foundation/tutorial_data.h"

namespace game {

// Game stages are numbered 1 to this.
inline constexpr int kTotalStage = 2000;

class DataContainer : public Singleton<DataContainer> {
 public:
  DataContainer();

  // The whole load: base stage, rule table, the current stage, tutorials, then the listing of
  // every stage. `currentStageNumber` is the stage number the stage manager holds.
  void InitData(int currentStageNumber = 0);
  void LoadBaseMapData();
  void LoadObstacleData();
  // Caches the stage file of that number unless the number is cached already; a missing or
  // unusable file caches the editor's working record in its place.
  void LoadMapData(int stageNumber);
  void LoadTutoData();
  // Lists the stage folder once. From then on every stage number 1 to kTotalStage counts as
  // cached: its file is read the first time it is asked for, and a number without a file gets
  // the working record of this moment.
  void SaveMissionID();
  void LoadObjectData();

  // Never nullptr: the cached record, else the working record for -1, else the base stage.
  std::shared_ptr<const StageMapData> GetMapDataOrNULL(int stageNum) const;
  // The shared rule record of a kind, or nullptr for a kind without one (plain and special blocks).
  const BlockProperty* GetObstacleDataOrNULL(int id) const;
  const ObjectData* GetObjectDataOrNULL(int id) const;
  // The stage's tutorial number, or -1.
  int GetTutorialNumber(int stageNum) const;
  // The chapters of the stage's tutorial; nullptr without a tutorial or when its file was absent.
  const PracticeTutorialDataList* GetTutorialDataListOrNull(int stageNum) const;

  // Writes the record as an editor stage file named by its stageNum; false when it was not saved.
  bool SaveMapData(const StageMapData& mapData) const;
  // Replaces the working record; numbers cached with the old one keep the old one.
  void LoadTestMapData(StageMapData editData);
  void SetFirstMapData(const StageMapData& data);
  const StageMapData& GetFirstMapData() const { return *_firstMapdata; }
  std::shared_ptr<const StageMapData> GetBaseData() const { return _baseMapdata; }
  // Entry s - 1: the kind of stage s's first mission, or -1; one entry more than the stages.
  // Empty before the stages are listed; the first call reads every stage file.
  const std::vector<int>& GetMissionID() const;

  // Empties the stage, object, rule and stage-to-tutorial caches.
  void Clear();

  // The base stage used when "MapData/Base_Mapdata" cannot be read: one 9 x 9 board falling
  // down from a top row of START cells to a bottom row of END cells, five colours, 20 moves.
  static StageMapData FallbackBaseMap();

 private:
  // What the listing left to read: the stage files, and what a failed or missing one gets.
  struct ListedStages {
    std::vector<bool> present;
    std::shared_ptr<StageMapData> workingRecord;
    int baseMoveCount = 0;
  };

  // Caches stage `stageNumber` as the listing says, if it is listed and not cached yet.
  void ReadListedStage(int stageNumber) const;
  void CacheStageFile(int stageNumber, const std::shared_ptr<StageMapData>& fallback, int baseMoveCount) const;

  // Filled on demand by const look-ups: a stage is read when first asked for.
  mutable std::map<int, std::shared_ptr<StageMapData>> _mapData;
  std::optional<ListedStages> _listed;
  std::map<int, ObjectData> _objectData;
  std::map<EID, BlockProperty> _obstacleData;
  std::map<int, TutoData> _tutoData;
  std::map<int, PracticeTutorialDataList> _pracTutoData;
  std::shared_ptr<StageMapData> _editMapdata;
  std::shared_ptr<StageMapData> _baseMapdata;
  std::shared_ptr<StageMapData> _firstMapdata;
  mutable std::vector<int> missionID;
};

}  // namespace game
