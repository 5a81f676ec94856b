#pragma once
// Keys of the sprite registry's rows for what is not a block: cell backgrounds by tile kind
// and drop-direction marks. The stage editor's brushes use the same keys.

#include <cstdint>

namespace game {

enum class ExceptionList : std::int32_t {
  NONE = -1,
  IDTILE = 0,
  IDGRAVITY = 1,
};

}  // namespace game
