#pragma once
// A count of the changes to what the board's cells hold and what their blocks are: a block put
// on a cell or taken off, moved, recoloured, given another kind or rules, listed or unlisted by
// the registry, or gone. A pass that keeps what it read of the board may take it as still read
// while the count stands where it stood.

#include <cstdint>

namespace game {

class BoardRevision {
 public:
  static void Changed() { ++count; }
  static std::uint64_t Now() { return count; }

 private:
  static inline std::uint64_t count = 0;
};

}  // namespace game
