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

std::vector<int> NormalColors(const std::vector<StageInfo::SpawnEntry>& table) {
  std::vector<int> colors;
  for (const auto& [info, weight] : table) {
    if (info->ID != static_cast<int>(EID::NORMAL)) continue;
    if (std::find(colors.begin(), colors.end(), info->color) == colors.end()) colors.push_back(info->color);
  }
  return colors;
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
  return NormalColors(basicBlocks_);
}

int StageInfo::GetColorAt(int index) const {
  const auto isNormal = [](const SpawnEntry& e) { return e.first->ID == static_cast<int>(EID::NORMAL); };
  for (auto it = basicBlocks_.begin(); it != basicBlocks_.end(); ++it) {
    if (!isNormal(*it)) continue;
    const int color = it->first->color;
    // A colour listed by an earlier NORMAL entry was counted there.
    if (std::any_of(basicBlocks_.begin(), it,
                    [&](const SpawnEntry& e) { return isNormal(e) && e.first->color == color; })) {
      continue;
    }
    if (index-- == 0) return color;
  }
  return static_cast<int>(EColor::NONE);
}

bool StageInfo::HasColor(int color) const {
  return std::any_of(basicBlocks_.begin(), basicBlocks_.end(), [&](const SpawnEntry& e) {
    return e.first->ID == static_cast<int>(EID::NORMAL) && e.first->color == color;
  });
}

int StageInfo::GetColorCount() const {
  // Asked once per block by the refill and the chameleons: counted without building the list.
  std::uint64_t seen = 0;
  int count = 0;
  for (const auto& [info, weight] : basicBlocks_) {
    if (info->ID != static_cast<int>(EID::NORMAL)) continue;
    if (info->color < 0 || info->color >= 64) return static_cast<int>(NormalColors(basicBlocks_).size());
    const std::uint64_t bit = std::uint64_t{1} << info->color;
    if (!(seen & bit)) ++count;
    seen |= bit;
  }
  return count;
}

int StageInfo::TimeBombTurns(int moveCount) {
  if (moveCount >= 5 && moveCount <= 9) return moveCount + 2;
  return 16 - (50 - moveCount) / 10;
}

}  // namespace game
