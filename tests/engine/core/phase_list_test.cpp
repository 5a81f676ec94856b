// The list of components one phase of the frame calls: creation order through leaves, joins and
// sweeps, and what a walk sees of the changes its own calls make.

#include "engine/core/phase_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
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
  rig.list.Leave(2);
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
  for (std::uint64_t s = 1; s <= 6; ++s) rig.list.Leave(s);
  rig.list.Leave(6);                       // leaving twice is leaving once
  EXPECT_EQ(rig.Walk(), (Serials{7, 8}));  // the walk sweeps the six holes first
  for (const std::uint64_t s : {3, 10, 1}) rig.Join(s);
  EXPECT_EQ(rig.list.Size(), 5u);
  EXPECT_EQ(rig.Walk(), (Serials{1, 3, 7, 8, 10}));
}

TEST(PhaseList, AWalkVisitsWhatJoinsBehindItAndSkipsWhatLeavesOrJoinsBeforeIt) {
  Rig rig;
  for (const std::uint64_t s : {1, 3, 4, 6, 7}) rig.Join(s);
  rig.list.Leave(1);
  const Serials seen = rig.Walk([&](std::uint64_t serial) {
    if (serial == 3) {
      rig.Join(1);  // before the walker: next walk
      rig.Join(5);  // behind it, between members: this walk
      rig.Join(9);  // behind it, at the end: this walk
      rig.list.Leave(6);
    }
    return serial != 4;  // 4 has nothing more to do and leaves
  });
  EXPECT_EQ(seen, (Serials{3, 4, 5, 7, 9}));
  EXPECT_EQ(rig.Walk(), (Serials{1, 3, 5, 7, 9}));
}

}  // namespace
