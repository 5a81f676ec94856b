#include "blocks/obstacles/lava_spread.h"

#include <array>
#include <cstdint>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"

namespace game {

namespace {

// The three passes of the search, in the order they are tried; a side passes at most one.
enum class Pass : std::uint8_t { Empty, Plain, Special, None };

bool IsPassedOver(const GameTile& cell) {
  return cell.TileKind() == ETileKind::LADDER || cell.TileKind() == ETileKind::VOID;
}

bool IsUncoveredOrGold(const GameTile& cell) {
  const GameBlock* top = cell.GetTopBlockOrNull();
  return !top || top->ID() == EID::GOLD;
}

// The pass in which lava on `from` can take the neighbour `to` on side `d`.
Pass PassOf(const GameTile& from, EDirection d, const GameTile& to, const TileManager& board,
            const BlockManager& registry) {
  if (IsPassedOver(to) || board.CheckBarricade(from.Matrix().x, from.Matrix().y, d)) return Pass::None;
  const GameBlock* normal = to.NormalBlock();
  if (!normal) return IsUncoveredOrGold(to) ? Pass::Empty : Pass::None;
  switch (registry.GetBlockKind(normal->ID())) {
    case EBlockKind::NORMAL:
      return to.IsPopAble() && IsUncoveredOrGold(to) ? Pass::Plain : Pass::None;
    case EBlockKind::BOMB:
      return Pass::Special;
    default:
      return Pass::None;
  }
}

// What one lava can take: its four sides in the order LEFT, RIGHT, UP, DOWN.
struct LavaSides {
  std::array<GameTile*, 4> cell{};
  std::array<Pass, 4> pass{Pass::None, Pass::None, Pass::None, Pass::None};
};

constexpr std::array<EDirection, 4> kSides{EDirection::LEFT, EDirection::RIGHT, EDirection::UP, EDirection::DOWN};

const char* DirectionName(EDirection d) {
  switch (d) {
    case EDirection::UP:
      return "UP";
    case EDirection::LEFT:
      return "LEFT";
    case EDirection::RIGHT:
      return "RIGHT";
    default:
      return "DOWN";
  }
}

}  // namespace

std::optional<LavaSpread> FindLavaSpread(const std::vector<GameBlock*>& lavas, const TileManager& board,
                                         const BlockManager& registry) {
  // Each neighbour is looked at once; a lava that tries its sides in random order until one
  // passes takes each passing side with the same chance, so the pass picks among them at once.
  std::vector<LavaSides> sides;
  sides.reserve(lavas.size());
  for (const GameBlock* lava : lavas) {
    const GameTile* from = lava->Tile();
    if (!from || !IsUncoveredOrGold(*from)) continue;
    LavaSides& s = sides.emplace_back();
    for (std::size_t i = 0; i < kSides.size(); ++i) {
      GameTile* to = from->GetConnectTileOrNull(kSides[i]);
      s.cell[i] = to;
      if (to) s.pass[i] = PassOf(*from, kSides[i], *to, board, registry);
    }
  }
  for (Pass pass : {Pass::Empty, Pass::Plain, Pass::Special}) {
    std::optional<LavaSpread> found;
    for (const LavaSides& s : sides) {
      std::array<std::size_t, 4> open{};
      int count = 0;
      for (std::size_t i = 0; i < kSides.size(); ++i) {
        if (s.pass[i] == pass) open[static_cast<std::size_t>(count++)] = i;
      }
      if (count == 0) continue;
      const std::size_t pick = open[static_cast<std::size_t>(engine::Random::Range(0, count))];
      found = LavaSpread{s.cell[pick], kSides[pick]};  // a later lava overrides an earlier one
    }
    if (found) return found;
  }
  return std::nullopt;
}

bool SpreadLava(const LavaSpread& spread, BlockManager& registry) {
  GameTile* cell = spread.cell;
  if (!cell) return false;
  GameBlock* lava = registry.GetGameBlockOrNull(EID::LAVA);
  if (!lava) return false;
  if (GameBlock* taken = cell->NormalBlock()) {
    cell->RemoveBlock(taken);
    taken->Clear();
  }
  registry.SetUpNewBlock(*lava, *cell, EID::LAVA, EColor::NONE, 1, 0);
  lava->SetAnimTrigger("Scale");
  if (StageRules* stage = StageRules::GetInstance()) stage->AddMissionCount(EID::LAVA);
  PlaySound("LavaCreate");
  lava->SetAnimBool(DirectionName(spread.direction), true);
  PlayState::Of(registry.world()).LavaCount.Raise(1);
  return true;
}

}  // namespace game
