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
  // An unknown name asks the fallback, if one is set, and keeps what it gives; without one
  // (or when it gives nullptr) the answer is nullptr and callers decide.
  static Ptr Get(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    if (!Fallback()) return nullptr;
    Ptr made = Fallback()(name);
    if (made) table.emplace(std::string(name), made);
    return made;
  }
  // The asset of that name if it is held, without asking the fallback.
  static Ptr Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
  }
  static bool HasFallback() { return static_cast<bool>(Fallback()); }
  // What unknown names get from now on; an empty function turns the fallback off.
  static void SetFallback(std::function<Ptr(std::string_view)> fallback) { Fallback() = std::move(fallback); }

 private:
  static std::function<Ptr(std::string_view)>& Fallback() {
    static std::function<Ptr(std::string_view)> fallback;
    return fallback;
  }
  static std::map<std::string, Ptr, std::less<>>& Table() {
    static std::map<std::string, Ptr, std::less<>> table;
    return table;
  }
};

}  // namespace engine
