#pragma once
// The play record of one stage: its number, move limit, spawn table and missions, with the
// weighted random draw that picks the kind of every new block entering the board.

#include <functional>
#include <utility>
#include <vector>

#include "foundation/block_info.h"
#include "foundation/mission_kind.h"

namespace game {

class StageMapData;

class StageInfo {
 public:
  using SpawnEntry = std::pair<BlockInfoPtr, float>;

  int stageNumber = 0;
  int moveCount = 0;

  // The stage file's move limit, spawn table (hit points 1, extra 0, weight = entry / 10000)
  // and missions; a mission entry of -1 is no mission and is skipped.
  static StageInfo FromMapData(const StageMapData& data, int stageNumber);

  // Adds the entry unless that very record is already a key.
  void AddBasicBlock(BlockInfoPtr info, float percent);
  // Appends unless that very record is already listed.
  void AddMissions(MissionKindPtr mission);
  void ClearBasicBlock() { basicBlocks_.clear(); }

  // A new record copied from an entry drawn by weight, or nullptr for an empty table.
  BlockInfoPtr GetRandomBlock() const;
  // The same draw with its random numbers given: r in [0, total weight], and the colour index
  // drawn from [0, count) only when the chosen kind takes a colour of the table.
  BlockInfoPtr PickBlock(float r, const std::function<int(int count)>& drawColorIndex) const;
  // Distinct colours among the NORMAL entries, in table order, and how many there are.
  std::vector<int> GetColors() const;
  int GetColorCount() const;
  // GetColors()[index] (index below GetColorCount()), and whether `color` is among them, asked
  // for every new block without making the list.
  int GetColorAt(int index) const;
  bool HasColor(int color) const;

  // The spawn table in insertion order.
  const std::vector<SpawnEntry>& GetBlocks() const { return basicBlocks_; }
  const std::vector<MissionKindPtr>& GetMissions() const { return missions_; }

  // The turns of a time bomb made on a stage of this many moves.
  static int TimeBombTurns(int moveCount);

 private:
  std::vector<SpawnEntry> basicBlocks_;
  std::vector<MissionKindPtr> missions_;
};

}  // namespace game
