#pragma once
// The scene tables a world has read, kept for the world's life: the play scene is built again at
// every stage start from tables that do not change while the game runs. A table is read and
// checked again, with its log lines, only when its text is not the text read before; its file is
// not read again at all while the file system says it is the file, unchanged, read last time.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/world.h"
#include "foundation/resource_loader.h"

namespace game {

class TableCache : public engine::WorldSystem {
 public:
  static TableCache& Of(engine::World& world) { return world.GetSystem<TableCache>(); }

  // What ResourceLoader<T>::LoadResource gives for the same arguments.
  template <class T>
  std::optional<T> Load(std::string_view filename, std::string_view fallback, IfMissing ifMissing) {
    const std::shared_ptr<const T> record = Share<T>(filename, fallback, ifMissing);
    if (!record) return std::nullopt;
    return *record;
  }
  // The same, as the kept record itself (nullptr where Load gives nothing), for a reader that only
  // reads it: no copy of the table is made.
  template <class T>
  std::shared_ptr<const T> Share(std::string_view filename, std::string_view fallback, IfMissing ifMissing) {
    std::string key = std::string(typeid(T).name()) + '\n' + std::string(filename);
    const auto kept = entries_.find(key);
    // A file that has not changed since it was read has the text read then.
    if (kept != entries_.end() && kept->second.text && engine::Resources::Unchanged(kept->second.stamp)) {
      return std::static_pointer_cast<const T>(kept->second.record);
    }
    engine::TextStamp stamp;
    std::optional<std::string> text = engine::Resources::LoadText(filename, stamp);
    if (!text) {
      ResourceLoader<T>::LoadResource(filename, fallback, ifMissing);
      return nullptr;
    }
    Entry& entry = entries_[std::move(key)];
    if (!entry.text || *entry.text != *text) {
      std::optional<T> record = ResourceLoader<T>::FromText(filename, *text, fallback);
      entry.record = record ? std::make_shared<const T>(std::move(*record)) : nullptr;
      entry.text = std::move(text);
    }
    entry.stamp = std::move(stamp);
    return std::static_pointer_cast<const T>(entry.record);
  }

 private:
  struct Entry {
    std::optional<std::string> text;
    engine::TextStamp stamp;             // of the file the text was last read from
    std::shared_ptr<const void> record;  // nullptr for a table that could not be used
  };

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace game
