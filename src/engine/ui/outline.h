#pragma once
// A shadow drawn four times, at (±x, ±y) of `effectDistance`, so the graphic gets a rim.

#include "engine/ui/shadow.h"

namespace engine {

class Outline : public Shadow {};

}  // namespace engine
