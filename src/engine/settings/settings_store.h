#pragma once
// The game's stored settings: integers, floats and texts by key in an SQLite file in the data
// folder. Every write is committed before it returns, and a write of several keys is one
// transaction, so a crash never loses a finished write nor leaves half of a multi-key one.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/settings/settings_snapshot.h"

namespace engine {

class SettingsStore;

// The writes of one transaction, handed to the body of SettingsStore::Write.
class SettingsWriter {
 public:
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

 private:
  friend class SettingsStore;
  explicit SettingsWriter(SettingsStore& store) : store_(store) {}
  SettingsStore& store_;
};

class SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.db";

  // Opens (or creates) <dataFolder>/settings.db, waiting for another copy of the game that holds
  // it for a moment. A file that is no settings store (damaged, another program's, not a file) is
  // moved aside with a log line and an empty store starts in its place. A file that cannot be
  // opened for a reason that says nothing about its data (a full disk, an I/O error, missing
  // rights) is left untouched: the store then lives in memory for this run, which is logged and
  // told by OpenProblem.
  explicit SettingsStore(const std::filesystem::path& dataFolder);
  // A store in memory only: nothing outlives the process.
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A missing key, or a key holding another type, reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  // Every key and value in one read.
  SettingsSnapshot ReadAll() const;

  // Each is committed before it returns (inside Write: joins that transaction). False on failure.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Runs body as one transaction: all of its writes are kept, or (on a failed write or an
  // exception) none. A Write or Set... inside body joins the open transaction. True when
  // committed (nested: when nothing has failed so far).
  bool Write(const std::function<void(SettingsWriter&)>& body);

  bool IsPersistent() const { return !file_.empty(); }
  const std::filesystem::path& File() const { return file_; }  // empty in memory
  // Why the data folder's file is not in use (empty when it is, or for a store in memory only).
  const std::string& OpenProblem() const { return openProblem_; }

  // The store game code reads and writes. Without a CurrentScope this is an in-memory store
  // (logged once), so nothing crashes, but nothing is kept either.
  static SettingsStore& Current();
  static SettingsStore* CurrentOrNull();

  struct Connection;  // the SQLite handle and prepared statements, private to the .cpp

  // Makes a store current for its lifetime; the previous one comes back afterwards.
  class CurrentScope {
   public:
    explicit CurrentScope(SettingsStore& store);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    SettingsStore* previous_;
  };

 private:
  friend class SettingsWriter;
  using Value = std::variant<int, float, std::string_view>;

  void Open(const std::filesystem::path& file);
  std::optional<StoredValue> Lookup(std::string_view key) const;
  // One step of the open transaction; a failure makes the whole transaction roll back.
  void Put(std::string_view key, const Value& value);
  void Remove(std::string_view key);
  std::string Where() const;

  std::filesystem::path file_;
  std::string openProblem_;
  std::unique_ptr<Connection> connection_;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;
};

}  // namespace engine
