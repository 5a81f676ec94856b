#pragma once
// The components one phase of the frame loop (Update, FixedUpdate or LateUpdate) may have to
// call, in creation order. Most components of a scene sit on pooled or hidden objects, or are
// asleep, so the list holds only those that may run: a component joins when it becomes able to
// (its Start, an OnEnable after it, a wake) and leaves when the walk finds it unable to, when it
// turns out to have nothing to do in the phase, or when it goes.
//
// A walk visits members in creation order as the list stands at each step: one that joins behind
// the member being called is visited in the same walk, one that joins before it is not.
//
// Blocks fall asleep and wake every few frames on a large board, so a member that leaves keeps its
// place as a hole that its next join fills again; holes are swept out between walks once they are a
// quarter of the list. Only a join of a component with no place yet can shift the members.
//
// Each list has a bit of its own in its members: a component that is not a member (most of them,
// in most lists) leaves without a search.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class PhaseList {
 public:
  // `bit` marks the members of this list; lists that share components take bits of their own.
  explicit PhaseList(std::uint8_t bit = 1) : bit_(bit) {}

  // `serial` orders components by creation.
  void Join(Component& c, std::uint64_t serial) {
    c.phaseLists_ |= bit_;
    if (members_.empty() || members_.back().serial < serial) {
      members_.push_back(Member{&c, serial});
      return;
    }
    const auto at = Find(serial);
    if (at != members_.end() && at->serial == serial) {
      if (!at->component) --holes_;
      at->component = &c;
      return;
    }
    members_.insert(at, Member{&c, serial});
    ++shifts_;
  }
  void Leave(Component& c, std::uint64_t serial) {
    if (!(c.phaseLists_ & bit_)) return;
    c.phaseLists_ &= static_cast<std::uint8_t>(~bit_);
    const auto at = Find(serial);
    if (at == members_.end() || at->serial != serial || !at->component) return;
    at->component = nullptr;
    ++holes_;
  }
  std::size_t Size() const { return members_.size() - holes_; }

  // Calls visit(c) for each member; a member for which it returns false leaves the list.
  template <class Visit>
  void Walk(Visit visit) {
    if (walks_ == 0 && holes_ * 4 > members_.size()) Sweep();
    const WalkScope scope(walks_);
    std::size_t i = 0;
    while (i < members_.size()) {
      const Member member = members_[i];
      if (!member.component) {
        ++i;
        continue;
      }
      const std::uint64_t shifts = shifts_;
      if (!visit(*member.component)) Leave(*member.component, member.serial);
      if (shifts == shifts_) {
        ++i;
      } else {
        i = static_cast<std::size_t>(std::upper_bound(members_.begin(), members_.end(), member.serial,
                                                      [](std::uint64_t s, const Member& m) { return s < m.serial; }) -
                                     members_.begin());
      }
    }
  }

 private:
  struct Member {
    Component* component;  // null: a hole kept for the component's next join
    std::uint64_t serial;
  };
  // Counts the walks under way, so that no sweep moves the members under one.
  struct WalkScope {
    explicit WalkScope(int& walks) : walks(walks) { ++walks; }
    ~WalkScope() { --walks; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    int& walks;
  };

  std::vector<Member>::iterator Find(std::uint64_t serial) {
    return std::lower_bound(members_.begin(), members_.end(), serial,
                            [](const Member& m, std::uint64_t s) { return m.serial < s; });
  }
  void Sweep() {
    std::erase_if(members_, [](const Member& m) { return m.component == nullptr; });
    holes_ = 0;
  }

  std::uint8_t bit_;
  std::vector<Member> members_;
  std::size_t holes_ = 0;
  std::uint64_t shifts_ = 0;  // joins that moved members, so that a walk finds its place again
  int walks_ = 0;
};

}  // namespace engine
