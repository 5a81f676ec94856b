#include "board/stage_info.h"

#include <algorithm>
#include <cstdint>

#include "blocks/block_kind_table.h"
#include "engine/platform/random.h"
#include "foundation/e_color.h"
#include "foundation/eid.h"
#include "foundation/stage_encoding.h"
#include "foundation/stage_map_data.h"

namespace game {
namespace {

// Kinds whose colour the draw replaces by one of the table's NORMAL colours.
bool TakesTableColor(int id) {
  const BlockKindRow* row = IsEIDValue(id) ? FindBlockKind(static_cast<EID>(id)) : nullptr;
  return row && row->spawnColour;
}

bool IsNormal(const StageInfo::SpawnEntry& entry) {
  return entry.first->ID == static_cast<int>(EID::NORMAL);
}

// Calls `visit` with each distinct colour of the NORMAL entries, in table order, until it returns
// true. Asked for every new block, so nothing is built: colours 0 to 63 are told apart by a bit
// each, any other by a look back over the table.
template <class Visit>
void EachNormalColor(const std::vector<StageInfo::SpawnEntry>& table, Visit visit) {
  std::uint64_t seen = 0;
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (!IsNormal(*it)) continue;
    const int color = it->first->color;
    bool first = true;
    if (color >= 0 && color < 64) {
      const std::uint64_t bit = std::uint64_t{1} << color;
      first = !(seen & bit);
      seen |= bit;
    } else {
      first = std::none_of(table.begin(), it, [&](const auto& e) { return IsNormal(e) && e.first->color == color; });
    }
    if (first && visit(color)) return;
  }
}

}  // namespace

StageInfo StageInfo::FromMapData(const StageMapData& data, int stageNumber) {
  StageInfo info;
  info.stageNumber = stageNumber;
  info.moveCount = data.moveCount;
  for (const int v : data.basicBlocks) {
    const SpawnCode code = DecodeSpawn(v);
    info.AddBasicBlock(std::make_shared<BlockInfo>(code.id, code.color, 1, 0), static_cast<float>(code.weight));
  }
  for (const int v : data.missions) {
    // Decoding -1 would give a mission of colour -1 that no pop can ever count down.
    if (v == kNoMission) continue;
    const MissionCode code = DecodeMission(v);
    info.AddMissions(std::make_shared<MissionKind>(code.id, code.color, code.count));
  }
  return info;
}

void StageInfo::AddBasicBlock(BlockInfoPtr info, float percent) {
  if (!info) return;
  const bool known =
      std::any_of(basicBlocks_.begin(), basicBlocks_.end(), [&](const SpawnEntry& e) { return e.first == info; });
  if (!known) basicBlocks_.emplace_back(std::move(info), percent);
}

void StageInfo::AddMissions(MissionKindPtr mission) {
  if (!mission) return;
  if (std::find(missions_.begin(), missions_.end(), mission) == missions_.end())
    missions_.push_back(std::move(mission));
}

BlockInfoPtr StageInfo::GetRandomBlock() const {
  float sum = 0.f;
  for (const auto& entry : basicBlocks_) sum += entry.second;
  return PickBlock(engine::Random::Range(0.f, sum), [](int count) { return engine::Random::Range(0, count); });
}

BlockInfoPtr StageInfo::PickBlock(float r, const std::function<int(int count)>& drawColorIndex) const {
  const BlockInfo* chosen = nullptr;
  float running = 0.f;
  for (const auto& [info, weight] : basicBlocks_) {
    running += weight;
    if (r <= running) {
      chosen = info.get();
      break;
    }
  }
  if (!chosen) return nullptr;
  auto result = std::make_shared<BlockInfo>(*chosen);
  if (TakesTableColor(result->ID)) {
    // A table without NORMAL entries has no colours to choose from; the entry keeps its own.
    const int count = GetColorCount();
    if (count > 0) result->color = GetColorAt(std::clamp(drawColorIndex(count), 0, count - 1));
  }
  if (const BlockKindRow* kind = FindBlockKind(static_cast<EID>(result->ID));
      kind && !kind->turnLabelTemplate.empty()) {
    result->ETC = TimeBombTurns(moveCount);
  }
  return result;
}

std::vector<int> StageInfo::GetColors() const {
  std::vector<int> colors;
  EachNormalColor(basicBlocks_, [&](int color) {
    colors.push_back(color);
    return false;
  });
  return colors;
}

int StageInfo::GetColorAt(int index) const {
  int found = static_cast<int>(EColor::NONE);
  EachNormalColor(basicBlocks_, [&](int color) {
    if (index-- != 0) return false;
    found = color;
    return true;
  });
  return found;
}

bool StageInfo::HasColor(int color) const {
  return std::any_of(basicBlocks_.begin(), basicBlocks_.end(),
                     [&](const SpawnEntry& e) { return IsNormal(e) && e.first->color == color; });
}

int StageInfo::GetColorCount() const {
  int count = 0;
  EachNormalColor(basicBlocks_, [&](int) {
    ++count;
    return false;
  });
  return count;
}

int StageInfo::TimeBombTurns(int moveCount) {
  if (moveCount >= 5 && moveCount <= 9) return moveCount + 2;
  return 16 - (50 - moveCount) / 10;
}

}  // namespace game
