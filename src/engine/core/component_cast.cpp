/*
 * Counts class ids up from 0, so they can index tables directly.
 */
#include "engine/core/component_cast.h"

namespace engine::component_cast {

std::uint32_t NextClassId() {
  static std::uint32_t next = 0;
  return next++;
}

}  // namespace engine::component_cast
