/*
 * Lays tweens, intervals and callbacks out as entries sorted by start time and plays them as one
 * tween. The building calls go through IsOpen and end in AddEntry or a change of duration_, so the
 * layout is fixed once playing starts. From then on RenderLoop turns loop and progress into a
 * timeline position, and Move carries the entries there from lastPosition_. The sequence owns its
 * tweens and drives them with Goto, giving each its time since its own start.
 */
#include "engine/animation/sequence.h"

#include <algorithm>
#include <string>

#include "engine/animation/tween_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Sequence::Sequence(TweenSystem& system, TweenTarget target, TweenParams&& params)
    : Tween(system, std::move(target), std::move(params), Ease::Linear, 0.f) {}

Sequence::~Sequence() = default;

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (IsOpen("Append")) Place(duration_, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (IsOpen("Join")) Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
  if (IsOpen("Insert")) Place(std::max(0.f, time), tween);
  return *this;
}

// The gap becomes the last thing added. After a 1 s tween, AppendInterval(0.5) sets lastStart_ to
// 1 and duration_ to 1.5, so a Join lands at 1 and an Append at 1.5.
Sequence& Sequence::AppendInterval(float seconds) {
  if (!IsOpen("AppendInterval")) return *this;
  lastStart_ = duration_;
  duration_ += std::max(0.f, seconds);
  return *this;
}

// Shifting all starts by the same amount keeps the entries sorted. A Join after this lands at 0,
// beside the new gap.
Sequence& Sequence::PrependInterval(float seconds) {
  if (!IsOpen("PrependInterval")) return *this;
  const double shift = std::max(0.f, seconds);
  for (Entry& e : entries_) e.start += shift;
  duration_ += shift;
  lastStart_ = 0.0;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (IsOpen("AppendCallback")) AddEntry({duration_, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (IsOpen("InsertCallback")) AddEntry({std::max(0.f, time), nullptr, std::move(callback)});
  return *this;
}

bool Sequence::IsOpen(const char* what) const {
  if (!stepped_ && !started_ && !parent_ && !IsDead()) return true;
  Log::Warning(std::string("Sequence::") + what +
               " on a sequence that has started, ended or is held by another sequence; ignored");
  return false;
}

void Sequence::Place(double start, const TweenHandle& handle) {
  Tween* tween = handle.Get();
  if (!tween) {
    Log::Warning("a sequence was given an ended or empty tween; ignored");
    return;
  }
  if (tween == this || tween->parent_ || tween->stepped_ || tween->started_) {
    Log::Warning("a tween joins one sequence, before it has started; ignored");
    return;
  }
  if (tween->IsInfinite()) {
    Log::Warning("a tween that loops for ever cannot be laid out in a sequence; it plays once");
    tween->params_.loops = 1;
  }
  // AddEntry reads the tween's span to extend the timeline, so the duration has to be settled
  // before it.
  tween->ResolveDuration();
  std::unique_ptr<Tween> owned = system().Adopt(*tween);
  if (!owned) return;
  // Killing or pausing by target finds the sequence by its first tween's target.
  if (entries_.empty() && !target_.id && !target_.tracksLife) target_ = tween->target_;
  tween->parent_ = this;
  AddEntry({start, std::move(owned), {}});
}

void Sequence::AddEntry(Entry entry) {
  lastStart_ = entry.start;
  // Read before the entry is moved into the list, which leaves its tween pointer empty.
  const double end = entry.start + (entry.tween ? entry.tween->Span() : 0.0);
  // upper_bound places an equal start after those already there, so entries at the same time run
  // in the order added.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                             [](double start, const Entry& e) { return start < e.start; });
  entries_.insert(at, std::move(entry));
  duration_ = std::max(duration_, end);
}

double Sequence::PositionAt(std::int64_t loop, double progress) const {
  return duration_ > 0.0 ? duration_ * EasedProgress(loop, progress) : 0.0;
}

// Plays every loop between the last one shown and `loop` to its end, so a long frame skips no
// callback on a forward pass. With a duration of 2 and restarting loops, going from 1.5 in loop 0
// to 0.5 in loop 1 moves 1.5 to 2, rewinds silently to 0, then moves from -1 to 0.5.
void Sequence::RenderLoop(std::int64_t loop, double progress) {
  const double target = PositionAt(loop, progress);
  if (loop < lastLoop_) {
    // Taken back by the sequence that holds this one: rewind, then play up to the target.
    Move(std::max(lastPosition_, 0.0), 0.0, false);
    lastLoop_ = 0;
    lastPosition_ = -1.0;
    if (IsDead() || (loop == 0 && target <= 0.0)) return;
  }
  while (lastLoop_ < loop) {
    Move(lastPosition_, IsForwardLoop(lastLoop_) ? duration_ : 0.0, IsForwardLoop(lastLoop_));
    if (IsDead()) return;
    ++lastLoop_;
    if (params().loopType == LoopType::Restart) {
      Move(duration_, 0.0, false);
      if (IsDead()) return;
      // Below 0 rather than 0, because Move fires only callbacks later than `from`; those at 0
      // would otherwise be missed in the new loop.
      lastPosition_ = -1.0;
    } else {
      lastPosition_ = IsForwardLoop(lastLoop_) ? -1.0 : duration_;
    }
  }
  if (target >= lastPosition_) {
    Move(lastPosition_, target, true);
    lastPosition_ = target;
  } else {
    Move(lastPosition_, target, false);
    // Back at the start of a forward pass: the callbacks at 0 fire again on the way out.
    lastPosition_ = target <= 0.0 && IsForwardLoop(loop) ? -1.0 : target;
  }
}

// Going forward, a callback fires when its start lies after `from` and not after `to`, so one
// exactly at `from` is not repeated by the next step. A tween or callback may kill the sequence,
// hence the check after each entry.
void Sequence::Move(double from, double to, bool fireCallbacks) {
  if (to >= from) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.start > to + kTimeSlack) break;
      if (e.tween) {
        // Tweens already passed are also sent to their end. With tweens at 0 to 1 and 1 to 2, a
        // step from 0.5 to 1.5 finishes the first before the second starts from where it left the
        // target.
        if (!e.tween->killed_) e.tween->Goto(std::clamp(to - e.start, 0.0, e.tween->Span()));
      } else if (fireCallbacks && e.start > from + kTimeSlack) {
        Call(e.callback);
      }
      if (IsDead()) return;
    }
    return;
  }
  // Last to first, so that where tweens share a target the earliest one writes last and its start
  // values remain. Tweens that never started have nothing to undo.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    Entry& e = entries_[i];
    if (!e.tween || e.tween->killed_ || !e.tween->started_) continue;
    e.tween->Goto(std::clamp(to - e.start, 0.0, e.tween->Span()));
    if (IsDead()) return;
  }
}

void Sequence::EndChildren(bool quiet) {
  for (Entry& e : entries_) {
    if (e.tween) e.tween->End(quiet);
  }
}

}  // namespace engine
