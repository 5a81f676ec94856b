#include "board/rail_union.h"

#include <algorithm>

#include "board/rail.h"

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

void RailUnion::ConnectRail() {
  const std::vector<Rail*> pieces = Rails();
  auto pieceAt = [&](CellPosition p) -> Rail* {
    for (Rail* r : pieces) {
      if (r->RailProperty().matrix == p) return r;
    }
    return nullptr;
  };
  for (Rail* piece : pieces) {
    const CellPosition at = piece->RailProperty().matrix;
    piece->SetPreRail(pieceAt(at + CellPosition::Step(piece->PreDirection())));
    piece->SetNextRail(pieceAt(at + CellPosition::Step(piece->NextDirection())));
  }
  Rail* head = nullptr;
  for (Rail* piece : pieces) {
    if (!piece->PreRail()) {
      isCircle = false;
      head = piece;
    }
  }
  std::vector<Rail*> ordered;
  if (head) {
    for (Rail* r = head; r && std::find(ordered.begin(), ordered.end(), r) == ordered.end(); r = r->NextRail()) {
      ordered.push_back(r);
    }
  } else {
    ordered = pieces;
    std::stable_sort(ordered.begin(), ordered.end(), [](Rail* a, Rail* b) {
      const CellPosition pa = a->RailProperty().matrix;
      const CellPosition pb = b->RailProperty().matrix;
      if (pa.x != pb.x) return pa.x > pb.x;
      return pa.y < pb.y;
    });
  }
  rails.assign(ordered.begin(), ordered.end());
  if (!ordered.empty()) power = ordered.front()->RailProperty().property.power;
}

}  // namespace game
