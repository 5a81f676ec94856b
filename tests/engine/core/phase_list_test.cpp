// The list of components one phase of the frame calls: creation order through leaves, joins and
// sweeps, and what a walk sees of the changes its own calls make.

#include "engine/core/phase_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/component.h"

using namespace engine;

namespace {

struct Numbered : Component {
  std::uint64_t serial = 0;
};

struct Rig {
  std::array<Numbered, 10> parts;
  PhaseList list;
  Rig() {
    for (std::uint64_t i = 0; i < parts.size(); ++i) parts[i].serial = i + 1;
  }
  void Join(std::uint64_t serial) { list.Join(parts[serial - 1], serial); }
  void Leave(std::uint64_t serial) { list.Leave(parts[serial - 1], serial); }
  // The serials a walk visits; `during` runs at each visit and may change the list.
  template <class During>
  std::vector<std::uint64_t> Walk(During during) {
    std::vector<std::uint64_t> seen;
    list.Walk([&](Component& c) {
      const std::uint64_t serial = static_cast<Numbered&>(c).serial;
      seen.push_back(serial);
      return during(serial);
    });
    return seen;
  }
  std::vector<std::uint64_t> Walk() {
    return Walk([](std::uint64_t) { return true; });
  }
};

using Serials = std::vector<std::uint64_t>;

TEST(PhaseList, AMemberThatLeavesAndJoinsAgainKeepsItsPlaceInCreationOrder) {
  Rig rig;
  for (const std::uint64_t s : {1, 2, 3}) rig.Join(s);
  rig.Leave(2);
  EXPECT_EQ(rig.list.Size(), 2u);
  EXPECT_EQ(rig.Walk(), (Serials{1, 3}));
  rig.Join(2);
  rig.Join(2);  // joining twice is joining once
  EXPECT_EQ(rig.list.Size(), 3u);
  EXPECT_EQ(rig.Walk(), (Serials{1, 2, 3}));
}

TEST(PhaseList, SweptHolesKeepTheOrderAndALateJoinerFindsItsPlace) {
  Rig rig;
  for (std::uint64_t s = 1; s <= 8; ++s) rig.Join(s);
  for (std::uint64_t s = 1; s <= 6; ++s) rig.Leave(s);
  rig.Leave(6);                            // leaving twice is leaving once
  EXPECT_EQ(rig.Walk(), (Serials{7, 8}));  // the walk sweeps the six holes first
  for (const std::uint64_t s : {3, 10, 1}) rig.Join(s);
  EXPECT_EQ(rig.list.Size(), 5u);
  EXPECT_EQ(rig.Walk(), (Serials{1, 3, 7, 8, 10}));
}

TEST(PhaseList, AWalkVisitsWhatJoinsBehindItAndSkipsWhatLeavesOrJoinsBeforeIt) {
  Rig rig;
  for (const std::uint64_t s : {1, 3, 4, 6, 7}) rig.Join(s);
  rig.Leave(1);
  const Serials seen = rig.Walk([&](std::uint64_t serial) {
    if (serial == 3) {
      rig.Join(1);  // before the walker: next walk
      rig.Join(5);  // behind it, between members: this walk
      rig.Join(9);  // behind it, at the end: this walk
      rig.Leave(6);
    }
    return serial != 4;  // 4 has nothing more to do and leaves
  });
  EXPECT_EQ(seen, (Serials{3, 4, 5, 7, 9}));
  EXPECT_EQ(rig.Walk(), (Serials{1, 3, 5, 7, 9}));
}

// Two lists that share their components, as the frame's phases do, through a long run of joins,
// leaves (of members and of components that are not), walks in which members leave, and sweeps:
// each walk visits exactly the members that a plain set of them holds.
TEST(PhaseList, ListsSharingTheirComponentsEachWalkTheirOwnMembers) {
  std::array<Numbered, 10> parts;
  for (std::uint64_t i = 0; i < parts.size(); ++i) parts[i].serial = i + 1;
  PhaseList lists[2] = {PhaseList(1), PhaseList(2)};
  std::set<std::uint64_t> members[2];
  std::uint32_t state = 12345;
  const auto next = [&](std::uint32_t n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (int step = 0; step < 4000; ++step) {
    const std::size_t l = next(2);
    const std::uint64_t serial = next(10) + 1;
    Numbered& part = parts[serial - 1];
    switch (next(4)) {
      case 0:
      case 1:
        lists[l].Join(part, serial);
        members[l].insert(serial);
        break;
      case 2:
        lists[l].Leave(part, serial);
        members[l].erase(serial);
        break;
      default: {
        const std::uint64_t parity = next(2);  // the members of one parity leave in the walk
        Serials seen;
        lists[l].Walk([&](Component& c) {
          const std::uint64_t s = static_cast<Numbered&>(c).serial;
          seen.push_back(s);
          return s % 2 != parity;
        });
        ASSERT_EQ(seen, Serials(members[l].begin(), members[l].end())) << "step " << step;
        std::erase_if(members[l], [&](std::uint64_t s) { return s % 2 == parity; });
      }
    }
  }
}

}  // namespace
