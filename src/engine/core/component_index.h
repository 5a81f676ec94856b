#pragma once
// The world's components by type, for FindObjectsOfType: one list per type asked for, in
// creation order, kept as components are added and removed, so a query walks only the
// components of its type instead of casting every component of the world.
//
// A type's list is built the first time the type is asked for. Which lists a new component
// joins is worked out once per concrete class (one cast per list and class), not per component.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// Whether a list of `size` entries with `holes` of them empty is worth compacting: a compaction
// costs a visit of every member, a hole only a skipped entry.
inline bool WorthCompacting(std::size_t holes, std::size_t size) {
  constexpr std::size_t kSlack = 64;
  return holes > 0 && holes * 2 >= size + kSlack;
}

class ComponentIndex {
 public:
  // One member of a type's list; `as` is the component cast to the listed type. A removed
  // component leaves its entry with a null `component` until its list is compacted.
  struct Entry {
    Component* component = nullptr;
    void* as = nullptr;
    std::uint64_t serial = 0;
  };

  // The components that are a T, oldest first, built on the first call for T from `all` (every
  // registered component in creation order, nulls allowed).
  template <class T>
  const std::vector<Entry>& Of(const std::vector<Component*>& all) {
    const std::size_t id = TypeId<T>();
    if (id >= lists_.size() || !lists_[id]) Build(id, &CastTo<T>, all);
    return lists_[id]->entries;
  }

  // `serial` orders components by creation; it is stored in every list the component joins.
  void Add(Component& c, std::uint64_t serial);
  void Remove(Component& c, std::uint64_t serial);
  // Drops the entries of removed components from the lists where they have become many.
  void Compact();

 private:
  using Cast = void* (*)(Component*);
  struct List {
    Cast cast = nullptr;
    std::vector<Entry> entries;
    std::size_t holes = 0;
  };
  // What one concrete class is: the lists it belongs to among the first `checked` lists built.
  struct ClassLists {
    std::vector<std::size_t> ids;
    std::size_t checked = 0;
  };

  static std::size_t NextTypeId();
  template <class T>
  static std::size_t TypeId() {
    static const std::size_t id = NextTypeId();
    return id;
  }
  template <class T>
  static void* CastTo(Component* c) {
    return dynamic_cast<T*>(c);
  }

  void Build(std::size_t id, Cast cast, const std::vector<Component*>& all);
  // The lists of c's class, brought up to date with every list built so far.
  const ClassLists& ListsOf(Component& c);
  // The record of c's class, by its class id (every component added through AddComponent has
  // one), else by its type; null when the class has never been seen and `make` is false.
  ClassLists* ClassOf(const Component& c, bool make);

  std::vector<std::unique_ptr<List>> lists_;  // by type id; null until the type is asked for
  std::vector<std::size_t> built_;            // type ids in the order their lists were built
  std::vector<std::unique_ptr<ClassLists>> byClassId_;
  std::unordered_map<const std::type_info*, ClassLists> byType_;
  // The type ids of the lists that have holes, each once: a frame's compaction looks at these
  // only, not at every list of the world.
  std::vector<std::size_t> holed_;
  // Only a removal makes a list worth compacting: the frames without one skip the look.
  bool removedSinceCompact_ = false;
};

}  // namespace engine
