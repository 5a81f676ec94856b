/*
 * Builds one rail chain and moves blocks along it. AddRail collects the pieces, ConnectRail links
 * them by their entry and exit sides and sorts them, and Moving then follows those links to hand
 * the cells to CarryBlocksAlong. ConnectRail therefore has to run before Moving.
 */
#include "board/rail_union.h"

#include <algorithm>

#include "board/block_carry.h"
#include "board/game_tile.h"
#include "board/rail.h"
#include "foundation/sound_manager.h"

namespace game {

void RailUnion::AddRail(Rail* rail) {
  rails.emplace_back(rail);
}

std::vector<Rail*> RailUnion::Rails() const {
  std::vector<Rail*> live;
  for (const auto& r : rails) {
    if (r) live.push_back(r.Get());
  }
  return live;
}

std::vector<Rail*> RailUnion::ConnectRail() {
  const std::vector<Rail*> pieces = Rails();
  auto pieceAt = [&](CellPosition p) -> Rail* {
    for (Rail* r : pieces) {
      if (r->RailProperty().matrix == p) return r;
    }
    return nullptr;
  };
  for (Rail* piece : pieces) {
    const CellPosition at = piece->RailProperty().matrix;
    // A side with no piece of this chain next to it gets a null link, which is how a head or an
    // end is recognised.
    piece->SetPreRail(pieceAt(at + CellPosition::Step(piece->PreDirection())));
    piece->SetNextRail(pieceAt(at + CellPosition::Step(piece->NextDirection())));
  }
  Rail* head = nullptr;
  for (Rail* piece : pieces) {
    if (!piece->PreRail()) {
      isCircle = false;
      // With several heads, the last one in the order of adding wins.
      head = piece;
    }
  }
  std::vector<Rail*> ordered;
  if (head) {
    // The search through ordered ends the walk if the links lead back to a piece already taken.
    for (Rail* r = head; r && std::find(ordered.begin(), ordered.end(), r) == ordered.end(); r = r->NextRail()) {
      ordered.push_back(r);
    }
  } else {
    ordered = pieces;
    std::stable_sort(ordered.begin(), ordered.end(), [](Rail* a, Rail* b) {
      const CellPosition pa = a->RailProperty().matrix;
      const CellPosition pb = b->RailProperty().matrix;
      // A circle has no natural start, so the greatest x, then the smallest y, decides it.
      if (pa.x != pb.x) return pa.x > pb.x;
      return pa.y < pb.y;
    });
  }
  std::vector<Rail*> leftOut;
  for (Rail* piece : pieces) {
    if (std::find(ordered.begin(), ordered.end(), piece) == ordered.end()) leftOut.push_back(piece);
  }
  rails.assign(ordered.begin(), ordered.end());
  if (!ordered.empty()) {
    // The first piece speaks for the whole chain.
    power = ordered.front()->RailProperty().property.power;
    isRemove = ordered.front()->RailProperty().property.isRemove;
  }
  return leftOut;
}

void RailUnion::Moving() const {
  const std::vector<Rail*> pieces = Rails();
  if (pieces.empty()) return;
  PlaySound("Gear");
  CarryRun run;
  Rail* last = nullptr;
  // The walk follows the links, not the list; the size limit keeps it finite.
  for (Rail* p = pieces.front(); p && run.cells.size() < pieces.size(); p = p->NextRail()) {
    run.cells.push_back(p->Tile());
    last = p;
    if (p->NextRail() == pieces.front()) break;
  }
  // On an open chain the walk ends at a piece without a next one: its blocks go round to the
  // head through a tunnel, coming out the way the last piece leads.
  run.hopAtTheEnd = !isCircle;
  run.hopDirection = last ? last->NextDirection() : EDirection::NONE;
  CarryBlocksAlong(run);
}

}  // namespace game
