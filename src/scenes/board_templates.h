#pragma once
// The object templates of the board: cells, blocks of every class, obstacle kinds with a
// template of their own, cell markers, overlays, labels and the big objects.

namespace engine {
class World;
}

namespace game {

void RegisterBoardTemplates(engine::World& world);

}  // namespace game
