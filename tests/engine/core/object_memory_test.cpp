#include "engine/core/object_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Block {
  unsigned char* at;
  std::size_t size;
};

// Blocks of every size up to past the largest kept, freed in a mixed order and asked for again:
// each block in use holds what was written to it, whatever was freed and handed out around it.
TEST(ObjectMemory, BlocksInUseNeverShareBytes) {
  std::vector<Block> live;
  const auto fill = [](const Block& b) { std::memset(b.at, static_cast<int>(b.size & 0xff), b.size); };
  const auto intact = [](const Block& b) {
    for (std::size_t i = 0; i < b.size; ++i) {
      if (b.at[i] != static_cast<unsigned char>(b.size & 0xff)) return false;
    }
    return true;
  };
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size = 1; size <= object_memory::kLargest + 40; size += 7) {
      live.push_back({static_cast<unsigned char*>(object_memory::Allocate(size)), size});
      fill(live.back());
    }
    // Every other block goes back, then as many of other sizes are asked for.
    std::vector<Block> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
      if (i % 2 == 0) {
        object_memory::Release(live[i].at, live[i].size);
      } else {
        kept.push_back(live[i]);
      }
    }
    live = kept;
    for (std::size_t size = 3; size <= object_memory::kLargest; size += 11) {
      live.push_back({static_cast<unsigned char*>(object_memory::Allocate(size)), size});
      fill(live.back());
    }
    for (const Block& b : live) ASSERT_TRUE(intact(b)) << "a block of " << b.size << " bytes, round " << round;
  }
  for (const Block& b : live) object_memory::Release(b.at, b.size);
}

TEST(ObjectMemory, AFreedBlockServesTheNextOfItsSizeClass) {
  if (!object_memory::kKeepsFreedBlocks) GTEST_SKIP() << "the sanitizer build hands every block to the library";
  void* a = object_memory::Allocate(40);
  object_memory::Release(a, 40);
  void* b = object_memory::Allocate(48);  // the same 16-byte step
  EXPECT_EQ(a, b);
  void* c = object_memory::Allocate(40);  // nothing of that step is free now
  EXPECT_NE(c, b);
  object_memory::Release(b, 48);
  object_memory::Release(c, 40);
}

// Objects, components and their lists come from these blocks: a world that makes and destroys
// many of them, in several rounds, keeps every live object whole.
class Counter : public Component {
 public:
  int value = 0;
  std::uint64_t pattern = 0x5a5a5a5a5a5a5a5aull;
};

TEST(ObjectMemory, ObjectsMadeAndDestroyedInRoundsStayWhole) {
  World world;
  std::vector<Handle<GameObject>> kept;
  for (int round = 0; round < 4; ++round) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 50; ++i) {
      GameObject& o = world.CreateObject("object with a name longer than a short string " + std::to_string(i));
      for (int k = 0; k <= i % 6; ++k) o.AddComponent<Counter>().value = round * 1000 + i;
      world.CreateObject("child", &o.transform());
      made.push_back(&o);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (i % 3 == 0) {
        kept.emplace_back(made[i]);
      } else {
        world.Destroy(made[i]);
      }
    }
    world.Step(1.f / 60);
  }
  ASSERT_EQ(kept.size(), 68u);
  for (const Handle<GameObject>& h : kept) {
    ASSERT_TRUE(h);
    EXPECT_EQ(h->transform().ChildCount(), 1);
    for (Counter* c : h->GetComponents<Counter>()) EXPECT_EQ(c->pattern, 0x5a5a5a5a5a5a5a5aull);
  }
}

}  // namespace
