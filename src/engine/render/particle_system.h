#pragma once
// A small particle emitter: a rate per second and timed bursts over a cycle of `duration`
// seconds (repeated when looping), particles flying out from the object's position in the
// plane with a start speed, size, colour and lifetime, pulled down by gravity, growing or
// shrinking and fading toward their end. The world steps every playing system in the
// animation phase with the scaled frame time, headless too, so a non-looping system is alive
// until its start delay, duration and the last lifetime have run.
//
// Particles leave evenly spread and without a random stream (the game's seeded sequence must
// not depend on what effects are on screen): directions by the golden angle, speeds spread by
// the golden ratio. In local space they move with their object (a burst that follows a block);
// in world space they stay where they were born (a trail behind a flying object).
//
// In a world that never draws a system keeps no particles to read, only when each ends: its
// life, its stop action and its count of particles are the same as where it is drawn. There, a
// system without a stop action is not even stepped every frame: it takes the steps it owes when
// it is asked something (its life, time, count, or to play, stop or clear), so its settings
// should change only after such an ask, as the game's templates set them once.

#include <cstdint>
#include <vector>

#include "engine/core/object_memory.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSimulation;

enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSimulationSpace { Local, World };

struct ParticleBurst {
  float time = 0.f;  // seconds into the cycle
  int count = 0;
};

struct Particle {
  Vector3 position;  // relative to the system's object, or in the world (world space)
  Vector3 velocity;
  float age = 0.f;
  float lifetime = 0.f;
  float size = 1.f;
  Color color = Color::White();
  // The system's bookkeeping: how many of its noted steps this particle has moved by.
  std::uint32_t playedSteps = 0;
};

// A system's rows: most systems are made and freed with the pooled effects that hold them.
template <class T>
using ParticleRow = std::vector<T, object_memory::Allocator<T>>;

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
  // Each particle's speed lies between startSpeed x (1 - speedSpread) and startSpeed.
  float speedSpread = 0.f;
  // Particles are born this far out from the centre, in their direction.
  float shapeRadius = 0.f;
  // Size and alpha at the end of a particle's life, as fractions of its start; linear between.
  float endSize = 1.f;
  float endAlpha = 1.f;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  // Drawn for each particle, `size` units wide and tinted; without one a round dot.
  SpritePtr sprite;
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
  bool IsPlaying() const {
    BringUpToDate();
    return playing_;
  }
  // Emitting or with particles out.
  bool IsAlive() const {
    BringUpToDate();
    return emitting_ || HasParticles();
  }
  // Seconds since Play, the start delay included.
  float Time() const {
    BringUpToDate();
    return static_cast<float>(time_);
  }
  const ParticleRow<Particle>& Particles() const;
  // Particles out now, in a world that never draws too (whose Particles() are always empty).
  std::size_t ParticleCount() const {
    BringUpToDate();
    return live_;
  }

  // One step of the simulation; the world calls it every frame (or, for a system that skips
  // frames, as many as it owes when it is asked something).
  void Simulate(float deltaSeconds);

  ~ParticleSystem() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  DrawKind Kind() const override { return DrawKind::Particles; }
  Color DrawColor() const override { return startColor; }

 private:
  void Advance(float deltaSeconds);
  // Play's work once the system is not playing.
  void BeginRun();
  // What hiding the object does: stops, clears and owes no stop action.
  void EndRun();
  void ClearRows();
  void Emit();
  void Spawn(double bornAt);
  // Size and colour for the particle's age.
  void Age(Particle& p) const;
  void Finish();
  // Moves, sizes and tints the particles by the steps run since they were last read.
  void PlayNotedSteps() const;
  bool HasParticles() const { return live_ > 0; }
  // How many particles the entry of the age rows at `i` stands for.
  std::uint32_t Weight(std::size_t i) const { return counts_.empty() ? 1u : counts_[i]; }
  // Takes the ended particles at the front out of the rows.
  void DropEndedFront() const;
  void ReserveForOneLifetime();

  // Where the world never draws and no stop action is set, nothing outside the system sees a
  // step: it owes the steps of the frames since `owedFrom_` (and, before them, a start from
  // scratch; after them, up to `owedTo_`, a hiding) and takes them when something asks it.
  bool SkipsFrames() const;
  // Has the simulation step a playing system, or owe its steps.
  void Track();
  void BringUpToDate() const {
    if (owingSlot_ != kNotOwing) SettleOwedSteps();
  }
  void SettleOwedSteps() const;

  friend class ParticleSimulation;
  ParticleSimulation* simulation_ = nullptr;  // known from Awake on
  bool listed_ = false;                       // among the simulation's running systems
  static constexpr std::size_t kNotOwing = ~std::size_t{0};
  std::size_t owingSlot_ = kNotOwing;  // where among the simulation's owing systems
  std::uint64_t owedFrom_ = 0;
  std::uint64_t owedTo_ = 0;
  bool startOwed_ = false;
  bool disableOwed_ = false;

  struct Step {
    float seconds;
    float pull;  // the change of the vertical speed
  };
  static constexpr std::size_t kMostUnplayedSteps = 240;
  // Mutable: reading the particles brings them up to date.
  mutable ParticleRow<Particle> particles_;
  mutable ParticleRow<Step> unplayedSteps_;
  // Beside the particles, their ages and the ages at which they end, which every step reads and
  // writes: a step walks these two rows of floats only (a particle's own age is set when it is
  // read). Particles mostly end in the order they were born: those ended at the front stay in
  // the rows, before `ended_`, until they are many or someone reads the particles.
  mutable ParticleRow<float> ages_;
  mutable ParticleRow<float> endAges_;
  mutable std::size_t ended_ = 0;
  // Where the world never draws, particles_ stays empty and each entry of the age rows stands for
  // the particles born at one age with one end age (they age alike to the end: a burst is one
  // entry), as many as counts_ says; where it draws, counts_ stays empty and each entry is the
  // particle of the same place in particles_. Decided afresh whenever the rows are empty.
  mutable ParticleRow<std::uint32_t> counts_;
  bool keepsParticles_ = true;
  std::size_t live_ = 0;  // particles out
  // The end age of the last lifetime asked for: a system's particles mostly share one.
  float endAgeLifetime_ = 0.f;
  float endAge_ = 0.f;
  bool endAgeKnown_ = false;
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
