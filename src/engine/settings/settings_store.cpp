#include "engine/settings/settings_store.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <optional>
#include <system_error>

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

struct Failure {
  int code = SQLITE_OK;
  std::string message;
};

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

// Errors after which the file itself is in doubt; others (busy, full disk, no memory) say
// nothing about the data, so the file is left where it is.
bool IsFileUnusable(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_ERROR:
    case SQLITE_FORMAT:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

struct SettingsStore::Connection {
  std::unique_ptr<sqlite3, DatabaseCloser> db;
  Statement get, put, remove, removeAll, begin, commit, rollback;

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

// Opens a database and checks it through; nothing about it is trusted before that.
std::variant<ConnectionPtr, Failure> OpenDatabase(const std::string& name) {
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
          connection->Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                              "WITHOUT ROWID")) {
    return *failure;
  }
  // A table of the same name but another shape fails here, before any value is trusted.
  for (auto [statement, sql] : {
           std::pair{&connection->get, "SELECT value FROM settings WHERE key = ?1"},
           std::pair{&connection->put, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"},
           std::pair{&connection->remove, "DELETE FROM settings WHERE key = ?1"},
           std::pair{&connection->removeAll, "DELETE FROM settings"},
           std::pair{&connection->begin, "BEGIN IMMEDIATE"},
           std::pair{&connection->commit, "COMMIT"},
           std::pair{&connection->rollback, "ROLLBACK"},
       }) {
    if (auto failure = connection->Prepare(*statement, sql)) return *failure;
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
  return connection;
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
    auto opened = OpenDatabase(file.string());
    if (auto* connection = std::get_if<ConnectionPtr>(&opened)) {
      connection_ = std::move(*connection);
      return;
    }
    const Failure failure = std::get<Failure>(opened);
    const std::string what = "Settings: cannot use " + Quoted(file.string()) + " (" + failure.message + ")";
    if (IsFileUnusable(failure.code) && Exists(file)) {
      if (const auto aside = MoveAside(file)) {
        Log::Error(what + "; moved it aside to " + Quoted(aside->string()) + " and started with empty settings");
        opened = OpenDatabase(file.string());
        if (auto* connection = std::get_if<ConnectionPtr>(&opened)) {
          connection_ = std::move(*connection);
          return;
        }
        Log::Error("Settings: cannot create a new " + Quoted(file.string()) + " (" + std::get<Failure>(opened).message +
                   "); settings are kept in memory and lost at exit");
      } else {
        Log::Error(what +
                   "; it could not be moved aside, so it is left untouched and settings "
                   "are kept in memory and lost at exit");
      }
    } else {
      Log::Error(what + "; the file is left untouched and settings are kept in memory and lost at exit");
    }
    file_.clear();
  }
  auto opened = OpenDatabase(":memory:");
  // An in-memory database only fails without memory, where nothing else would work either.
  connection_ = std::move(std::get<ConnectionPtr>(opened));
}

std::string SettingsStore::Where() const {
  return file_.empty() ? std::string("the in-memory settings") : Quoted(file_.string());
}

namespace {

// Steps the lookup of one key; `read` sees the value's column when there is one.
template <class Read>
auto Lookup(SettingsStore::Connection& connection, std::string_view key, Read read) -> decltype(read(nullptr)) {
  StatementUse use(connection.get);
  sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int code = sqlite3_step(use.get());
  if (code == SQLITE_ROW) return read(use.get());
  if (code != SQLITE_DONE) {
    Log::Error("Settings: cannot read " + Quoted(key) + " (" + connection.LastError() + "); using the default");
  }
  return read(nullptr);
}

void LogMismatch(std::string_view key, std::string_view expected, int type) {
  const char* held = type == SQLITE_INTEGER ? "an integer"
                     : type == SQLITE_FLOAT ? "a float"
                     : type == SQLITE_TEXT  ? "a text"
                                            : "another kind of value";
  Log::Warning("Settings: " + Quoted(key) + " holds " + held + ", not " + std::string(expected) +
               "; using the default");
}

}  // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return Lookup(*connection_, key, [&](sqlite3_stmt* row) {
    if (!row) return defaultValue;
    const int type = sqlite3_column_type(row, 0);
    if (type != SQLITE_INTEGER) {
      LogMismatch(key, "an integer", type);
      return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(row, 0);
    if (value < INT_MIN || value > INT_MAX) {
      Log::Warning("Settings: " + Quoted(key) + " holds " + std::to_string(value) +
                   ", outside the integer range; using the default");
      return defaultValue;
    }
    return static_cast<int>(value);
  });
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return Lookup(*connection_, key, [&](sqlite3_stmt* row) {
    if (!row) return defaultValue;
    const int type = sqlite3_column_type(row, 0);
    if (type != SQLITE_FLOAT) {
      LogMismatch(key, "a float", type);
      return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(row, 0));
  });
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Lookup(*connection_, key, [&](sqlite3_stmt* row) {
    if (!row) return std::string(defaultValue);
    const int type = sqlite3_column_type(row, 0);
    if (type != SQLITE_TEXT) {
      LogMismatch(key, "a text", type);
      return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  });
}

bool SettingsStore::HasKey(std::string_view key) const {
  return Lookup(*connection_, key, [](sqlite3_stmt* row) { return row != nullptr; });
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
