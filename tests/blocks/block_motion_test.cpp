// How a block travels: the fall's speed, its snapping onto path points and its landing bounce,
// the entry above a START cell, and the moves that refuse a fall.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "blocks/fall_position.h"
#include "engine/core/world.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

// The length of one fixed step in seconds; a world stepped by exactly this much runs one of them
// per frame, which lets a test count them.
constexpr float kFixedStep = 0.02f;

// Sets three reds in the left column, away from columns 2 to 6 where the tests clear and move
// blocks.
std::vector<std::string> Board() {
  return WithCells(NoGroupPattern(), 'R', {{0, 6}, {0, 7}, {0, 8}});
}

TEST(BlockMotion, AThreeCellFallStartsAt5GainsElevenPerSecondAndNeverPasses8) {
  TurnWorld w(PlainStage(Board(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  for (int y : {6, 7, 8}) w.ClearBlock(4, y);
  const engine::Handle<GameBlock> b(w.Plain(4, 5));
  // The block belongs to its landing cell as soon as the fall is assigned; only its position
  // travels there over the following steps.
  w.board->Drop();
  ASSERT_EQ(b->Tile(), &w.Cell(4, 8));
  EXPECT_FLOAT_EQ(b->Speed(), 5.f);
  int steps = 0;
  // The limit of 200 keeps a fall that never ends from hanging the test; the check after the loop
  // then fails.
  while (b->IsDropMoving() && steps < 200) {
    w.world.Step(kFixedStep);  // one fixed step per frame
    ++steps;
    // Landing sets the speed to zero, so the last step must not be held against the formula.
    if (!b->IsDropMoving()) break;
    // Each step adds 11 * 0.02 = 0.22. After 13 steps the speed is 7.86, and the 14th would give
    // 8.08 and is held at 8.
    EXPECT_NEAR(b->Speed(), std::min(8.f, 5.f + 11.f * kFixedStep * static_cast<float>(steps)), 1e-4f) << steps;
  }
  EXPECT_FALSE(b->IsDropMoving());
  EXPECT_EQ(b->Speed(), 0.f);
  EXPECT_EQ(b->transform().Position(), w.Cell(4, 8).GetPosition()) << "snapped exactly onto its cell";
}

// A fall reads and writes its block's world position without the transform's walk where the
// parent allows it: every kind of parent gives, bit for bit, what the transform itself gives.
TEST(BlockMotion, AFallPositionReadsAndWritesWhatItsTransformDoesUnderEveryParent) {
  struct Case {
    const char* what;
    bool parented;
    engine::Vector3 rootAt, rootScale;
    float rootTurn;
    bool nested;  // the root hangs under another object
  };
  const Case cases[] = {
      {"no parent", false, {}, {1.f, 1.f, 1.f}, 0.f, false},
      {"a root at the origin", true, {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 0.f, false},
      {"a root at minus zero", true, {-0.f, -0.f, -0.f}, {1.f, 1.f, 1.f}, 0.f, false},
      {"a moved root", true, {0.37f, -1.1f, 0.2f}, {1.f, 1.f, 1.f}, 0.f, false},
      {"a scaled root", true, {0.37f, -1.1f, 0.f}, {1.5f, 1.f, 1.f}, 0.f, false},
      {"a root scaled in depth", true, {0.f, 0.f, 0.f}, {1.f, 1.f, 2.f}, 0.f, false},
      {"a turned root", true, {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 30.f, false},
      {"a plain parent under another", true, {0.37f, -1.1f, 0.f}, {1.f, 1.f, 1.f}, 0.f, true},
  };
  // Besides plain points there are minus zeros and very small and very large numbers, where a
  // different order of sums would round differently.
  const engine::Vector3 points[] = {
      {0.f, 0.f, 0.f}, {-0.f, -0.f, -0.f}, {0.3f, -4.55f, 0.f}, {1e-8f, 123456.7f, -3.3f}, {-2.85f, 3.1f, 0.f}};
  // Floats are compared by their bits because == takes 0 and -0 as equal. Adding 0 to -0 gives 0,
  // while adding -0 keeps -0, so the roots at zero and at minus zero can differ in just this way.
  auto bits = [](engine::Vector3 v) {
    return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                        std::bit_cast<std::uint32_t>(v.z)};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World world;
    engine::GameObject& block = world.CreateObject("Block");
    // A twin under the same parent that is moved only through its transform, giving the value the
    // shortcut has to match.
    engine::GameObject& shadow = world.CreateObject("Shadow");
    if (c.parented) {
      engine::GameObject& root = world.CreateObject("Blocks");
      root.transform().SetLocalPosition(c.rootAt);
      root.transform().SetLocalScale(c.rootScale);
      root.transform().SetLocalEulerAngles({0.f, 0.f, c.rootTurn});
      if (c.nested) {
        engine::GameObject& board = world.CreateObject("Board");
        board.transform().SetLocalPosition({1.3f, 0.25f, 0.f});
        root.transform().SetParent(&board.transform(), false);
      }
      block.transform().SetParent(&root.transform(), false);
      shadow.transform().SetParent(&root.transform(), false);
    }
    for (const engine::Vector3 p : points) {
      FallPosition fall(block.transform());
      fall.Set(p);
      shadow.transform().SetPosition(p);
      // The write is compared by local position, the value that is left after the parent has been
      // taken out.
      EXPECT_EQ(bits(block.transform().LocalPosition()), bits(shadow.transform().LocalPosition()));
      block.transform().SetLocalPosition(p);
      // The way back: a local position is set directly, and a newly made FallPosition has to read
      // the world position the transform reports.
      EXPECT_EQ(bits(FallPosition(block.transform()).Get()), bits(block.transform().Position()));
    }
  }
}

TEST(BlockMotion, ALandingBouncesAgainstTheFallOfItsCellAndComesBackToRest) {
  struct Case {
    EDirection drop;
    engine::Vector3 bounce;
  };
  const Case cases[] = {
      {EDirection::DOWN, {0.f, 0.15f, 0.f}},
      {EDirection::UP, {0.f, -0.15f, 0.f}},
      {EDirection::LEFT, {0.15f, 0.f, 0.f}},
      {EDirection::RIGHT, {-0.15f, 0.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.drop));
    TurnWorld w(PlainStage(Board(), 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.ClearBlock(4, 8);
    GameTile& landing = w.Cell(4, 8);
    // Only the cell's direction changes; the block still travels down from (4, 7). The bounce
    // therefore has to follow the landing cell and not the way the block came.
    landing.Setting(4, 8, ETileKind::END, c.drop);
    GameBlock* b = w.Plain(4, 7);
    const std::vector<engine::Vector3> path{landing.GetPosition()};
    ASSERT_TRUE(b->Drop(&landing, &path));
    // The old cell lets go only after the block has accepted the fall, so a refused one would
    // leave it where it was.
    w.Cell(4, 7).RemoveBlock(b);
    ASSERT_GE(w.StepUntil([&] { return !b->IsDropMoving(); }, 60), 0);
    engine::Vector3 farthest{};
    // 36 frames are 0.6 s, a little more than the bounce needs, so the last position is the
    // resting one.
    for (int frame = 0; frame < 36; ++frame) {
      w.StepFrames(1);
      const engine::Vector3 offset = b->transform().Position() - landing.GetPosition();
      // Keeps the largest offset in any direction, so a bounce the wrong way fails by its sign.
      if (offset.SqrMagnitude() > farthest.SqrMagnitude()) farthest = offset;
    }
    EXPECT_NEAR(farthest.x, c.bounce.x, 0.01f);
    EXPECT_NEAR(farthest.y, c.bounce.y, 0.01f);
    EXPECT_EQ(b->transform().Position(), landing.GetPosition()) << "back on its cell after 0.5 s";
  }
}

TEST(BlockMotion, TheThirdBlockOfARefillStartsThreeSpacingsBehindItsStartCell) {
  TurnWorld w(PlainStage(Board(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 0);  // the lane below is full: the block rests on the START cell itself
  GameBlock* b = w.registry->GetGameBlockOrNull(EID::NORMAL);
  ASSERT_NE(b, nullptr);
  b->Init();
  b->Setting(EColor::RED, EID::NORMAL, 1, 0);
  b->SetProperty(nullptr);
  GameTile& start = w.Cell(4, 0);
  b->SetStartTile(&start, 3);
  // The spacing is 0.8 * 1.15 = 0.92, so the third block starts 2.76 above the START cell.
  const float spacing = 0.8f * 1.15f;
  const engine::Vector3 at = start.GetPosition();
  EXPECT_EQ(b->Tile(), &start);
  EXPECT_NEAR(b->transform().Position().y - at.y, 3.f * spacing, 1e-5f);
  ASSERT_EQ(b->Destination().size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // The path comes down one spacing at a time: 1.84, then 0.92, then 0, which is the cell
    // itself.
    EXPECT_NEAR(b->Destination()[static_cast<std::size_t>(k)].y - at.y, static_cast<float>(2 - k) * spacing, 1e-5f);
    EXPECT_FLOAT_EQ(b->Destination()[static_cast<std::size_t>(k)].x, at.x);
  }
  ASSERT_GE(w.StepUntil([&] { return !b->IsDropMoving(); }, 120), 0);
  EXPECT_EQ(b->transform().Position(), at);
}

TEST(BlockMotion, ARefilledBlockFollowsItsLaneToTheLastFreeCell) {
  TurnWorld w(PlainStage(Board(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 0);
  w.ClearBlock(4, 1);
  GameBlock* b = w.registry->GetGameBlockOrNull(EID::NORMAL);
  b->Init();
  b->Setting(EColor::RED, EID::NORMAL, 1, 0);
  b->SetProperty(nullptr);
  b->SetStartTile(&w.Cell(4, 0), 1);
  EXPECT_EQ(b->Tile(), &w.Cell(4, 1));
  // One point for the START cell and one for (4, 1), the only free cell below it.
  EXPECT_EQ(b->Destination().size(), 2u);
}

TEST(BlockMotion, ABlockInARailStepRefusesAFallAndKeepsItsCell) {
  TurnWorld w(PlainStage(Board(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 8);
  w.ClearBlock(5, 8);
  GameBlock* b = w.Plain(4, 7);
  ASSERT_TRUE(b->Move(&w.Cell(4, 8)));
  EXPECT_FLOAT_EQ(b->Renderer()->color.a, 0.5f) << "half seen as it sets off";
  w.Cell(4, 7).RemoveBlock(b);
  // Raised by hand so that the check below shows the refusal takes it back.
  b->SetIsDropped(true);
  // (5, 8) is free, so the fall is refused because of the running step and not for want of room.
  const std::vector<engine::Vector3> path{w.Cell(5, 8).GetPosition()};
  EXPECT_FALSE(b->Drop(&w.Cell(5, 8), &path));
  EXPECT_FALSE(b->IsDropped());
  EXPECT_EQ(b->Tile(), &w.Cell(4, 8));
  EXPECT_FALSE(b->IsDropMoving());
  // Whole again after 0.02 s, and the step takes 0.09 s whatever the distance: still on its way
  // after five frames, there after six.
  w.StepFrames(1);
  EXPECT_LT(b->Renderer()->color.a, 1.f);
  w.StepFrames(1);
  EXPECT_FLOAT_EQ(b->Renderer()->color.a, 1.f);
  w.StepFrames(3);
  EXPECT_TRUE(b->IsMoving());
  w.StepFrames(1);
  EXPECT_FALSE(b->IsMoving());
  EXPECT_EQ(b->transform().Position(), w.Cell(4, 8).GetPosition());
}

TEST(BlockMotion, ATunnelHopFromNoDirectionWaitsForTheFallToEnd) {
  TurnWorld w(PlainStage(Board(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  for (int y : {7, 8}) w.ClearBlock(4, y);
  // The tunnel's far cell is free, so only the fall under way can hold the hop back.
  w.ClearBlock(6, 8);
  GameBlock* b = w.Plain(4, 6);
  w.board->Drop();
  ASSERT_FALSE(b->Destination().empty());
  // The refusal must leave the block with (4, 8), the cell its fall had already given it.
  EXPECT_FALSE(b->EnterTunnel(&w.Cell(6, 8), EDirection::NONE, EDirection::NONE));
  EXPECT_EQ(b->Tile(), &w.Cell(4, 8));
}

TEST(BlockMotion, AMergeFlightBacksAwayUntilATenthOfASecondThenLandsOnTheTappedBlockAt03) {
  TurnWorld w(PlainStage(Board(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  GameBlock* flying = w.Plain(2, 4);
  GameBlock* target = w.Plain(4, 4);
  const engine::Vector3 to = target->transform().Position();
  flying->BlastCombineMove(target);
  EXPECT_FALSE(w.registry->SetcombineMoveCount()) << "a flight runs";
  float farthest = 0.f;
  int farthestFrame = 0;
  int landed = -1;
  for (int frame = 1; frame <= 24 && landed < 0; ++frame) {
    w.StepFrames(1);
    const float d = (flying->transform().Position() - to).Magnitude();
    if (d > farthest) {
      farthest = d;
      farthestFrame = frame;
    }
    // Exact equality is meant: the flight ends on the target's very position and not merely near
    // it.
    if (flying->transform().Position() == to) landed = frame;
  }
  // The two blocks stand 1.6 apart, and backing away takes the flying one to 1.1 times that, 1.76.
  EXPECT_NEAR(farthest, 1.6f * 1.1f, 0.01f);
  // The flight takes its first step when it starts, then one step per frame: after frame k it
  // is at t = (k + 1) / 60.
  EXPECT_EQ(farthestFrame, 5);  // t = 0.1 s
  EXPECT_EQ(landed, 17);        // t = 0.3 s
  // The registry is asked one frame after the landing, when it no longer waits for the flight.
  w.StepFrames(1);
  EXPECT_TRUE(w.registry->SetcombineMoveCount());
}

// A world that never draws does not move a merging block along its way, but ends the flight in the
// same frame and on the same place, whether the tapped block is still there or has gone.
TEST(BlockMotion, AWorldThatNeverDrawsEndsAMergeFlightInTheSameFrameAndPlace) {
  struct End {
    int frame = -1;
    engine::Vector3 at;
    bool operator==(const End&) const = default;
  };
  for (const bool targetGoes : {false, true}) {
    SCOPED_TRACE(targetGoes ? "the tapped block goes during the flight" : "the tapped block stays");
    End ends[2];
    engine::Vector3 to;
    for (const bool draws : {true, false}) {
      TurnWorld w(PlainStage(Board(), 20));
      w.world.SetDraws(draws);
      ASSERT_GE(w.StepUntilWaiting(), 0);
      GameBlock* flying = w.Plain(2, 4);
      const engine::Vector3 from = flying->transform().Position();
      // Read before the flight, because the tapped block may be gone by the time it ends.
      to = w.Plain(4, 4)->transform().Position();
      flying->BlastCombineMove(w.Plain(4, 4));
      End& end = ends[draws ? 0 : 1];
      for (int frame = 1; frame <= 30 && end.frame < 0; ++frame) {
        // Frame 8 lies between the turning point at frame 5 and the landing at frame 17, so the
        // target goes while the block is on its way in.
        if (targetGoes && frame == 8) w.ClearBlock(4, 4);
        w.StepFrames(1);
        if (w.registry->SetcombineMoveCount()) {
          end = {frame, flying->transform().Position()};
        } else if (!draws) {
          // Until the flight ends, the undrawn block must not have left its starting place at all.
          EXPECT_EQ(flying->transform().Position(), from) << frame;
        }
      }
    }
    EXPECT_EQ(ends[0], ends[1]);
    // Two flights that never ended would both keep frame -1 and compare equal, so the frame has to
    // be checked as well.
    EXPECT_GT(ends[0].frame, 0);
    EXPECT_EQ(ends[0].at, to) << "on the tapped block's place";
  }
}

}  // namespace
}  // namespace game::testing
