#include "engine/core/routine.h"

#include <cassert>
#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("a routine ended with an exception: ") + e.what());
  } catch (...) {
    Log::Error("a routine ended with an unknown exception");
  }
}

bool Routine::await_suspend(Handle awaiting) {
  Scheduler* scheduler = awaiting.promise().scheduler;
  RoutineHandle child = scheduler->StartNested(std::move(*this), awaiting.promise().self);
  if (!scheduler->IsRunning(child)) return false;  // it ended before its first wait
  WaitState wait;
  wait.kind = WaitKind::Routine;
  wait.routine = child;
  awaiting.promise().wait = std::move(wait);
  return true;
}

namespace {
WaitState& Begin(Routine::Handle h, WaitKind kind) {
  auto& promise = h.promise();
  // Field by field: a wait begins only in a running routine, whose resume has let go of the
  // condition of its last wait.
  WaitState& wait = promise.wait;
  wait.kind = kind;
  wait.until = 0.0;
  wait.frame = promise.scheduler->frame;
  wait.fixedStep = promise.scheduler->fixedStep;
  if (wait.predicate) wait.predicate = nullptr;
  wait.routine = {};
  promise.scheduler->NoteWaitBegun(kind);
  return wait;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  if (seconds <= 0.f) {
    Begin(h, WaitKind::NextFrame);
    return;
  }
  Begin(h, WaitKind::Seconds).until = h.promise().scheduler->time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  if (seconds <= 0.f) {
    Begin(h, WaitKind::NextFrame);
    return;
  }
  Begin(h, WaitKind::SecondsRealtime).until = h.promise().scheduler->unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  Begin(h, WaitKind::NextFrame);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  Begin(h, WaitKind::EndOfFrame);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  Begin(h, WaitKind::FixedStep);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  Begin(h, WaitKind::Until).predicate = std::move(predicate);
}

void WaitWhile::await_suspend(Routine::Handle h) {
  Begin(h, WaitKind::While).predicate = std::move(predicate);
}

bool WaitForRoutine::await_suspend(Routine::Handle h) const {
  if (!h.promise().scheduler->AddWaiter(routine, h.promise().self)) return false;
  Begin(h, WaitKind::Routine).routine = routine;
  return true;
}

// --- Scheduler ---------------------------------------------------------------------------

Scheduler::~Scheduler() {
  StopEverything();
}

Scheduler::Task* Scheduler::Find(RoutineHandle handle) const {
  if (!handle || handle.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.slot];
  if (slot.generation != handle.generation || !slot.task) return nullptr;
  return slot.task.get();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  return Find(handle) != nullptr;
}

RoutineHandle Scheduler::Allocate(Routine::Handle h, Component* owner) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  if (++slot.generation == 0) slot.generation = 1;
  slot.task = std::make_unique<Task>();
  SetSlotOwner(slot, owner);
  Task& task = *slot.task;
  task.handle = h;
  task.owner = owner;
  task.self = RoutineHandle{index, slot.generation};
  h.promise().scheduler = this;
  h.promise().self = task.self;
  order_.push_back(Listed{task.self});
  ++live_;
  return task.self;
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner, bool isDelayedCall) {
  if (!routine.Valid()) return {};
  RoutineHandle handle = Allocate(routine.Release(), owner);
  Task* task = Find(handle);
  task->isDelayedCall = isDelayedCall;
  Resume(*task);
  return IsRunning(handle) ? handle : RoutineHandle{};
}

RoutineHandle Scheduler::StartNested(Routine routine, RoutineHandle parent) {
  Task* parentTask = Find(parent);
  RoutineHandle handle = Allocate(routine.Release(), parentTask ? parentTask->owner : nullptr);
  Task* task = Find(handle);
  task->nestedIn = parent;
  if (parentTask) {
    task->waiters.push_back(parent);
    parentTask->nestedChild = handle;
  }
  Resume(*task);
  return IsRunning(handle) ? handle : RoutineHandle{};
}

bool Scheduler::AddWaiter(RoutineHandle routine, RoutineHandle waiter) {
  Task* task = Find(routine);
  if (!task) return false;
  task->waiters.push_back(waiter);
  return true;
}

void Scheduler::Resume(Task& task) {
  RoutineHandle self = task.self;
  task.running = true;
  // Nothing reads the wait of a running routine; every wait it begins sets each field. The
  // condition it waited on goes now, as it always has.
  WaitState& wait = task.handle.promise().wait;
  wait.kind = WaitKind::None;
  if (wait.predicate) wait.predicate = nullptr;
  task.handle.resume();
  // The resume may have started other routines and grown slots_: look the task up again.
  Task* again = Find(self);
  assert(again && "a routine's slot vanished while it ran");
  again->running = false;
  if (again->handle.done()) {
    Finish(*again, true);
  } else if (again->stopRequested) {
    Finish(*again, false);
  }
}

RoutineHandle Scheduler::RunningNested(const Task& task) const {
  const Task* parent = &task;
  for (const Task* t = Find(task.nestedChild); t && t->nestedIn == parent->self; parent = t, t = Find(t->nestedChild)) {
    if (t->running) return t->self;
  }
  return {};
}

void Scheduler::Finish(Task& task, bool wakeWaiters) {
  RoutineHandle self = task.self;
  std::vector<RoutineHandle> waiters = std::move(task.waiters);
  RoutineHandle nestedIn = task.nestedIn;
  const RoutineHandle heir = RunningNested(task);
  std::vector<Routine::Handle> frames{task.handle};
  frames.insert(frames.end(), task.heldFrames.begin(), task.heldFrames.end());

  // Free the slot first so that nothing started from a destructor can see a half-ended task.
  Slot& slot = slots_[self.slot];
  std::unique_ptr<Task> owned = std::move(slot.task);
  SetSlotOwner(slot, nullptr);
  freeSlots_.push_back(self.slot);
  --live_;

  // A routine nested in this one is part of it and ends with it.
  if (Task* child = Find(owned->nestedChild); child && child->nestedIn == self) {
    child->nestedIn = {};
    if (child->running) {
      child->stopRequested = true;
    } else {
      Finish(*child, false);
    }
  }
  if (Task* running = Find(heir)) {
    running->heldFrames.insert(running->heldFrames.end(), frames.begin(), frames.end());
  } else {
    for (Routine::Handle frame : frames) frame.destroy();
  }
  if (Task* parent = Find(nestedIn); parent && parent->nestedChild == self) parent->nestedChild = {};

  for (RoutineHandle waiter : waiters) {
    Task* w = Find(waiter);
    if (!w || w->running) continue;
    auto& wait = w->handle.promise().wait;
    if (wait.kind != WaitKind::Routine || wait.routine != self) continue;
    // A nested routine that was stopped takes its parent with it; a waited-on one lets it go on.
    if (!wakeWaiters && nestedIn == waiter) {
      Finish(*w, false);
    } else {
      Resume(*w);
    }
  }
}

void Scheduler::StopTask(Task& task) {
  if (task.running) {
    task.stopRequested = true;
  } else {
    Finish(task, false);
  }
}

template <class Match>
void Scheduler::StopWhere(Match match) {
  // By index: ending one routine may end or start others.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (Task* task = slots_[i].task.get(); task && match(*task)) StopTask(*task);
  }
}

void Scheduler::Stop(RoutineHandle handle) {
  if (Task* task = Find(handle)) StopTask(*task);
}

void Scheduler::SetSlotOwner(Slot& slot, Component* owner) {
  if (slot.owner) --slot.owner->routineSlots_;
  slot.owner = owner;
  if (owner) ++owner->routineSlots_;
}

void Scheduler::StopAll(const Component* owner) {
  if (!owner) {
    StopWhere([](const Task& task) { return task.owner == nullptr; });
    return;
  }
  // By index, as StopWhere: ending one routine may end or start others. Once no slot names the
  // owner, none further on can.
  for (std::size_t i = 0; i < slots_.size() && owner->routineSlots_ > 0; ++i) {
    Slot& slot = slots_[i];
    if (slot.owner != owner) continue;
    Task* task = slot.task.get();
    if (!task) continue;
    if (task->running) {
      task->stopRequested = true;
      SetSlotOwner(slot, nullptr);
    } else {
      Finish(*task, false);
    }
  }
}

void Scheduler::StopDelayedCalls(const Component* owner) {
  StopWhere([owner](const Task& task) { return task.owner == owner && task.isDelayedCall; });
}

void Scheduler::StopEverything() {
  StopWhere([](const Task&) { return true; });
}

template <class Ready>
void Scheduler::ResumeWhere(Ready ready) {
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (order_[i].wakeAt != kAwake) continue;
    Task* task = Find(order_[i].routine);
    if (!task || task->running || task->stopRequested) continue;
    if (ready(task->handle.promise().wait)) Resume(*task);
  }
  CompactOrder();
}

void Scheduler::CompactOrder() {
  // Every routine started is listed once and stays listed until it has ended: a list as long as
  // the count of live routines names no ended one, and most passes end none.
  if (order_.size() == live_) return;
  std::erase_if(order_, [this](const Listed& l) { return !IsRunning(l.routine); });
}

void Scheduler::ResumeFrame() {
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (time + kTimeSlack < order_[i].wakeAt) continue;  // asleep: its wait for seconds is not over
    Task* task = Find(order_[i].routine);
    if (!task || task->running || task->stopRequested) continue;
    const WaitState& wait = task->handle.promise().wait;
    const bool over = [&] {
      if (wait.frame >= frame) return false;  // never in the frame the wait began
      switch (wait.kind) {
        case WaitKind::NextFrame:
          return true;
        case WaitKind::Seconds:
          return time + kTimeSlack >= wait.until;
        case WaitKind::SecondsRealtime:
          return unscaledTime + kTimeSlack >= wait.until;
        case WaitKind::Until:
          return wait.predicate && wait.predicate();
        case WaitKind::While:
          return !wait.predicate || !wait.predicate();
        default:
          return false;
      }
    }();
    if (!over) {
      if (wait.kind == WaitKind::Seconds) order_[i].wakeAt = wait.until;
      continue;
    }
    order_[i].wakeAt = kAwake;  // before the resume, which may grow the list
    Resume(*task);
  }
  CompactOrder();
}

void Scheduler::ResumeFixedStep() {
  if (fixedStepWaits_ == 0) return;
  fixedStepWaits_ = 0;
  ResumeWhere([this](WaitState& wait) {
    if (wait.kind != WaitKind::FixedStep) return false;
    if (wait.fixedStep < fixedStep) return true;
    ++fixedStepWaits_;  // began in this step: goes on after the next
    return false;
  });
}

void Scheduler::ResumeEndOfFrame() {
  if (endOfFrameWaits_ == 0) return;
  // Every such wait ends in this pass; those begun meanwhile count themselves.
  endOfFrameWaits_ = 0;
  ResumeWhere([](WaitState& wait) { return wait.kind == WaitKind::EndOfFrame; });
}

}  // namespace engine
