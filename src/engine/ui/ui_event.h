#pragma once
// The callback list of a widget (a click, a changed value, a committed text): listeners are
// added and removed by id and called in the order they were added.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

using ListenerId = std::uint32_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) { return Add(std::move(listener), nullptr); }
  // Called only while `owner` lives: a listener bound to a component that is destroyed
  // before the widget never runs on a freed object.
  ListenerId AddListener(Trackable& owner, Listener listener) { return Add(std::move(listener), &owner); }
  void RemoveListener(ListenerId id) {
    for (auto& entry : entries_) {
      if (entry.id == id) entry.removed = true;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& entry : entries_) entry.removed = true;
    Compact();
  }
  int ListenerCount() const {
    int count = 0;
    for (const auto& entry : entries_) count += entry.removed ? 0 : 1;
    return count;
  }

  // A listener added during the call runs from the next call on; one removed during the call
  // does not run if it has not yet.
  void Invoke(Args... args) {
    ++invoking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Copied: the listener may add to the list, which can move the entries.
      if (entries_[i].removed) continue;
      if (entries_[i].hasOwner && !entries_[i].owner.Get()) {
        entries_[i].removed = true;
        continue;
      }
      Listener call = entries_[i].call;
      call(args...);
    }
    --invoking_;
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    Listener call;
    Handle<Trackable> owner;
    bool hasOwner;
    bool removed;
  };

  ListenerId Add(Listener listener, Trackable* owner) {
    const ListenerId id = ++lastId_;
    entries_.push_back(Entry{id, std::move(listener), Handle<Trackable>(owner), owner != nullptr, false});
    return id;
  }
  void Compact() {
    if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  ListenerId lastId_ = 0;
  int invoking_ = 0;
};

}  // namespace engine
