#pragma once
// Every stored setting as one read found them: what a start-up that needs thousands of keys
// reads instead of looking each one up. Reads follow the store's own rules (a missing key or
// a value of another type reads as the default).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// A stored value as SQLite keeps it; monostate for what the store never writes (blobs, null).
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// The typed read of one stored value (nullptr: the key is absent); a mismatch is logged.
int StoredInt(std::string_view key, const StoredValue* value, int defaultValue);
float StoredFloat(std::string_view key, const StoredValue* value, float defaultValue);
std::string StoredString(std::string_view key, const StoredValue* value, std::string_view defaultValue);

class SettingsSnapshot {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  std::size_t Size() const { return values_.size(); }

  // Every key and value (the store fills it).
  std::unordered_map<std::string, StoredValue>& Values() { return values_; }
  const std::unordered_map<std::string, StoredValue>& Values() const { return values_; }

 private:
  const StoredValue* Find(std::string_view key) const;

  std::unordered_map<std::string, StoredValue> values_;
};

}  // namespace engine
