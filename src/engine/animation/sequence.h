#pragma once
// A sequence: tweens, intervals and callbacks laid out on one timeline that plays, eases and
// loops as a whole. It is laid out before its first step; the tweens put into it belong to it
// from then on (their own delays and loops take room on the timeline; their time scale and pause
// are the sequence's). Tweens inside it start when the timeline reaches them, so each one starts
// from where the ones before it left the target.

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence(TweenSystem& system, TweenTarget target, TweenParams&& params);
  ~Sequence() override;

  // At the end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the last tween, interval or callback added.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float time, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything already laid out later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 private:
  struct Entry {
    double start = 0.0;
    std::unique_ptr<Tween> tween;    // or else
    std::function<void()> callback;  // fired when the timeline passes `start` going forward
  };

  void RenderLoop(std::int64_t loop, double progress) override;
  void EndChildren(bool quiet) override;
  bool IsOpen(const char* what) const;
  void Place(double start, const TweenHandle& handle);
  void AddEntry(Entry entry);
  // Moves the timeline from `from` to `to` (seconds); `from` below 0 means a fresh start.
  void Move(double from, double to, bool fireCallbacks);
  double PositionAt(std::int64_t loop, double progress) const;

  std::vector<Entry> entries_;  // ordered by start; equal starts in the order added
  double lastStart_ = 0.0;
  std::int64_t lastLoop_ = 0;
  double lastPosition_ = -1.0;
};

using SequenceHandle = Handle<Sequence>;

}  // namespace engine
