/*
 * Keeps the per-type lists in step with the world's components. Each class remembers which lists
 * it joins, and ListsOf extends that record when lists have been built since, so adding a
 * component needs no search. Removal leaves a hole that Compact clears later.
 */
#include "engine/core/component_index.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"

namespace engine {

std::size_t ComponentIndex::NextTypeId() {
  static std::size_t next = 0;
  return next++;
}

ComponentIndex::ClassLists* ComponentIndex::ClassOf(const Component& c, bool make) {
  const std::uint32_t id = c.classId_;
  if (id == Component::kNoClassId) {
    if (make) return &byType_[&typeid(c)];
    const auto it = byType_.find(&typeid(c));
    return it == byType_.end() ? nullptr : &it->second;
  }
  if (id >= byClassId_.size()) {
    if (!make) return nullptr;
    byClassId_.resize(id + 1);
  }
  if (!byClassId_[id] && make) byClassId_[id] = std::make_unique<ClassLists>();
  return byClassId_[id].get();
}

const ComponentIndex::ClassLists& ComponentIndex::ListsOf(Component& c) {
  ClassLists& lists = *ClassOf(c, true);
  // Resumes where this class last stopped, so each list's cast is tested once per class.
  for (; lists.checked < built_.size(); ++lists.checked) {
    const std::size_t id = built_[lists.checked];
    if (lists_[id]->cast(&c)) lists.ids.push_back(id);
  }
  return lists;
}

void ComponentIndex::Build(std::size_t id, Cast cast, const std::vector<Component*>& all) {
  if (id >= lists_.size()) lists_.resize(id + 1);
  lists_[id] = std::make_unique<List>();
  List& list = *lists_[id];
  list.cast = cast;
  built_.push_back(id);
  for (Component* c : all) {
    if (!c) continue;
    const ClassLists& lists = ListsOf(*c);
    // The new list is the last in built_, so if the class belongs to it, its id is the last one
    // here.
    if (!lists.ids.empty() && lists.ids.back() == id) list.entries.push_back({c, cast(c), c->serial_});
  }
}

void ComponentIndex::Add(Component& c, std::uint64_t serial) {
  for (std::size_t id : ListsOf(c).ids) {
    List& list = *lists_[id];
    list.entries.push_back({&c, list.cast(&c), serial});
  }
}

void ComponentIndex::Remove(Component& c, std::uint64_t serial) {
  const ClassLists* lists = ClassOf(c, false);
  if (!lists) return;
  for (std::size_t id : lists->ids) {
    List& list = *lists_[id];
    // Entries are in ascending serial order, and a hole keeps its serial, so the binary search
    // still works among removed entries.
    auto entry = std::lower_bound(list.entries.begin(), list.entries.end(), serial,
                                  [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    if (entry == list.entries.end() || entry->component != &c) continue;
    entry->component = nullptr;
    entry->as = nullptr;
    removedSinceCompact_ = true;
    if (list.holes++ == 0) holed_.push_back(id);
  }
}

void ComponentIndex::Compact() {
  if (!std::exchange(removedSinceCompact_, false)) return;
  std::erase_if(holed_, [this](std::size_t id) {
    List& list = *lists_[id];
    // With 100 entries this takes 82 holes, as 164 must reach 100 + 64. A list left alone stays in
    // holed_ for a later call.
    if (!WorthCompacting(list.holes, list.entries.size())) return false;
    std::erase_if(list.entries, [](const Entry& e) { return e.component == nullptr; });
    list.holes = 0;
    return true;
  });
}

}  // namespace engine
