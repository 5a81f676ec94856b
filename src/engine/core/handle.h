#pragma once
// Weak handles: references kept across frames that read as empty once their target is
// destroyed or handed out again by a pool.
//
// Every trackable object owns a slot of one process-wide table of generation counts. A handle
// keeps the pointer, the slot and the generation it saw; it is live while the slot still holds
// that generation, so checking one costs a single load from a dense table that stays in the
// cache, and copying one is three plain words (no shared counter to raise and lower). Destruction and pool reuse raise
// the slot's generation; a destroyed object's slot goes back to the free list for the next object.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/object_memory.h"

namespace engine {

// The generation table. Slot 0 is never handed out: it marks an object that is already dead.
class LifeSlots {
 public:
  static std::uint32_t Acquire() {
    if (!free_.empty()) {
      const std::uint32_t slot = free_.back();
      free_.pop_back();
      return slot;
    }
    if (generations_.empty()) generations_.push_back(0);
    generations_.push_back(0);
    return static_cast<std::uint32_t>(generations_.size() - 1);
  }
  static void Release(std::uint32_t slot) {
    ++generations_[slot];
    free_.push_back(slot);
  }
  static void Bump(std::uint32_t slot) { ++generations_[slot]; }
  static std::uint32_t Generation(std::uint32_t slot) { return generations_[slot]; }
  static bool Holds(std::uint32_t slot, std::uint32_t generation) { return generations_[slot] == generation; }

 private:
  // Constant-initialised, so they exist before any object does and outlive every one.
  inline static constinit std::vector<std::uint32_t> generations_{};
  inline static constinit std::vector<std::uint32_t> free_{};
};

// Anything a handle can point at: owns a slot of the generation table. Allocated from the engine's
// object memory: most trackables are objects, components and tweens made and freed by the thousand.
class Trackable : public object_memory::Pooled {
 public:
  Trackable() : slot_(LifeSlots::Acquire()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { MarkDead(); }

  // Makes every existing handle read as empty while the object lives on (pool reuse).
  void BumpIncarnation() {
    if (slot_ != 0) LifeSlots::Bump(slot_);
  }

 protected:
  // Every handle reads as empty from now on, also those made later.
  void MarkDead() {
    if (slot_ == 0) return;
    LifeSlots::Release(slot_);
    slot_ = 0;
  }

 private:
  template <class T>
  friend class Handle;
  std::uint32_t slot_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: reads like a null pointer
  Handle(T* target) {        // NOLINT: handles are made from pointers everywhere
    if (!target) return;
    const std::uint32_t slot = static_cast<const Trackable*>(target)->slot_;
    if (slot == 0) return;
    target_ = target;
    slot_ = slot;
    generation_ = LifeSlots::Generation(slot);
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}  // NOLINT

  T* Get() const { return target_ && LifeSlots::Holds(slot_, generation_) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
