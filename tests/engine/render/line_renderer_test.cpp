#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(LineRenderer, LocalPositionsFollowTheObject) {
  World world;
  GameObject& o = world.CreateObject("lightning");
  o.transform().SetPosition({1.f, 1.f, 0.f});
  auto& line = o.AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, {0.f, 2.f, 0.f});
  EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{0.f, 0.f, 0.f}, {0.f, 2.f, 0.f}}));
  line.useWorldSpace = false;
  EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{1.f, 1.f, 0.f}, {1.f, 3.f, 0.f}}));
}

TEST(LineRenderer, PositionOutsideTheCountIsLoggedAndIgnored) {
  World world;
  auto& line = world.CreateObject("lightning").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  LogCapture log;
  line.SetPosition(2, {5.f, 5.f, 0.f});
  line.SetPosition(-1, {5.f, 5.f, 0.f});
  EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{}, {}}));
  EXPECT_EQ(line.GetPosition(7), Vector3::Zero());
  EXPECT_TRUE(log.Contains("line 'lightning' has 2 positions; position 2 ignored"));
}

}  // namespace
}  // namespace engine
