#pragma once
// Shared, unchanging assets by their `name` for the whole process (sprites, audio clips): a
// loader adds them, game code and scene builders look them up. Adding a name again replaces
// the entry; whoever holds the old one keeps it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class T>
class AssetLibrary {
 public:
  using Ptr = std::shared_ptr<const T>;

  static Ptr Add(T asset) {
    std::string name = asset.name;
    auto shared = std::make_shared<const T>(std::move(asset));
    Table()[std::move(name)] = shared;
    return shared;
  }
  // nullptr for an unknown name; callers decide the fallback.
  static Ptr Get(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
  }

 private:
  static std::map<std::string, Ptr, std::less<>>& Table() {
    static std::map<std::string, Ptr, std::less<>> table;
    return table;
  }
};

}  // namespace engine
