#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Successive particles leave at the golden angle, which spreads them evenly without a random
// stream (the game's seeded sequence must not depend on what effects are on screen).
constexpr float kGoldenAngle = 2.39996323f;
// Successive speeds step by the golden ratio's fraction through the spread.
constexpr float kGoldenFraction = 0.61803399f;

struct ParticleSimulation : WorldSystem {
  void OnAnimate() override {
    World& world = World::Current();
    const float dt = world.time().deltaTime;
    std::vector<Handle<ParticleSystem>> systems;
    for (ParticleSystem* s : world.FindObjectsOfType<ParticleSystem>()) systems.emplace_back(s);
    // A stop action may hide or destroy objects that hold systems later in the list.
    for (const auto& handle : systems) {
      ParticleSystem* s = handle.Get();
      if (s && s->gameObject().ActiveInHierarchy() && !s->gameObject().IsDestroyPending()) s->Simulate(dt);
    }
  }
};

}  // namespace

void ParticleSystem::Awake() {
  world().GetSystem<ParticleSimulation>();
}

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  playing_ = false;
  Clear();
  Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  runOpen_ = false;
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  runOpen_ = true;
  time_ = 0.0;
  cycle_ = 0;
  emittedInCycle_ = 0;
  burstFired_.assign(bursts.size(), false);
  // Whatever is due at the very start (a burst at 0) is out before the first frame's step.
  Emit();
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Simulate(float deltaSeconds) {
  if (!runOpen_ && particles_.empty()) return;
  if (deltaSeconds > 0.f) {
    const float pull = -kGravity * gravityModifier * deltaSeconds;
    for (Particle& p : particles_) {
      p.age += deltaSeconds;
      p.velocity.y += pull;
      p.position += p.velocity * deltaSeconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age + kTimeSlack >= p.lifetime; });
    if (endSize != 1.f || endAlpha != 1.f) {
      for (Particle& p : particles_) Age(p);
    }
    time_ += deltaSeconds;
    Emit();
  }
  if (runOpen_ && !IsAlive()) Finish();
}

void ParticleSystem::Emit() {
  if (!emitting_) return;
  if (!(duration > 0.f)) {
    emitting_ = false;
    return;
  }
  if (burstFired_.size() != bursts.size()) burstFired_.resize(bursts.size(), false);
  while (emitting_) {
    const double cycleStart = startDelay + static_cast<double>(cycle_) * duration;
    const double cycleEnd = cycleStart + duration;
    const double local = std::min(time_, cycleEnd) - cycleStart;
    if (local + kTimeSlack < 0.0) return;  // still in the start delay
    if (emissionRate > 0.f) {
      const int due = static_cast<int>(std::floor(emissionRate * local + kTimeSlack));
      while (emittedInCycle_ < due) {
        if (static_cast<int>(particles_.size()) >= maxParticles) {
          emittedInCycle_ = due;  // a full system drops what it cannot hold
          break;
        }
        ++emittedInCycle_;
        Spawn(cycleStart + emittedInCycle_ / static_cast<double>(emissionRate));
      }
    }
    for (std::size_t i = 0; i < bursts.size(); ++i) {
      if (burstFired_[i] || bursts[i].time > local + kTimeSlack) continue;
      burstFired_[i] = true;
      for (int n = 0; n < bursts[i].count; ++n) Spawn(cycleStart + bursts[i].time);
    }
    if (time_ + kTimeSlack < cycleEnd) return;
    if (!looping) {
      emitting_ = false;
      return;
    }
    ++cycle_;
    emittedInCycle_ = 0;
    burstFired_.assign(bursts.size(), false);
  }
}

void ParticleSystem::Spawn(double bornAt) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const float age = static_cast<float>(std::max(0.0, time_ - bornAt));
  if (age + kTimeSlack >= startLifetime) return;  // its whole life fell within this step
  const float n = static_cast<float>(spawnCount_++);
  const float angle = n * kGoldenAngle;
  const float spread = n * kGoldenFraction - std::floor(n * kGoldenFraction);
  const float speed = startSpeed * (1.f - speedSpread * spread);
  const Vector3 direction{std::cos(angle), std::sin(angle), 0.f};
  Particle p;
  p.velocity = direction * speed;
  const float fall = -kGravity * gravityModifier;
  p.position = direction * shapeRadius + Vector3{p.velocity.x * age, p.velocity.y * age + 0.5f * fall * age * age, 0.f};
  if (simulationSpace == ParticleSimulationSpace::World) p.position += transform().Position();
  p.velocity.y += fall * age;
  p.age = age;
  p.lifetime = startLifetime;
  Age(p);
  particles_.push_back(p);
}

void ParticleSystem::Age(Particle& p) const {
  const float t = p.lifetime > 0.f ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 0.f;
  p.size = startSize * mathf::LerpUnclamped(1.f, endSize, t);
  p.color = startColor;
  p.color.a = startColor.a * mathf::LerpUnclamped(1.f, endAlpha, t);
}

void ParticleSystem::Finish() {
  runOpen_ = false;
  playing_ = false;
  switch (stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      world().Destroy(&gameObject());
      break;
  }
}

}  // namespace engine
