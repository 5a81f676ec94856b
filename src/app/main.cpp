#include "engine/core/world.h"

int main() {
  engine::World world;
  world.RunFrames(1);
  return 0;
}
