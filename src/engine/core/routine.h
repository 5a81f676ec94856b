#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the world each frame.
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};
//     co_await NextFrame{};
//     co_await WaitUntil{[this] { return ready_; }};
//     co_await OtherRoutine();          // runs the nested routine to its end
//   }
//
// Starting a routine runs it at once up to its first wait. Stopping a routine from inside
// itself takes effect at its next wait. Deactivating or destroying the owner's object stops
// every routine it owns.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object_memory.h"

namespace engine {

class Component;
class Scheduler;

// Names a started routine; empty once the routine has ended or was stopped.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a routine
  explicit operator bool() const { return generation != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedStep, Until, While, Routine };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;           // Seconds / SecondsRealtime
  std::uint64_t frame = 0;      // frame in which the wait began
  std::uint64_t fixedStep = 0;  // fixed step in which the wait began
  std::function<bool()> predicate;
  RoutineHandle routine;  // Routine
};

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    RoutineHandle self;
    WaitState wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come and go with every routine and delayed call.
    static void* operator new(std::size_t size) { return object_memory::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { object_memory::Release(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it nested in the awaiting one: it ends when the awaiting one stops.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle awaiting);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// --- Waits -------------------------------------------------------------------------------

// Scaled seconds; zero or less waits for the next frame.
struct WaitForSeconds {
  float seconds = 0.f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Unscaled seconds; zero or less waits for the next frame.
struct WaitForSecondsRealtime {
  float seconds = 0.f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Checked once per frame from the frame after the wait began.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere (by StartCoroutine) to end.
struct WaitForRoutine {
  RoutineHandle routine;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// --- Scheduler ---------------------------------------------------------------------------

// Owns every running routine of a world. Only the world and Component talk to it directly.
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  RoutineHandle Start(Routine routine, Component* owner, bool isDelayedCall = false);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  void StopDelayedCalls(const Component* owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const { return live_; }

  // Clock the waits compare against; set by the world at the start of each frame and step.
  std::uint64_t frame = 0;
  std::uint64_t fixedStep = 0;
  double time = 0.0;
  double unscaledTime = 0.0;

  void ResumeFrame();       // next-frame, seconds and condition waits
  void ResumeFixedStep();   // fixed-step waits
  void ResumeEndOfFrame();  // end-of-frame waits

  // Used by the waits.
  RoutineHandle StartNested(Routine routine, RoutineHandle parent);
  // False when `routine` is not running (the waiter goes straight on).
  bool AddWaiter(RoutineHandle routine, RoutineHandle waiter);
  // A routine began a wait of this kind.
  void NoteWaitBegun(WaitKind kind) {
    if (kind == WaitKind::FixedStep) ++fixedStepWaits_;
    if (kind == WaitKind::EndOfFrame) ++endOfFrameWaits_;
  }

 private:
  struct Task : object_memory::Pooled {
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineHandle self;
    RoutineHandle nestedIn;     // the routine this one is nested in, if any
    RoutineHandle nestedChild;  // the nested routine this one is waiting for, if any
    std::vector<RoutineHandle> waiters;
    // Frames of stopped routines this one was nested in, freed after its own: until its next wait
    // it may still use their locals.
    std::vector<Routine::Handle> heldFrames;
    bool running = false;
    bool stopRequested = false;
    bool isDelayedCall = false;
  };
  struct Slot {
    std::unique_ptr<Task> task;
    std::uint32_t generation = 0;
    // The task's owner, kept here too for StopAll, and counted on the owner. Cleared when the task
    // ends, or when StopAll has asked a task that is running to stop: the owner may be gone by the
    // time that task reaches its next wait.
    Component* owner = nullptr;
  };
  void SetSlotOwner(Slot& slot, Component* owner);

  Task* Find(RoutineHandle handle) const;
  // The routine nested (at any depth) in this one that is on the stack right now, if any.
  RoutineHandle RunningNested(const Task& task) const;
  RoutineHandle Allocate(Routine::Handle h, Component* owner);
  void Resume(Task& task);
  void Finish(Task& task, bool wakeWaiters);
  // A running task ends at its next wait; any other ends now.
  void StopTask(Task& task);
  template <class Match>
  void StopWhere(Match match);
  // Resumes, in start order, the routines listed before the pass whose wait `ready` says is over;
  // those asleep in a wait for seconds are never ready for a fixed step or the end of a frame.
  template <class Ready>
  void ResumeWhere(Ready ready);
  // Drops the routines that have ended from the start order.
  void CompactOrder();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // A routine in the start order, with the time its wait for seconds ends once a frame's pass has
  // seen it waiting: until then passes go by it without looking it up. Only a frame's pass resumes
  // such a wait, and it clears the time first.
  struct Listed {
    RoutineHandle routine;
    double wakeAt = kAwake;
  };
  static constexpr double kAwake = -std::numeric_limits<double>::infinity();
  std::vector<Listed> order_;  // start order, compacted after each pass
  std::size_t live_ = 0;
  // At least the number of routines waiting for a fixed step or the end of the frame: most frames
  // have none, and their passes need not visit every routine. Raised as such a wait begins, and
  // counted again by each pass that runs (a routine stopped while waiting leaves it too high until
  // then, which costs one pass).
  std::size_t fixedStepWaits_ = 0;
  std::size_t endOfFrameWaits_ = 0;
};

}  // namespace engine
