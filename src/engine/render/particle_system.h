#pragma once
// A small particle emitter: a rate per second and timed bursts over a cycle of `duration`
// seconds (repeated when looping), particles flying out from the object's position in the
// plane with a start speed, size, colour and lifetime, pulled down by gravity. The world steps
// every playing system in the animation phase with the scaled frame time, headless too, so a
// non-looping system is alive until its start delay, duration and the last lifetime have run.

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy };

struct ParticleBurst {
  float time = 0.f;  // seconds into the cycle
  int count = 0;
};

struct Particle {
  Vector3 position;  // relative to the system's object
  Vector3 velocity;
  float age = 0.f;
  float lifetime = 0.f;
  float size = 1.f;
  Color color = Color::White();
};

class ParticleSystem : public Renderer {
 public:
  static constexpr float kGravity = 9.81f;  // scene units per second squared at modifier 1

  float duration = 5.f;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0.f;
  float startLifetime = 5.f;
  float startSpeed = 5.f;
  float startSize = 1.f;
  Color startColor = Color::White();
  float gravityModifier = 0.f;
  float emissionRate = 10.f;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  // What happens to the object once the system has stopped and its last particle is gone.
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

  // Starts a new cycle from the start delay; nothing while already playing.
  void Play();
  // Stops emitting; the particles already out live on.
  void Stop();
  void Clear();
  bool IsPlaying() const { return playing_; }
  // Emitting or with particles out.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Seconds since Play, the start delay included.
  float Time() const { return static_cast<float>(time_); }
  const std::vector<Particle>& Particles() const { return particles_; }

  // One step of the simulation; the world calls it every frame.
  void Simulate(float deltaSeconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  DrawKind Kind() const override { return DrawKind::Particles; }
  Color DrawColor() const override { return startColor; }

 private:
  void Emit();
  void Spawn(double bornAt);
  void Finish();

  std::vector<Particle> particles_;
  std::vector<bool> burstFired_;
  double time_ = 0.0;
  int cycle_ = 0;
  int emittedInCycle_ = 0;
  unsigned spawnCount_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool runOpen_ = false;  // played and not yet finished: the stop action is owed
};

}  // namespace engine
