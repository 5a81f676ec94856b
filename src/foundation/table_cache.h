#pragma once
// The scene tables a world has read, kept for the world's life: the play scene is built again at
// every stage start from tables that do not change while the game runs. A table is read and
// checked again, with its log lines, only when its text is not the text read before.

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
    std::optional<std::string> text = engine::Resources::LoadText(filename);
    if (!text) return ResourceLoader<T>::LoadResource(filename, fallback, ifMissing);
    std::string key = std::string(typeid(T).name()) + '\n' + std::string(filename);
    Entry& entry = entries_[std::move(key)];
    if (!entry.text || *entry.text != *text) {
      std::optional<T> record = ResourceLoader<T>::FromText(filename, *text, fallback);
      entry.record = record ? std::make_shared<const T>(std::move(*record)) : nullptr;
      entry.text = std::move(text);
    }
    if (!entry.record) return std::nullopt;
    return *static_cast<const T*>(entry.record.get());
  }

 private:
  struct Entry {
    std::optional<std::string> text;
    std::shared_ptr<const void> record;  // nullptr for a table that could not be used
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace game
