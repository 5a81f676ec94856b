#pragma once
// The components one phase of the frame loop (Update, FixedUpdate or LateUpdate) may have to
// call, in creation order. Most components of a scene sit on pooled or hidden objects, or are
// asleep, so the list holds only those that may run: a component joins when it becomes able to
// (its Start, an OnEnable after it, a wake) and leaves when the walk finds it unable to, when it
// turns out to have nothing to do in the phase, or when it goes.
//
// A walk visits members in creation order as the list stands at each step: one that joins behind
// the member being called is visited in the same walk, one that joins before it is not.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class PhaseList {
 public:
  // `serial` orders components by creation.
  void Join(Component& c, std::uint64_t serial) {
    const auto at = Find(serial);
    if (at != members_.end() && at->serial == serial) return;
    members_.insert(at, Member{&c, serial});
    ++changes_;
  }
  void Leave(std::uint64_t serial) {
    const auto at = Find(serial);
    if (at == members_.end() || at->serial != serial) return;
    members_.erase(at);
    ++changes_;
  }
  std::size_t Size() const { return members_.size(); }

  // Calls visit(c) for each member; a member for which it returns false leaves the list.
  template <class Visit>
  void Walk(Visit visit) {
    std::size_t i = 0;
    while (i < members_.size()) {
      const Member member = members_[i];
      const std::uint64_t changes = changes_;
      if (!visit(*member.component)) Leave(member.serial);
      if (changes == changes_) {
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
    Component* component;
    std::uint64_t serial;
  };
  std::vector<Member>::iterator Find(std::uint64_t serial) {
    return std::lower_bound(members_.begin(), members_.end(), serial,
                            [](const Member& m, std::uint64_t s) { return m.serial < s; });
  }

  std::vector<Member> members_;
  std::uint64_t changes_ = 0;  // joins and leaves, so that a walk notices its list moved
};

}  // namespace engine
