#pragma once
// A time bomb's move in the obstacle phase: it counts its turns down (frozen under a jail) and at
// 1 or less goes off, leaving ice around it and a plain block under ice on its own cell (ice
// bomb), or lava on its cell and its free neighbours (lava bomb).

namespace game {

class BlockManager;
class GameBlock;

void CountDownTimeBomb(GameBlock& bomb, BlockManager& registry);
void ExplodeTimeBomb(GameBlock& bomb, BlockManager& registry);

}  // namespace game
