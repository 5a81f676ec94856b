// A cell's list of blocks, kept inside the cell for the first few: every sequence of adds,
// removals, clears and blocks that go away reads as the same list a plain vector of handles
// would hold, once the gone blocks (which read as empty) are left out.

#include "board/block_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/game_block.h"
#include "engine/core/world.h"

namespace game {
namespace {

struct Op {
  char what;  // '+' add block n, '-' remove block n, 'x' block n goes away, 'c' clear
  int n = 0;
};

std::vector<GameBlock*> Live(const auto& list) {
  std::vector<GameBlock*> live;
  for (const auto& h : list) {
    if (GameBlock* b = h.Get()) live.push_back(b);
  }
  return live;
}

TEST(BlockSlots, ReadAsAPlainListOfHandlesThroughEveryChange) {
  const std::vector<std::pair<std::string, std::vector<Op>>> cases = {
      {"a few adds and a removal in the middle", {{'+', 0}, {'+', 1}, {'+', 2}, {'-', 1}, {'+', 3}}},
      {"more than fit inside, then back down",
       {{'+', 0}, {'+', 1}, {'+', 2}, {'+', 3}, {'+', 4}, {'-', 0}, {'-', 3}, {'-', 4}, {'+', 5}}},
      {"a gone block makes room inside", {{'+', 0}, {'+', 1}, {'+', 2}, {'x', 1}, {'+', 3}, {'+', 4}, {'-', 2}}},
      {"every block gone, then a fresh list", {{'+', 0}, {'+', 1}, {'x', 0}, {'x', 1}, {'+', 2}, {'+', 3}, {'+', 4}}},
      {"cleared while spilled, then used again",
       {{'+', 0}, {'+', 1}, {'+', 2}, {'+', 3}, {'c'}, {'+', 4}, {'+', 5}, {'-', 4}}},
      {"removing what is not listed", {{'+', 0}, {'-', 1}, {'+', 2}, {'-', 0}, {'-', 0}}},
  };
  for (const auto& [name, ops] : cases) {
    SCOPED_TRACE(name);
    engine::World world;
    std::vector<GameBlock*> blocks;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
      engine::GameObject& o = world.CreateObject("Block" + std::to_string(i));
      objects.push_back(&o);
      blocks.push_back(&o.AddComponent<GameBlock>());
    }
    BlockSlots slots;
    std::vector<engine::Handle<GameBlock>> plain;
    for (const Op op : ops) {
      switch (op.what) {
        case '+':
          slots.push_back(blocks[op.n]);
          plain.emplace_back(blocks[op.n]);
          break;
        case '-': {
          GameBlock* b = blocks[op.n];
          const auto* at = std::find_if(slots.begin(), slots.end(), [b](const auto& h) { return h == b; });
          if (at != slots.end()) slots.erase(at);
          const auto it = std::find_if(plain.begin(), plain.end(), [b](const auto& h) { return h == b; });
          if (it != plain.end()) plain.erase(it);
          break;
        }
        case 'x':
          world.Destroy(objects[op.n]);
          world.Step(1.f / 60.f);
          break;
        default:
          slots.clear();
          plain.clear();
      }
      EXPECT_EQ(Live(slots), Live(plain)) << "after " << op.what << op.n;
      EXPECT_LE(Live(slots).size(), slots.size());
    }
  }
}

}  // namespace
}  // namespace game
