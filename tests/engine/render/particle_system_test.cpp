#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Quarter-second frames add up exactly, so the instants below are exact.
constexpr float kFrame = 0.25f;

ParticleSystem& OneShot(World& world, float duration, float lifetime) {
  auto& ps = world.CreateObject("effect").AddComponent<ParticleSystem>();
  ps.looping = false;
  ps.duration = duration;
  ps.startLifetime = lifetime;
  ps.emissionRate = 10.f;
  return ps;
}

TEST(ParticleSystem, OneShotIsAliveForDurationPlusLifetime) {
  struct Case {
    const char* name;
    float delay;
    float duration;
    float lifetime;
    int aliveFrames;  // frames after which it is still alive; dead one frame later
  };
  const Case cases[] = {
      {"one second, half a second of life", 0.f, 1.f, 0.5f, 5},  // dead at 1.5 s
      {"with a start delay", 0.5f, 1.f, 0.5f, 7},                // dead at 2.0 s
      {"life longer than the duration", 0.f, 0.5f, 2.f, 9},      // dead at 2.5 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    ParticleSystem& ps = OneShot(world, c.duration, c.lifetime);
    ps.startDelay = c.delay;
    ps.Stop();
    ps.Play();  // from the start with the delay set
    for (int frame = 1; frame <= c.aliveFrames; ++frame) {
      world.Step(kFrame);
      ASSERT_TRUE(ps.IsAlive()) << "frame " << frame;
      ASSERT_TRUE(ps.IsPlaying()) << "frame " << frame;
    }
    world.Step(kFrame);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.Particles().empty());
  }
}

TEST(ParticleSystem, RateAndBurstsEmitTheirCounts) {
  World world;
  ParticleSystem& ps = OneShot(world, 2.f, 10.f);
  ps.emissionRate = 4.f;
  ps.bursts = {{0.f, 3}, {1.f, 5}};
  ps.Stop();
  ps.Play();
  EXPECT_EQ(ps.Particles().size(), 3u);  // the burst at 0 is out before the first frame
  world.Step(kFrame);
  EXPECT_EQ(ps.Particles().size(), 3u + 1u);
  world.RunFrames(3, kFrame);  // 1.0 s: 4 from the rate, and the second burst
  EXPECT_EQ(ps.Particles().size(), 3u + 4u + 5u);
  world.RunFrames(8, kFrame);  // 3.0 s: emission ended at 2.0 s with 8 from the rate
  EXPECT_EQ(ps.Particles().size(), 3u + 8u + 5u);
  EXPECT_TRUE(ps.IsPlaying());
}

TEST(ParticleSystem, LoopingKeepsEmittingUntilStopped) {
  World world;
  auto& ps = world.CreateObject("loop").AddComponent<ParticleSystem>();
  ps.duration = 0.5f;
  ps.startLifetime = 0.5f;
  ps.bursts = {{0.f, 2}};
  ps.emissionRate = 0.f;
  world.RunFrames(40, kFrame);
  EXPECT_TRUE(ps.IsAlive());
  EXPECT_EQ(ps.Particles().size(), 2u);  // one cycle's burst alive at a time
  ps.Stop();
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());  // what is out lives on
  world.RunFrames(2, kFrame);
  EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystem, StopActionRunsWhenTheLastParticleIsGone) {
  struct Case {
    const char* name;
    ParticleSystemStopAction action;
    bool active;
    bool exists;
  };
  const Case cases[] = {
      {"none", ParticleSystemStopAction::None, true, true},
      {"disable", ParticleSystemStopAction::Disable, false, true},
      {"destroy", ParticleSystemStopAction::Destroy, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    ParticleSystem& ps = OneShot(world, 0.5f, 0.5f);
    ps.stopAction = c.action;
    Handle<GameObject> object(&ps.gameObject());
    world.RunFrames(3, kFrame);  // 0.75 s: the last particle, born at 0.5 s, is still out
    ASSERT_TRUE(object->ActiveSelf());
    world.Step(kFrame);
    ASSERT_EQ(static_cast<bool>(object), c.exists);
    if (c.exists) {
      EXPECT_EQ(object->ActiveSelf(), c.active);
    }
  }
}

TEST(ParticleSystem, ReactivationPlaysAgainFromTheStart) {
  World world;
  ParticleSystem& ps = OneShot(world, 0.5f, 0.25f);
  ps.bursts = {{0.f, 4}};
  ps.stopAction = ParticleSystemStopAction::Disable;
  world.RunFrames(4, kFrame);
  ASSERT_FALSE(ps.gameObject().ActiveSelf());
  ps.gameObject().SetActive(true);  // the pool hands the effect out again
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_EQ(ps.Particles().size(), 4u);
  EXPECT_FLOAT_EQ(ps.Time(), 0.f);
  world.RunFrames(2, kFrame);  // the second run is stepped like the first and ends the same way
  EXPECT_TRUE(ps.gameObject().ActiveSelf());
  world.Step(kFrame);
  EXPECT_FALSE(ps.gameObject().ActiveSelf());
}

TEST(ParticleSystem, ParticlesFlyAtStartSpeedAndFallWithGravity) {
  World world;
  ParticleSystem& ps = OneShot(world, 1.f, 5.f);
  ps.emissionRate = 0.f;
  ps.startSpeed = 2.f;
  ps.gravityModifier = 1.f;
  ps.startSize = 0.3f;
  ps.bursts = {{0.f, 1}};
  ps.Stop();
  ps.Play();
  ASSERT_EQ(ps.Particles().size(), 1u);
  const Particle start = ps.Particles()[0];
  EXPECT_NEAR(start.velocity.Magnitude(), 2.f, 1e-5f);
  EXPECT_FLOAT_EQ(start.size, 0.3f);
  world.Step(kFrame);
  const Particle later = ps.Particles()[0];
  EXPECT_NEAR(later.velocity.y, start.velocity.y - ParticleSystem::kGravity * kFrame, 1e-4f);
  EXPECT_NEAR(later.position.x, start.velocity.x * kFrame, 1e-4f);
  EXPECT_FLOAT_EQ(later.age, kFrame);
}

// Toward its end a particle grows or shrinks and fades, linearly over its life.
TEST(ParticleSystem, SizeAndAlphaRunToTheirEndValuesOverALife) {
  World world;
  ParticleSystem& ps = OneShot(world, 1.f, 1.f);
  ps.emissionRate = 0.f;
  ps.startSize = 0.4f;
  ps.endSize = 0.5f;
  ps.startColor = {1.f, 0.5f, 0.f, 0.8f};
  ps.endAlpha = 0.f;
  ps.bursts = {{0.f, 1}};
  ps.Stop();
  ps.Play();
  world.Step(kFrame);
  ASSERT_EQ(ps.Particles().size(), 1u);
  EXPECT_FLOAT_EQ(ps.Particles()[0].size, 0.4f * (1.f - 0.25f * 0.5f));
  EXPECT_FLOAT_EQ(ps.Particles()[0].color.a, 0.8f * 0.75f);
  EXPECT_EQ(ps.Particles()[0].color.g, 0.5f);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(ps.Particles()[0].size, 0.3f);
  EXPECT_FLOAT_EQ(ps.Particles()[0].color.a, 0.4f);
}

// A system whose particles are read only now and then (nothing draws it headless) ends with
// them exactly where a system read every frame has them, over longer than any kept history.
TEST(ParticleSystem, ParticlesReadSeldomAreWhereParticlesReadEveryFrameAre) {
  World world;
  auto make = [&] {
    auto& ps = world.CreateObject("loop").AddComponent<ParticleSystem>();
    ps.duration = 2.f;
    ps.startLifetime = 3.f;
    ps.emissionRate = 7.f;
    ps.startSpeed = 3.f;
    ps.speedSpread = 0.4f;
    ps.gravityModifier = 0.6f;
    ps.endSize = 0.2f;
    ps.endAlpha = 0.f;
    return &ps;
  };
  ParticleSystem* everyFrame = make();
  ParticleSystem* seldom = make();
  for (int frame = 1; frame <= 700; ++frame) {
    world.Step(frame % 3 == 0 ? 1.f / 30 : 1.f / 60);
    everyFrame->Particles();
    if (frame % 250 != 0 && frame != 700) continue;
    const auto& a = everyFrame->Particles();
    const auto& b = seldom->Particles();
    ASSERT_EQ(a.size(), b.size()) << "frame " << frame;
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].position, b[i].position) << "frame " << frame << ", particle " << i;
      EXPECT_EQ(a[i].velocity, b[i].velocity);
      EXPECT_EQ(a[i].size, b[i].size);
      EXPECT_EQ(a[i].color.a, b[i].color.a);
    }
  }
}

// Speeds are spread by the golden ratio between start speed and (1 - spread) of it, the same on
// every run; particles start on the ring of the shape's radius.
TEST(ParticleSystem, SpeedsSpreadEvenlyAndParticlesStartOnTheirRing) {
  World world;
  ParticleSystem& ps = OneShot(world, 1.f, 5.f);
  ps.emissionRate = 0.f;
  ps.startSpeed = 4.f;
  ps.speedSpread = 0.5f;
  ps.shapeRadius = 0.3f;
  ps.bursts = {{0.f, 20}};
  ps.Stop();
  ps.Play();
  ASSERT_EQ(ps.Particles().size(), 20u);
  float slowest = 4.f, fastest = 0.f;
  for (const Particle& p : ps.Particles()) {
    const float speed = p.velocity.Magnitude();
    slowest = std::min(slowest, speed);
    fastest = std::max(fastest, speed);
    EXPECT_NEAR(p.position.Magnitude(), 0.3f, 1e-5f);
  }
  EXPECT_GE(slowest, 2.f - 1e-5f);
  EXPECT_LT(slowest, 2.3f) << "the spread is used";
  EXPECT_LE(fastest, 4.f + 1e-5f);
  EXPECT_NEAR(ps.Particles()[0].velocity.Magnitude(), 4.f, 1e-5f) << "the first at full speed";
}

// In world space a particle stays where it was born when its object moves on (a trail); in
// local space it moves with its object.
TEST(ParticleSystem, WorldSpaceParticlesStayBehindTheirMovingObject) {
  for (const ParticleSimulationSpace space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
    World world;
    ParticleSystem& ps = OneShot(world, 1.f, 5.f);
    ps.emissionRate = 0.f;
    ps.startSpeed = 0.f;
    ps.simulationSpace = space;
    ps.bursts = {{0.f, 1}};
    ps.transform().SetPosition({2.f, 3.f, 0.f});
    ps.Stop();
    ps.Play();
    ps.transform().SetPosition({5.f, 3.f, 0.f});
    world.Step(kFrame);
    const Vector3 at = ps.Particles()[0].position;
    if (space == ParticleSimulationSpace::World) {
      EXPECT_EQ(at, (Vector3{2.f, 3.f, 0.f})) << "where it was born, in the world";
    } else {
      EXPECT_EQ(at, (Vector3{0.f, 0.f, 0.f})) << "at its object, wherever that is";
    }
  }
}

// Bursts of different lifetimes end out of the order they were born in: one in the middle, the
// youngest while older ones live, the oldest while a younger one lives. Every frame the system
// holds exactly the particles still short of their lifetime, in the order they were born, at
// their ages, whether it is read every frame or only now and then.
TEST(ParticleSystem, ParticlesOfMixedLifetimesEachEndWhenTheirOwnLifeIsOver) {
  struct Burst {
    float time;
    int count;
    float lifetime;
  };
  const Burst bursts[] = {{0.f, 4, 3.f}, {0.5f, 3, 1.f}, {0.75f, 2, 1.5f}, {1.f, 5, 5.f}};
  for (const bool readEveryFrame : {true, false}) {
    SCOPED_TRACE(readEveryFrame ? "read every frame" : "read now and then");
    World world;
    ParticleSystem& ps = OneShot(world, 1.25f, bursts[0].lifetime);
    ps.emissionRate = 0.f;
    ps.startSpeed = 0.f;
    for (const Burst& b : bursts) ps.bursts.push_back({b.time, b.count});
    ps.Stop();
    ps.Play();
    for (int frame = 1; frame <= 26; ++frame) {
      // A burst's particles take the lifetime set when they are born.
      for (const Burst& b : bursts) {
        if (b.time == static_cast<float>(frame) * kFrame) ps.startLifetime = b.lifetime;
      }
      world.Step(kFrame);
      const float now = static_cast<float>(frame) * kFrame;
      std::vector<float> expectedAges;
      for (const Burst& b : bursts) {
        if (b.time <= now && now < b.time + b.lifetime) expectedAges.insert(expectedAges.end(), b.count, now - b.time);
      }
      EXPECT_EQ(ps.IsAlive(), !expectedAges.empty()) << "frame " << frame;
      if (!readEveryFrame && frame % 5 != 0) continue;
      std::vector<float> ages;
      for (const Particle& p : ps.Particles()) ages.push_back(p.age);
      EXPECT_EQ(ages, expectedAges) << "frame " << frame;
    }
  }
}

// A world that never draws keeps only when each particle ends, and a system without a stop action
// takes its steps only when it is asked something; what the game reads of a system (alive,
// playing, its time, its count, the stop action's frame) is the same as in one that draws, through
// bursts, rates, loops, lifetimes changed between bursts, a full system, stops, replays, hiding,
// reactivation and destruction, at uneven frame times, whether it is asked every frame or seldom.
TEST(ParticleSystem, AWorldThatNeverDrawsKeepsTheSameTimingAsOneThatDraws) {
  struct Case {
    const char* name;
    void (*setUp)(ParticleSystem&);
    // Called before each frame's step with the frame's number.
    void (*before)(ParticleSystem&, int frame);
  };
  const auto none = [](ParticleSystem&, int) {};
  const Case cases[] = {
      {"a burst",
       [](ParticleSystem& ps) {
         ps.bursts = {{0.f, 10}};
         ps.emissionRate = 0.f;
         ps.startLifetime = 0.42f;
         ps.stopAction = ParticleSystemStopAction::Disable;
       },
       none},
      {"a burst without a stop action, played again while its particles are out",
       [](ParticleSystem& ps) {
         ps.bursts = {{0.f, 10}};
         ps.emissionRate = 0.f;
         ps.duration = 0.05f;
         ps.startLifetime = 0.42f;
       },
       [](ParticleSystem& ps, int frame) {
         if (frame == 20 || frame == 61) ps.Play();
       }},
      {"a rate with a destroying end",
       [](ParticleSystem& ps) {
         ps.duration = 1.f;
         ps.emissionRate = 45.f;
         ps.startLifetime = 0.22f;
         ps.stopAction = ParticleSystemStopAction::Destroy;
       },
       none},
      {"bursts and a rate after a delay, lifetimes changed between bursts",
       [](ParticleSystem& ps) {
         ps.startDelay = 0.1f;
         ps.duration = 1.3f;
         ps.emissionRate = 7.f;
         ps.bursts = {{0.f, 4}, {0.3f, 3}, {0.31f, 2}, {1.f, 6}};
         ps.startLifetime = 1.f;
       },
       [](ParticleSystem& ps, int frame) {
         // A system that skips frames takes a setting from the ask before it.
         if (frame % 7 == 0 && ps.IsAlive()) ps.startLifetime = frame % 2 ? 0.35f : 1.6f;
       }},
      {"a full system drops what it cannot hold",
       [](ParticleSystem& ps) {
         ps.maxParticles = 12;
         ps.bursts = {{0.f, 9}, {0.2f, 9}};
         ps.emissionRate = 20.f;
         ps.startLifetime = 0.5f;
       },
       none},
      {"a loop stopped, played again and reactivated",
       [](ParticleSystem& ps) {
         ps.looping = true;
         ps.duration = 0.4f;
         ps.bursts = {{0.f, 3}, {0.25f, 5}};
         ps.emissionRate = 12.f;
         ps.startLifetime = 0.7f;
         ps.stopAction = ParticleSystemStopAction::Disable;
       },
       [](ParticleSystem& ps, int frame) {
         if (frame == 60) ps.Stop();
         if (frame == 64) ps.Play();
         if (frame == 90) ps.Stop();
         if (frame == 150) ps.gameObject().SetActive(true);
       }},
      {"a loop without a stop action hidden, shown, stopped, played and destroyed",
       [](ParticleSystem& ps) {
         ps.looping = true;
         ps.duration = 0.4f;
         ps.bursts = {{0.1f, 4}};
         ps.emissionRate = 9.f;
         ps.startLifetime = 0.9f;
       },
       [](ParticleSystem& ps, int frame) {
         if (frame == 100 || frame == 131) ps.gameObject().SetActive(false);
         if (frame == 130 || frame == 140) ps.gameObject().SetActive(true);
         if (frame == 300) ps.Stop();
         if (frame == 330) ps.Play();
         if (frame == 560) World::Current().Destroy(&ps.gameObject());
       }},
  };
  struct Seen {
    bool exists, active, alive, playing;
    float time;
    std::size_t count;
    bool operator==(const Seen&) const = default;
  };
  constexpr int kFrames = 600;  // long enough for many changes of the frame time
  // Asked every frame where it draws, then every frame and seldom where it does not.
  struct Run {
    bool draws;
    int askEvery;
  };
  const Run runs[] = {{true, 1}, {false, 1}, {false, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Seen> seen[std::size(runs)];
    for (std::size_t r = 0; r < std::size(runs); ++r) {
      World world;
      world.SetDraws(runs[r].draws);
      ParticleSystem& ps = OneShot(world, 0.6f, 0.5f);
      c.setUp(ps);
      ps.Stop();
      ps.Clear();
      ps.Play();
      Handle<ParticleSystem> system(&ps);
      for (int frame = 1; frame <= kFrames; ++frame) {
        if (system) c.before(*system, frame);
        world.Step(frame % 5 == 0 ? 0.f : frame % 3 == 0 ? 1.f / 30 : 1.f / 60);
        if (frame % runs[r].askEvery != 0) continue;
        Seen now{};
        if (const ParticleSystem* s = system.Get()) {
          now = {true, s->gameObject().ActiveSelf(), s->IsAlive(), s->IsPlaying(), s->Time(), s->ParticleCount()};
          if (runs[r].draws) {
            ASSERT_EQ(s->ParticleCount(), s->Particles().size()) << "frame " << frame;
          } else {
            ASSERT_TRUE(s->Particles().empty()) << "frame " << frame;
          }
        }
        seen[r].push_back(now);
      }
    }
    for (std::size_t r = 1; r < std::size(runs); ++r) {
      SCOPED_TRACE(runs[r].askEvery == 1 ? "asked every frame" : "asked seldom");
      for (std::size_t i = 0; i < seen[r].size(); ++i) {
        const std::size_t frame = (i + 1) * static_cast<std::size_t>(runs[r].askEvery);
        ASSERT_EQ(seen[0][frame - 1], seen[r][i]) << "frame " << frame;
      }
    }
    const auto counted = [&](const Seen& s) { return s.count > 1; };
    EXPECT_TRUE(std::any_of(seen[0].begin(), seen[0].end(), counted)) << "the case puts particles out";
  }
}

}  // namespace
}  // namespace engine
