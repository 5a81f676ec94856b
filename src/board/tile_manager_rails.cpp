// Rails and gears: the chains built from the rail pieces, and the steps of the obstacle phase
// that move every block on a chain one piece on and every block on a gear's ring one cell round.

#include <algorithm>
#include <string>

#include "blocks/big/gear.h"
#include "blocks/block_manager.h"
#include "board/game_tile.h"
#include "board/map_entry.h"
#include "board/rail.h"
#include "board/tile_manager.h"
#include "engine/core/routine.h"
#include "foundation/sound_manager.h"

namespace game {

namespace {

std::string ChainText(int order, CellPosition at) {
  return "the rail piece at " + CellText(at) + " of chain " + std::to_string(order);
}

}  // namespace

void TileManager::SetRailUnion() {
  std::vector<int> orders;
  const auto pieces = Rails();
  for (const Rail* r : pieces) {
    const int order = r->RailProperty().property.order;
    if (std::find(orders.begin(), orders.end(), order) == orders.end()) orders.push_back(order);
  }
  for (int order : orders) {
    std::vector<Rail*> chainPieces;
    for (Rail* r : pieces) {
      if (r->RailProperty().property.order == order) chainPieces.push_back(r);
    }
    // A piece with no piece of its chain on either side would hop onto itself every move.
    auto joinsNothing = [&](const Rail* r) {
      const CellPosition at = r->RailProperty().matrix;
      return std::none_of(chainPieces.begin(), chainPieces.end(), [&](const Rail* other) {
        const CellPosition o = other->RailProperty().matrix;
        return other != r && r->PreDirection() != EDirection::NONE &&
               (o == at + CellPosition::Step(r->PreDirection()) || o == at + CellPosition::Step(r->NextDirection()));
      });
    };
    std::erase_if(chainPieces, [&](const Rail* r) {
      if (!joinsNothing(r)) return false;
      BuildWarning(StageName(buildStage) + ": " + ChainText(order, r->RailProperty().matrix) +
                   " joins no other piece; it carries nothing");
      return true;
    });
    // Two pieces leading into one: the chain crosses or merges into itself.
    for (std::size_t i = 0; i < chainPieces.size(); ++i) {
      const Rail* a = chainPieces[i];
      const CellPosition into = a->RailProperty().matrix + CellPosition::Step(a->NextDirection());
      for (std::size_t j = i + 1; j < chainPieces.size(); ++j) {
        const Rail* b = chainPieces[j];
        if (b->RailProperty().matrix + CellPosition::Step(b->NextDirection()) != into) continue;
        BuildWarning(StageName(buildStage) + ": " + ChainText(order, a->RailProperty().matrix) + " and the one at " +
                     CellText(b->RailProperty().matrix) + " both lead into " + CellText(into) +
                     "; the chain is split where they meet");
      }
    }
    // Each head's part of the order is a chain of its own, so no part stands still.
    int chains = 0;
    while (!chainPieces.empty()) {
      RailUnion& chain = railUnions.emplace_back();
      chain.Setting(order);
      for (Rail* r : chainPieces) chain.AddRail(r);
      chainPieces = chain.ConnectRail();
      ++chains;
    }
    if (chains > 1) {
      BuildWarning(StageName(buildStage) + ": chain " + std::to_string(order) + " has " + std::to_string(chains) +
                   " parts that do not join; each moves on its own");
    }
  }
}

bool TileManager::MovingRail() {
  IsRailEnd = false;
  StartCoroutine(RailRoutine());
  return !railUnions.empty();
}

engine::Routine TileManager::RailRoutine() {
  if (railUnions.empty()) {
    IsRailEnd = true;
    co_await engine::WaitForEndOfFrame{};
    co_return;
  }
  PlaySound("RailActive");
  for (std::size_t u = 0; u < railUnions.size(); ++u) {
    for (int step = 0; step < railUnions[u].Power(); ++step) {
      railUnions[u].Moving();
      co_await engine::WaitUntil{[] {
        const BlockManager* registry = BlockManager::GetInstance();
        return !registry || registry->IsMovingEnd();
      }};
    }
  }
  IsRailEnd = true;
}

void TileManager::MovingGear() {
  IsRailEnd = false;
  StartCoroutine(GearRoutine());
}

engine::Routine TileManager::GearRoutine() {
  const std::vector<Gear*> all = Gears();
  if (!all.empty()) PlaySound("GearActive");
  for (Gear* gear : all) gear->Moving();
  co_await engine::WaitForEndOfFrame{};
  IsRailEnd = true;
}

}  // namespace game
