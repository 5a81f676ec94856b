#include "engine/render/particle_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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

// The least age at which a particle of this lifetime has ended (its age within the time slack of
// the lifetime), so that a step compares two floats.
float EndAge(float lifetime) {
  if (std::isnan(lifetime)) return lifetime;
  const auto ended = [lifetime](float age) { return age + kTimeSlack >= lifetime; };
  const float up = std::numeric_limits<float>::infinity();
  float age = static_cast<float>(static_cast<double>(lifetime) - kTimeSlack);
  while (!ended(age)) age = std::nextafter(age, up);
  for (;;) {
    const float below = std::nextafter(age, -up);
    if (below == age || !ended(below)) return age;
    age = below;
  }
}

bool OnShownObject(const ParticleSystem& s) {
  return s.gameObject().ActiveInHierarchy() && !s.gameObject().IsDestroyPending();
}

}  // namespace

// Steps the systems that have been played and are not yet done, in creation order: most systems
// of a scene wait in pools, and a frame need not look at them.
//
// In a world that never draws, a system without a stop action changes nothing anyone sees until
// someone asks it something: it is not stepped each frame but owes its steps, and the simulation
// keeps the frame times since (in runs of equal times) so that it can take them when asked.
class ParticleSimulation : public WorldSystem {
 public:
  void OnAnimate() override {
    const float dt = World::Current().time().deltaTime;
    NoteFrame(dt);
    // A stop action may hide or destroy objects that hold systems later in the list, or play
    // others; those wait for the next frame.
    stepping_.clear();
    for (ParticleSystem* s : running_) {
      if (OnShownObject(*s)) stepping_.emplace_back(s);
    }
    for (const auto& handle : stepping_) {
      ParticleSystem* s = handle.Get();
      if (!s || !OnShownObject(*s)) continue;
      steppingSerial_ = s->CreationSerial();
      s->Advance(dt);
    }
    steppingSerial_ = kNotStepping;
    std::erase_if(running_, [](ParticleSystem* s) {
      if (s->runOpen_ || s->HasParticles()) return false;
      s->listed_ = false;
      return true;
    });
  }

  void Add(ParticleSystem& s) {
    if (s.listed_) return;
    s.listed_ = true;
    const auto at = std::upper_bound(
        running_.begin(), running_.end(), s.CreationSerial(),
        [](std::uint64_t serial, const ParticleSystem* other) { return serial < other->CreationSerial(); });
    running_.insert(at, &s);
  }
  void Remove(const ParticleSystem& s) { std::erase(running_, &s); }

  // Frames stepped so far: where a system's owed steps begin and end.
  std::uint64_t Frames() const { return frames_; }
  // The frames a system hidden now has been stepped in: during the step of the running systems,
  // this frame's counts for those made before the one being stepped, as they were stepped first.
  std::uint64_t FramesSteppedFor(const ParticleSystem& s) const {
    return s.CreationSerial() > steppingSerial_ ? frames_ - 1 : frames_;
  }

  void Owe(ParticleSystem& s) {
    if (s.owingSlot_ != kNotOwing) return;
    s.owingSlot_ = owing_.size();
    owing_.push_back(&s);
  }
  void Forgive(ParticleSystem& s) {
    if (s.owingSlot_ == kNotOwing) return;
    ParticleSystem* last = owing_.back();
    owing_[s.owingSlot_] = last;
    last->owingSlot_ = s.owingSlot_;
    owing_.pop_back();
    s.owingSlot_ = kNotOwing;
  }

  // Steps `s` through the frames [from, to) with each frame's time; stops once nothing is left
  // that a step could change.
  void Replay(ParticleSystem& s, std::uint64_t from, std::uint64_t to) const {
    auto run = std::upper_bound(runs_.begin(), runs_.end(), from,
                                [](std::uint64_t frame, const Run& r) { return frame < r.end; });
    for (std::uint64_t frame = from; frame < to && run != runs_.end(); ++run) {
      for (const std::uint64_t end = std::min(run->end, to); frame < end; ++frame) {
        if (!s.runOpen_ && !s.HasParticles()) return;
        s.Advance(run->dt);
      }
    }
  }

  static constexpr std::size_t kNotOwing = ParticleSystem::kNotOwing;

 private:
  static constexpr std::uint64_t kNotStepping = ~std::uint64_t{0};
  // Frames [previous run's end, end) all took `dt`.
  struct Run {
    std::uint64_t end;
    float dt;
  };
  // Runs kept before every owing system is brought up to date and the runs start afresh.
  static constexpr std::size_t kMostRuns = 256;

  void NoteFrame(float dt) {
    if (!runs_.empty() && std::bit_cast<std::uint32_t>(runs_.back().dt) == std::bit_cast<std::uint32_t>(dt)) {
      runs_.back().end = ++frames_;
      return;
    }
    if (runs_.size() >= kMostRuns) {
      // Uneven frame times: settle every debt instead of keeping an ever longer list. A system
      // brought up to date may stop owing, which moves the list's last one into its place.
      for (std::size_t i = owing_.size(); i-- > 0;) {
        if (i < owing_.size()) owing_[i]->BringUpToDate();
      }
      runs_.clear();  // no system owes a frame before this one
    }
    runs_.push_back({++frames_, dt});
  }

  std::vector<ParticleSystem*> running_;
  std::vector<Handle<ParticleSystem>> stepping_;
  std::uint64_t steppingSerial_ = kNotStepping;
  std::uint64_t frames_ = 0;
  std::vector<Run> runs_;
  std::vector<ParticleSystem*> owing_;
};

ParticleSystem::~ParticleSystem() {
  if (!simulation_) return;
  if (listed_) simulation_->Remove(*this);
  simulation_->Forgive(*this);
}

void ParticleSystem::Awake() {
  simulation_ = &world().GetSystem<ParticleSimulation>();
  Track();
}

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  if (SkipsFrames()) {
    // A start from scratch: whatever was owed before it no longer matters.
    disableOwed_ = false;
    startOwed_ = true;
    if (owingSlot_ == kNotOwing) simulation_->Owe(*this);
    owedFrom_ = simulation_->Frames();
    return;
  }
  playing_ = false;
  Clear();
  Play();
}

void ParticleSystem::OnDisable() {
  if (owingSlot_ != kNotOwing) {
    if (!gameObject().IsDestroyPending()) {
      // The steps taken until now are still owed; the stop comes after them.
      disableOwed_ = true;
      owedTo_ = std::max(owedFrom_, simulation_->FramesSteppedFor(*this));
      return;
    }
    // Freed with its object at the end of this frame: nothing can ask it any more.
    simulation_->Forgive(*this);
    startOwed_ = false;
    disableOwed_ = false;
  }
  EndRun();
}

bool ParticleSystem::SkipsFrames() const {
  return simulation_ && !world().Draws() && stopAction == ParticleSystemStopAction::None;
}

void ParticleSystem::Track() {
  if (!simulation_ || owingSlot_ != kNotOwing || (!runOpen_ && !HasParticles())) return;
  if (!SkipsFrames()) {
    simulation_->Add(*this);
    return;
  }
  owedFrom_ = simulation_->Frames();
  simulation_->Owe(*this);
}

void ParticleSystem::SettleOwedSteps() const {
  // Reading a system brings it up to date, hence the cast: the steps are those it would have
  // taken by now had it been stepped every frame.
  auto& self = const_cast<ParticleSystem&>(*this);
  ParticleSimulation& simulation = *simulation_;
  const std::uint64_t to = disableOwed_ ? owedTo_ : std::max(owedFrom_, simulation.FramesSteppedFor(*this));
  if (startOwed_) {
    self.startOwed_ = false;
    self.playing_ = false;
    self.ClearRows();
    self.BeginRun();
  }
  simulation.Replay(self, owedFrom_, to);
  self.owedFrom_ = to;
  if (disableOwed_) {
    self.disableOwed_ = false;
    self.EndRun();
  }
  if (runOpen_ || HasParticles()) {
    if (SkipsFrames()) return;
    // A stop action set since it played: the simulation steps it from now on.
    simulation.Forgive(self);
    simulation.Add(self);
    return;
  }
  simulation.Forgive(self);
}

void ParticleSystem::EndRun() {
  playing_ = false;
  emitting_ = false;
  ClearRows();
  runOpen_ = false;
}

void ParticleSystem::Play() {
  BringUpToDate();
  if (playing_) return;
  BeginRun();
  Track();
}

void ParticleSystem::BeginRun() {
  playing_ = true;
  emitting_ = true;
  runOpen_ = true;
  time_ = 0.0;
  cycle_ = 0;
  emittedInCycle_ = 0;
  burstFired_.assign(bursts.size(), false);
  ReserveForOneLifetime();
  // Whatever is due at the very start (a burst at 0) is out before the first frame's step.
  Emit();
}

void ParticleSystem::ReserveForOneLifetime() {
  // Room for every burst and a lifetime of the rate at once, so that the rows grow once, at the
  // first play of a system (pooled systems are played again and again).
  const float lifetime = std::clamp(startLifetime, 0.f, 60.f);
  // A looping system's bursts of several cycles may be out at once.
  const double cycles = looping && duration > 0.f ? std::ceil(lifetime / std::max(duration, 0.01f)) + 1.0 : 1.0;
  double most = 1.0;
  for (const ParticleBurst& burst : bursts) most += cycles * std::max(burst.count, 0);
  if (emissionRate > 0.f) most += std::ceil(emissionRate * lifetime);
  const auto room = static_cast<std::size_t>(std::clamp(most, 0.0, static_cast<double>(std::max(maxParticles, 0))));
  if (room <= ages_.capacity()) return;
  ages_.reserve(room);
  endAges_.reserve(room);
  if (world().Draws()) {
    particles_.reserve(room);
  } else {
    counts_.reserve(room);
  }
}

void ParticleSystem::Stop() {
  BringUpToDate();
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Clear() {
  BringUpToDate();
  ClearRows();
}

void ParticleSystem::ClearRows() {
  particles_.clear();
  ages_.clear();
  endAges_.clear();
  counts_.clear();
  ended_ = 0;
  live_ = 0;
  unplayedSteps_.clear();
}

const ParticleRow<Particle>& ParticleSystem::Particles() const {
  BringUpToDate();
  PlayNotedSteps();
  DropEndedFront();
  return particles_;
}

void ParticleSystem::DropEndedFront() const {
  if (ended_ == 0) return;
  const auto front = static_cast<std::ptrdiff_t>(ended_);
  if (!particles_.empty()) particles_.erase(particles_.begin(), particles_.begin() + front);
  if (!counts_.empty()) counts_.erase(counts_.begin(), counts_.begin() + front);
  ages_.erase(ages_.begin(), ages_.begin() + front);
  endAges_.erase(endAges_.begin(), endAges_.begin() + front);
  ended_ = 0;
}

void ParticleSystem::PlayNotedSteps() const {
  // Every step that changed the ages noted itself: without noted steps the ages are current.
  if (unplayedSteps_.empty()) return;
  DropEndedFront();
  const std::uint32_t steps = static_cast<std::uint32_t>(unplayedSteps_.size());
  const bool ages = endSize != 1.f || endAlpha != 1.f;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    for (std::uint32_t k = p.playedSteps; k < steps; ++k) {
      p.velocity.y += unplayedSteps_[k].pull;
      p.position += p.velocity * unplayedSteps_[k].seconds;
    }
    p.playedSteps = 0;
    p.age = ages_[i];
    if (ages) Age(p);
  }
  unplayedSteps_.clear();
}

void ParticleSystem::Simulate(float deltaSeconds) {
  BringUpToDate();
  Advance(deltaSeconds);
}

void ParticleSystem::Advance(float deltaSeconds) {
  if (!runOpen_ && !HasParticles()) return;
  if (deltaSeconds > 0.f) {
    // Ages decide when the system ends and are kept every step; the motion, size and colour only
    // matter to whoever reads the particles, so the steps are noted and played over them then.
    const std::size_t count = ages_.size();
    std::size_t ending = 0;
    for (std::size_t i = ended_; i < count; ++i) {
      ages_[i] += deltaSeconds;
      ending += ages_[i] >= endAges_[i] ? 1 : 0;
    }
    for (; ending > 0 && ended_ < count && ages_[ended_] >= endAges_[ended_]; --ending) live_ -= Weight(ended_++);
    if (ending > 0) {
      const bool particles = !particles_.empty();
      const bool counts = !counts_.empty();
      std::size_t kept = ended_;
      for (std::size_t i = ended_; i < count; ++i) {
        if (ages_[i] >= endAges_[i]) {
          live_ -= Weight(i);
          continue;
        }
        if (kept != i) {
          if (particles) particles_[kept] = particles_[i];
          if (counts) counts_[kept] = counts_[i];
          ages_[kept] = ages_[i];
          endAges_[kept] = endAges_[i];
        }
        ++kept;
      }
      if (particles) particles_.resize(kept);
      if (counts) counts_.resize(kept);
      ages_.resize(kept);
      endAges_.resize(kept);
    }
    if (ended_ == ages_.size()) {
      particles_.clear();
      counts_.clear();
      ages_.clear();
      endAges_.clear();
      ended_ = 0;
    } else if (WorthCompacting(ended_, ages_.size())) {
      DropEndedFront();
    }
    if (particles_.empty()) {
      unplayedSteps_.clear();
    } else {
      if (unplayedSteps_.capacity() == 0) unplayedSteps_.reserve(kMostUnplayedSteps);
      unplayedSteps_.push_back({deltaSeconds, -kGravity * gravityModifier * deltaSeconds});
      // A system nobody reads does not keep an ever longer list.
      if (unplayedSteps_.size() >= kMostUnplayedSteps) PlayNotedSteps();
    }
    time_ += deltaSeconds;
    Emit();
  }
  if (runOpen_ && !emitting_ && !HasParticles()) Finish();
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
        if (static_cast<int>(live_) >= maxParticles) {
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
  if (static_cast<int>(live_) >= maxParticles) return;
  const float age = static_cast<float>(std::max(0.0, time_ - bornAt));
  if (age + kTimeSlack >= startLifetime) return;  // its whole life fell within this step
  const float n = static_cast<float>(spawnCount_++);
  if (!endAgeKnown_ || endAgeLifetime_ != startLifetime) {
    endAgeKnown_ = true;
    endAgeLifetime_ = startLifetime;
    endAge_ = EndAge(startLifetime);
  }
  ++live_;
  if (ages_.empty()) keepsParticles_ = world().Draws();
  if (!keepsParticles_) {
    if (ages_.size() > ended_ && ages_.back() == age && endAges_.back() == endAge_) {
      ++counts_.back();
    } else {
      ages_.push_back(age);
      endAges_.push_back(endAge_);
      counts_.push_back(1);
    }
    return;
  }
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
  p.playedSteps = static_cast<std::uint32_t>(unplayedSteps_.size());
  Age(p);
  particles_.push_back(p);
  ages_.push_back(p.age);
  endAges_.push_back(endAge_);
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
