#include "engine/settings/settings_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Leaves a statement ready for its next use however the step that used it ends.
class StatementUse {
 public:
  explicit StatementUse(const Statement& statement) : statement_(statement.get()) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* operator->() const { return statement_; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

bool IsDamage(int code) {
  return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

bool IsBusy(int code) {
  return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

struct Failure {
  Failure(int code, std::string message) : code(code), message(std::move(message)), unreadable(IsDamage(code)) {}
  int code = SQLITE_OK;
  std::string message;
  // The file is no settings store (damaged, another program's, not a file at all). Anything
  // else (a full disk, an I/O error, permissions, another copy holding the lock) says nothing
  // about the data, so the file stays where it is.
  bool unreadable = false;
};

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

struct SettingsStore::Connection {
  std::unique_ptr<sqlite3, DatabaseCloser> db;
  Statement get, getAll, put, remove, removeAll, begin, commit, rollback;

  std::optional<Failure> Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) return Failure{code, sqlite3_errmsg(db.get())};
    return std::nullopt;
  }

  std::optional<Failure> Execute(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db.get(), sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) return std::nullopt;
    Failure failure{code, message ? message : sqlite3_errstr(code)};
    sqlite3_free(message);
    return failure;
  }

  // The one text a single-row pragma answers with.
  std::optional<Failure> Query(const char* sql, std::string& answer) {
    Statement statement;
    if (auto failure = Prepare(statement, sql)) return failure;
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW) return Failure{code, sqlite3_errmsg(db.get())};
    const auto* text = sqlite3_column_text(statement.get(), 0);
    answer = text ? reinterpret_cast<const char*>(text) : "";
    return std::nullopt;
  }

  bool Step(const Statement& statement) {
    StatementUse use(statement);
    return sqlite3_step(use.get()) == SQLITE_DONE;
  }

  std::string LastError() const { return sqlite3_errmsg(db.get()); }
};

namespace {

using ConnectionPtr = std::unique_ptr<SettingsStore::Connection>;

// Opens a database and checks it through; nothing about it is trusted before that. `created`
// tells whether it held no settings table before.
std::variant<ConnectionPtr, Failure> OpenDatabase(const std::string& name, bool& created) {
  auto connection = std::make_unique<SettingsStore::Connection>();
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection->db.reset(raw);
  if (code != SQLITE_OK) {
    return Failure{code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
  }
  // Another copy of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(raw, 2000);
  // Checked before anything is written, so a file moved aside keeps every byte it had.
  std::string answer;
  if (auto failure = connection->Query("PRAGMA quick_check", answer)) return *failure;
  if (answer != "ok") return Failure{SQLITE_CORRUPT, "integrity check: " + answer};
  if (auto failure =
          connection->Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'", answer)) {
    return *failure;
  }
  created = answer == "0";
  if (auto failure =
          connection->Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                              "WITHOUT ROWID")) {
    return *failure;
  }
  // A table of the same name but another shape fails here, before any value is trusted.
  for (auto [statement, sql] : {
           std::pair{&connection->get, "SELECT value FROM settings WHERE key = ?1"},
           std::pair{&connection->getAll, "SELECT key, value FROM settings"},
           std::pair{&connection->put, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"},
           std::pair{&connection->remove, "DELETE FROM settings WHERE key = ?1"},
           std::pair{&connection->removeAll, "DELETE FROM settings"},
           std::pair{&connection->begin, "BEGIN IMMEDIATE"},
           std::pair{&connection->commit, "COMMIT"},
           std::pair{&connection->rollback, "ROLLBACK"},
       }) {
    if (auto failure = connection->Prepare(*statement, sql)) {
      // The table exists, so a statement it cannot take means a table of another shape.
      if ((failure->code & 0xff) == SQLITE_ERROR) failure->unreadable = true;
      return *failure;
    }
  }
  // WAL with synchronous=NORMAL: a commit is in the operating system's hands before it returns,
  // so it survives a crash of the process; only a power cut can take the last commits (never
  // tear one). A synchronous commit would cost a disk flush on every single setting.
  if (auto failure = connection->Query("PRAGMA journal_mode=WAL", answer)) return *failure;
  if (answer != "wal" && answer != "memory") {
    Log::Warning("Settings: " + name + " cannot use a write-ahead log (journal mode " + answer +
                 "); writes are slower but just as safe");
  }
  if (auto failure = connection->Execute("PRAGMA synchronous=NORMAL")) return *failure;
  // The log is emptied at close, after its last pages are written into the database and flushed,
  // but kept as a file: made again and removed by every run, it cost each start a flush of the
  // folder and two of new files, several milliseconds on a busy disk.
  if (auto failure = connection->Query("PRAGMA journal_size_limit=0", answer)) return *failure;
  int persist = 1;
  sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
  return connection;
}

// Another copy of the game starting at the same moment can hold a lock that the busy timeout
// does not wait for (two first starts both creating the table); the whole open is tried again.
std::variant<ConnectionPtr, Failure> OpenWaitingForOthers(const std::string& name, bool& created) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (true) {
    auto opened = OpenDatabase(name, created);
    const auto* failure = std::get_if<Failure>(&opened);
    if (!failure || !IsBusy(failure->code) || Clock::now() >= deadline) return opened;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Renames the file (and its journal files) to the first free "<name>.unreadable-<n>".
std::optional<fs::path> MoveAside(const fs::path& file) {
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".unreadable-" + std::to_string(n);
    if (!Exists(aside)) break;
  }
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path companion = file, companionAside = aside;
    companion += suffix;
    companionAside += suffix;
    if (Exists(companion)) fs::rename(companion, companionAside, error);
  }
  return aside;
}

SettingsStore*& CurrentSlot() {
  static SettingsStore* current = nullptr;
  return current;
}

}  // namespace

SettingsStore::SettingsStore(const fs::path& dataFolder) {
  std::error_code error;
  fs::create_directories(dataFolder, error);
  if (error) {
    openProblem_ = "cannot create the data folder: " + error.message();
    Log::Error("Settings: cannot create the data folder " + Quoted(dataFolder.string()) + " (" + error.message() +
               "); settings are kept in memory and lost at exit");
  } else {
    file_ = dataFolder / kFileName;
  }
  Open(file_);
}

SettingsStore::SettingsStore() {
  Open({});
}

SettingsStore::~SettingsStore() {
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

void SettingsStore::Open(const fs::path& file) {
  if (!file.empty()) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    const bool existed = fs::exists(status);
    bool created = false;
    auto opened = [&]() -> std::variant<ConnectionPtr, Failure> {
      if (!existed || fs::is_regular_file(status)) return OpenWaitingForOthers(file.string(), created);
      Failure notAFile{SQLITE_CANTOPEN, "it is not a file"};
      notAFile.unreadable = true;
      return notAFile;
    }();
    if (auto* connection = std::get_if<ConnectionPtr>(&opened)) {
      connection_ = std::move(*connection);
      // A file that is there but holds nothing (cut to 0 bytes, say) is a reset worth a line.
      if (existed && created) {
        Log::Warning("Settings: " + Quoted(file.string()) +
                     " was there but held no settings; starting with empty settings");
      }
      return;
    }
    const Failure failure = std::get<Failure>(opened);
    const std::string what = "Settings: cannot use " + Quoted(file.string()) + " (" + failure.message + ")";
    if (failure.unreadable) {
      if (const auto aside = MoveAside(file)) {
        Log::Error(what + "; moved it aside to " + Quoted(aside->string()) + " and started with empty settings");
        opened = OpenWaitingForOthers(file.string(), created);
        if (auto* connection = std::get_if<ConnectionPtr>(&opened)) {
          connection_ = std::move(*connection);
          return;
        }
        openProblem_ = std::get<Failure>(opened).message;
        Log::Error("Settings: cannot create a new " + Quoted(file.string()) + " (" + openProblem_ +
                   "); settings are kept in memory and lost at exit");
      } else {
        openProblem_ = failure.message + "; it cannot be moved aside";
        Log::Error(what +
                   "; it could not be moved aside, so it is left untouched and settings "
                   "are kept in memory and lost at exit");
      }
    } else {
      openProblem_ = failure.message;
      Log::Error(what + "; the file is left untouched and settings are kept in memory and lost at exit");
    }
    file_.clear();
  }
  bool created = false;
  auto opened = OpenDatabase(":memory:", created);
  // An in-memory database only fails without memory, where nothing else would work either.
  connection_ = std::move(std::get<ConnectionPtr>(opened));
}

std::string SettingsStore::Where() const {
  return file_.empty() ? std::string("the in-memory settings") : Quoted(file_.string());
}

namespace {

StoredValue ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
    }
    default:
      return std::monostate{};
  }
}

}  // namespace

std::optional<StoredValue> SettingsStore::Lookup(std::string_view key) const {
  StatementUse use(connection_->get);
  sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int code = sqlite3_step(use.get());
  if (code == SQLITE_ROW) return ColumnValue(use.get(), 0);
  if (code != SQLITE_DONE) {
    Log::Error("Settings: cannot read " + Quoted(key) + " (" + connection_->LastError() + "); using the default");
  }
  return std::nullopt;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const auto value = Lookup(key);
  return StoredInt(key, value ? &*value : nullptr, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto value = Lookup(key);
  return StoredFloat(key, value ? &*value : nullptr, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto value = Lookup(key);
  return StoredString(key, value ? &*value : nullptr, defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
  return Lookup(key).has_value();
}

SettingsSnapshot SettingsStore::ReadAll() const {
  SettingsSnapshot snapshot;
  StatementUse use(connection_->getAll);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(use.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
    if (!key) continue;
    snapshot.Values().insert_or_assign(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0))),
                                       ColumnValue(use.get(), 1));
  }
  if (code != SQLITE_DONE) {
    Log::Error("Settings: cannot read all of " + Where() + " (" + connection_->LastError() +
               "); what was not read reads as the defaults");
  }
  return snapshot;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
  return Write([&](SettingsWriter& writer) { writer.SetInt(key, value); });
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
  return Write([&](SettingsWriter& writer) { writer.SetFloat(key, value); });
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  return Write([&](SettingsWriter& writer) { writer.SetString(key, value); });
}

bool SettingsStore::DeleteKey(std::string_view key) {
  return Write([&](SettingsWriter& writer) { writer.DeleteKey(key); });
}

bool SettingsStore::DeleteAll() {
  return Write([&](SettingsWriter&) {
    if (!transactionFailed_ && !connection_->Step(connection_->removeAll)) {
      Log::Error("Settings: cannot delete all keys of " + Where() + " (" + connection_->LastError() + ")");
      transactionFailed_ = true;
    }
  });
}

bool SettingsStore::Write(const std::function<void(SettingsWriter&)>& body) {
  SettingsWriter writer(*this);
  if (transactionDepth_ > 0) {
    body(writer);
    return !transactionFailed_;
  }
  if (!connection_->Step(connection_->begin)) {
    Log::Error("Settings: cannot start a write to " + Where() + " (" + connection_->LastError() +
               "); nothing was changed");
    return false;
  }
  transactionDepth_ = 1;
  transactionFailed_ = false;
  // Ends the transaction on every way out of this call, an exception from body included.
  struct Ending {
    SettingsStore& store;
    bool committed = false;
    ~Ending() {
      if (!committed) store.connection_->Step(store.connection_->rollback);
      store.transactionDepth_ = 0;
    }
  } ending{*this};
  body(writer);
  if (transactionFailed_) {
    Log::Error("Settings: a write to " + Where() + " failed; none of its keys were changed");
    return false;
  }
  if (!connection_->Step(connection_->commit)) {
    Log::Error("Settings: cannot commit a write to " + Where() + " (" + connection_->LastError() +
               "); none of its keys were changed");
    return false;
  }
  ending.committed = true;
  return true;
}

void SettingsStore::Put(std::string_view key, const Value& value) {
  if (transactionFailed_) return;
  if (const auto* number = std::get_if<float>(&value); number && std::isnan(*number)) {
    // SQLite would store NaN as NULL, which reads back as no value at all.
    Log::Error("Settings: refused to store NaN under " + Quoted(key));
    transactionFailed_ = true;
    return;
  }
  StatementUse use(connection_->put);
  sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const auto* integer = std::get_if<int>(&value)) {
    sqlite3_bind_int(use.get(), 2, *integer);
  } else if (const auto* number = std::get_if<float>(&value)) {
    sqlite3_bind_double(use.get(), 2, static_cast<double>(*number));
  } else {
    const auto text = std::get<std::string_view>(value);
    sqlite3_bind_text(use.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  if (sqlite3_step(use.get()) != SQLITE_DONE) {
    Log::Error("Settings: cannot write " + Quoted(key) + " to " + Where() + " (" + connection_->LastError() + ")");
    transactionFailed_ = true;
  }
}

void SettingsStore::Remove(std::string_view key) {
  if (transactionFailed_) return;
  StatementUse use(connection_->remove);
  sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (sqlite3_step(use.get()) != SQLITE_DONE) {
    Log::Error("Settings: cannot delete " + Quoted(key) + " from " + Where() + " (" + connection_->LastError() + ")");
    transactionFailed_ = true;
  }
}

void SettingsWriter::SetInt(std::string_view key, int value) {
  store_.Put(key, value);
}
void SettingsWriter::SetFloat(std::string_view key, float value) {
  store_.Put(key, value);
}
void SettingsWriter::SetString(std::string_view key, std::string_view value) {
  store_.Put(key, value);
}
void SettingsWriter::DeleteKey(std::string_view key) {
  store_.Remove(key);
}

SettingsStore& SettingsStore::Current() {
  if (auto* current = CurrentSlot()) return *current;
  static SettingsStore fallback;
  static const bool logged = [] {
    Log::Warning(
        "Settings: no settings store was made current; using one in memory, so "
        "nothing will be kept");
    return true;
  }();
  (void)logged;
  return fallback;
}

SettingsStore* SettingsStore::CurrentOrNull() {
  return CurrentSlot();
}

SettingsStore::CurrentScope::CurrentScope(SettingsStore& store) : previous_(CurrentSlot()) {
  CurrentSlot() = &store;
}

SettingsStore::CurrentScope::~CurrentScope() {
  CurrentSlot() = previous_;
}

}  // namespace engine
