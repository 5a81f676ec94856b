// GetComponent and GetComponents remember, per concrete class, where its part of the asked-for
// type lies: classes that hold that part at different places, or not at all, must each keep
// getting their own answer however often and in whatever order they are asked.

#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

namespace {

struct Glowing {
  virtual ~Glowing() = default;
  int glow = 0;
};
struct Padding {
  virtual ~Padding() = default;
  double filler[3] = {};
};

// The Glowing part lies at a different distance from the Component part in each class.
struct Lamp : Component, Glowing {
  Lamp() { glow = 1; }
};
struct Candle : Padding, Component, Glowing {
  Candle() { glow = 2; }
};
struct Torch : Glowing, Padding, Component {
  Torch() { glow = 3; }
};
struct Plain : Component {};
struct BrightLamp : Lamp {
  BrightLamp() { glow = 4; }
};

TEST(GetComponent, EachClassGetsItsOwnPartEveryTime) {
  World world;
  GameObject& lamp = world.CreateObject("lamp");
  Lamp& l = lamp.AddComponent<Lamp>();
  GameObject& mixed = world.CreateObject("mixed");
  mixed.AddComponent<Plain>();
  Candle& c = mixed.AddComponent<Candle>();
  Torch& t = mixed.AddComponent<Torch>();
  GameObject& bright = world.CreateObject("bright");
  BrightLamp& b = bright.AddComponent<BrightLamp>();
  GameObject& plain = world.CreateObject("plain");
  plain.AddComponent<Plain>();

  for (int round = 0; round < 3; ++round) {  // the first round learns, the others read
    EXPECT_EQ(lamp.GetComponent<Glowing>(), static_cast<Glowing*>(&l)) << round;
    EXPECT_EQ(mixed.GetComponent<Glowing>(), static_cast<Glowing*>(&c)) << round;
    EXPECT_EQ(mixed.GetComponents<Glowing>(), (std::vector<Glowing*>{&c, &t})) << round;
    EXPECT_EQ(bright.GetComponent<Glowing>()->glow, 4) << round;
    EXPECT_EQ(bright.GetComponent<Lamp>(), static_cast<Lamp*>(&b)) << round;
    EXPECT_EQ(plain.GetComponent<Glowing>(), nullptr) << round;
    EXPECT_EQ(lamp.GetComponent<Plain>(), nullptr) << round;
    EXPECT_EQ(mixed.GetComponent<Torch>(), &t) << round;
  }
  EXPECT_EQ(mixed.GetComponent<Glowing>()->glow, 2);

  world.Destroy(&c);  // pending: no longer found, the next one is
  EXPECT_EQ(mixed.GetComponent<Glowing>(), static_cast<Glowing*>(&t));
}

}  // namespace
