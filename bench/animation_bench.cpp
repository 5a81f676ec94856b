// The animate phase: a board's worth of tweens and sequences, and of animators firing events.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/animation/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using namespace engine;

// Measures a world step of 1/60 s under two separate loads, each in a world of its own. One
// benchmark fills the tween system with looping moves and sequences; the other drives animators
// through a shared controller, with this sink on each object to count the events they send. Both
// build their whole load and take one step before the timed loop starts, so set-up and first-frame
// work stay out of the figures.
class EventSink : public Component {
 public:
  void OnAnimationEvent(const AnimationEvent&) override { ++events; }
  long events = 0;
};

// 3,000 tweens and 200 sequences of three moves: the capacity the block registry asks for.
void BM_AnimateFrame3000TweensAnd200Sequences(benchmark::State& state) {
  World world;
  auto& tweens = world.GetSystem<TweenSystem>();
  for (int i = 0; i < 3000; ++i) {
    Transform& t = world.CreateObject("tweened").transform();
    tweens.Move(t, {1.f, 2.f}, 1.f, {.loops = -1, .loopType = LoopType::Yoyo});
  }
  for (int i = 0; i < 200; ++i) {
    Transform& t = world.CreateObject("sequenced").transform();
    SequenceHandle s = tweens.CreateSequence({.ease = Ease::OutQuart, .loops = -1});
    // The parts last 0.3 + 0.2 + 0 = 0.5 s, about 30 steps of 1/60 s for one pass; the zero-length
    // scale adds no time.
    s->Append(tweens.Move(t, {0.f, 0.15f}, 0.3f))
        .Append(tweens.Move(t, {0.f, 0.f}, 0.2f))
        .Append(tweens.Scale(t, {1.f, 1.f, 1.f}, 0.f));
  }
  world.Step(1.f / 60);
  for (auto _ : state) world.Step(1.f / 60);
}
BENCHMARK(BM_AnimateFrame3000TweensAnd200Sequences)->Unit(benchmark::kMicrosecond);

// 500 animators in a looping state with events and a property track, with a trigger in play.
void BM_AnimateFrame500Animators(benchmark::State& state) {
  World world;
  auto& animators = world.GetSystem<AnimatorSystem>();
  animators.RegisterController(
      {.name = "Block",
       .parameters = {AnimatorParameter::Trigger("DropEnd")},
       .states = {{.name = "Idle",
                   .length = 0.5f,
                   .loop = true,
                   .events = {{.time = 0.1f, .event = {.functionName = "Tick"}},
                              {.time = 0.4f, .event = {.functionName = "Tock"}}},
                   .tracks = {{.property = AnimatedProperty::LocalScale,
                               .curve = AnimationCurve::EaseInOut(0.f, 1.f, 0.5f, 1.1f)}}},
                  {.name = "Bounce", .length = 0.3f}},
       .transitions = {{.from = "Idle", .to = "Bounce", .conditions = {AnimatorCondition::Trigger("DropEnd")}},
                       {.from = "Bounce", .to = "Idle", .hasExitTime = true}}});
  std::vector<Animator*> list;
  for (int i = 0; i < 500; ++i) {
    GameObject& o = world.CreateObject("block");
    o.AddComponent<EventSink>();
    list.push_back(&o.AddComponent<Animator>("Block"));
  }
  world.Step(1.f / 60);
  std::size_t next = 0;
  for (auto _ : state) {
    // The trigger is set before the step so that the same timed frame can act on it. One animator
    // is triggered per frame, in turn: index 499 wraps to 0, so the same one comes round after 500
    // frames, about 8.3 s, far longer than the 0.3 s Bounce state.
    list[next]->SetTrigger("DropEnd");
    next = (next + 1) % list.size();
    world.Step(1.f / 60);
  }
}
BENCHMARK(BM_AnimateFrame500Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
