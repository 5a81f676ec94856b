#pragma once
// Weak handles: references kept across frames that read as empty once their target is
// destroyed or handed out again by a pool (the incarnation count changes on reuse).

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and every handle to it. The object clears `alive` when it is
// destroyed and raises `incarnation` when it is recycled.
struct LifeToken {
  bool alive = true;
  std::uint32_t incarnation = 0;
};

// Anything a handle can point at: owns a token and exposes it.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<LifeToken>()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { token_->alive = false; }

  const std::shared_ptr<LifeToken>& LifeTokenRef() const { return token_; }
  // Makes every existing handle read as empty while the object lives on (pool reuse).
  void BumpIncarnation() { ++token_->incarnation; }

 protected:
  void MarkDead() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: reads like a null pointer
  Handle(T* target) {        // NOLINT: handles are made from pointers everywhere
    if (target) {
      token_ = static_cast<const Trackable*>(target)->LifeTokenRef();
      incarnation_ = token_->incarnation;
      target_ = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}  // NOLINT

  T* Get() const { return (token_ && token_->alive && token_->incarnation == incarnation_) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<LifeToken> token_;
  T* target_ = nullptr;
  std::uint32_t incarnation_ = 0;
};

}  // namespace engine
