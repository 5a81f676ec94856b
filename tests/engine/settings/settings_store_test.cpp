/*
 * Tests the settings store against real SQLite files in temporary folders, and without a folder
 * where only the values matter. Durability is tested by forking a child that writes and is killed,
 * then reopening the folder in the parent. Other tests damage the file, make the disk fail or
 * start several processes at once, and check which values remain and what was logged. Stores are
 * often confined to a block, because the next step needs the database closed.
 */
#include "engine/settings/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/copies_at_once.h"
#include "engine/core/log.h"
#include "engine/settings/failing_disk.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs `child` in a forked process that is then killed (never exits cleanly), and waits for it.
// The child may call `signalParent` once to say it reached the point to be killed at; the parent
// kills it as soon as that arrives (or when the child ends without saying so).
void RunInKilledChild(const std::function<void(const std::function<void()>& signalParent)>& child) {
  // Carries one byte from child to parent. The store is to be opened inside `child`, after the
  // fork, because an SQLite connection must not be carried into a forked process.
  int toParent[2];
  ASSERT_EQ(::pipe(toParent), 0);
  // The child works on a copy of the test's memory, so variables it changes are lost to the
  // parent; what it leaves in the folder is how the two share results.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(toParent[0]);
    child([&] {
      const char byte = 1;
      [[maybe_unused]] const auto written = ::write(toParent[1], &byte, 1);
    });
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  ::close(toParent[1]);
  char byte;
  // Returns with the byte when the child signals, or with end of file when the child dies without
  // signalling. The second works only because the parent has closed its own copy of the write end;
  // otherwise it would wait for ever.
  [[maybe_unused]] const auto got = ::read(toParent[0], &byte, 1);
  ::kill(pid, SIGKILL);
  int status = 0;
  // A child that died earlier stays a zombie until this call, so the kill above cannot hit another
  // process that reused its id.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(toParent[0]);
  // Catches a child that crashed or exited in some other way, whose leftovers would prove nothing.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Blocks the calling process until it is killed.
[[noreturn]] void WaitToBeKilled() {
  // The process holds the write end open itself and never writes to it, so the read meets neither
  // data nor end of file. If no pipe can be made, pause() does the waiting.
  int never[2];
  if (::pipe(never) == 0) {
    char byte;
    while (true) [[maybe_unused]] auto got = ::read(never[0], &byte, 1);
  }
  ::pause();
  ::_exit(1);
}

TEST(SettingsStore, CommittedValuesSurviveTheWriterBeingKilled) {
  testing::TempFolder data;
  RunInKilledChild([&](const auto&) {
    SettingsStore store(data.Path());
    store.SetInt("Gold", -1234);
    store.SetFloat("Volume", 0.8f);
    store.SetString("StartDay", "2024-01-05 00:00:00 스테이지");
    store.SetInt("Removed", 1);
    store.DeleteKey("Removed");
  });
  SettingsStore store(data.Path());
  EXPECT_EQ(store.GetInt("Gold"), -1234);
  // Compared exactly: the same float has to come back, not merely a close one.
  EXPECT_EQ(store.GetFloat("Volume"), 0.8f);
  EXPECT_EQ(store.GetString("StartDay"), "2024-01-05 00:00:00 스테이지");
  EXPECT_FALSE(store.HasKey("Removed"));
}

TEST(SettingsStore, ValuesSurviveClosingAndReopening) {
  testing::TempFolder data;
  {
    SettingsStore store(data.Path());
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.File(), data.Path() / "settings.db");
    store.SetInt("PresentLevel", 42);
  }
  SettingsStore store(data.Path());
  EXPECT_EQ(store.GetInt("PresentLevel"), 42);
}

TEST(SettingsStore, OnceClosedTheDatabaseFileAloneHoldsEveryValue) {
  testing::TempFolder data, copy;
  // The second pass updates a file that already exists. Had its value stayed behind in the log,
  // the copy would read 1 instead of 2.
  for (int run = 1; run <= 2; ++run) {
    SettingsStore store(data.Path());
    store.SetInt("Run", run);
  }
  // A backup of the one file, without the log beside it.
  fs::copy_file(data.Path() / "settings.db", copy.Path() / "settings.db");
  SettingsStore store(copy.Path());
  EXPECT_EQ(store.GetInt("Run"), 2);
}

// Builds "<prefix><n>" (appending keeps GCC 12's -Wrestrict false alarm on "literal" + string away).
std::string Key(std::string_view prefix, int n) {
  std::string key(prefix);
  key += std::to_string(n);
  return key;
}

// A multi-key write of generation g sets every key "k<i>" to g, with padding large enough that
// the transaction spills out of SQLite's page cache into the file before it commits.
constexpr int kKeys = 20000;
void WriteGeneration(SettingsWriter& writer, int generation, int keys, const std::function<void()>& halfway = {}) {
  // The letter changes with the generation (1 gives 'b', 2 gives 'c'), so the next one really
  // rewrites the text. With 20000 keys the padding alone is 4,000,000 bytes.
  const std::string padding(200, static_cast<char>('a' + generation % 26));
  for (int i = 0; i < keys; ++i) {
    // Called before the middle key is written: with 20000 keys, k0 to k9999 are set and k10000 is
    // not. An empty function counts as false and is skipped.
    if (i == keys / 2 && halfway) halfway();
    writer.SetInt(Key("k", i), generation);
    writer.SetString(Key("pad", i), padding);
  }
}

// Every key of the last committed generation, or none at all; returns that generation.
int ConsistentGeneration(const SettingsStore& store) {
  // The default of -1 stands for "no such key", so an empty store is consistent and returns -1. A
  // half-applied second generation would show k0 as 2 and k10000 as 1; that is reported and
  // returns -2, which no caller accepts.
  const int generation = store.GetInt("k0", -1);
  for (int i = 0; i < kKeys; ++i) {
    const int value = store.GetInt(Key("k", i), -1);
    if (value != generation) {
      ADD_FAILURE() << "k" << i << " is " << value << " but k0 is " << generation;
      return -2;
    }
  }
  return generation;
}

TEST(SettingsStore, MultiKeyWriteKilledMidwayKeepsTheLastWholeOne) {
  testing::TempFolder data;
  RunInKilledChild([&](const auto& signalParent) {
    SettingsStore store(data.Path());
    // This call returns before the second begins, so generation 1 is the last whole write when the
    // child dies.
    store.Write([](SettingsWriter& writer) { WriteGeneration(writer, 1, kKeys); });
    store.Write([&](SettingsWriter& writer) {
      WriteGeneration(writer, 2, kKeys, [&] {
        // Signals from inside the open transaction and then blocks, so the child cannot go on and
        // commit before the kill arrives.
        signalParent();
        WaitToBeKilled();
      });
    });
  });
  SettingsStore store(data.Path());
  EXPECT_EQ(ConsistentGeneration(store), 1);
}

TEST(SettingsStore, MultiKeyWritesKilledAtAnyMomentLeaveAllOrNone) {
  testing::TempFolder data;
  RunInKilledChild([&](const auto& signalParent) {
    SettingsStore store(data.Path());
    for (int generation = 1;; ++generation) {
      store.Write([&](SettingsWriter& writer) { WriteGeneration(writer, generation, kKeys); });
      // The signal waits for the first commit, so at least one whole generation exists. The loop
      // keeps writing, and the kill lands wherever the later writes happen to be.
      if (generation == 1) signalParent();
    }
  });
  SettingsStore store(data.Path());
  // The exact number depends on timing, as further generations may have been committed; what must
  // hold is that all keys agree.
  EXPECT_GE(ConsistentGeneration(store), 1);
}

TEST(SettingsStore, MissingKeysAndOtherTypesReadAsTheDefault) {
  SettingsStore store;
  store.SetInt("int", 5);
  store.SetFloat("float", 1.5f);
  store.SetString("text", "seven");
  store.SetString("empty", "");

  struct Case {
    std::string key;
    int asInt;
    float asFloat;
    std::string asText;
  };
  // A value reads back only as the type it was stored with: 5 asked for as a float gives the
  // default -1, not 5.0. The defaults differ from the stored values, so the two cannot be
  // confused, and the "empty" row shows that a stored empty text is not treated as missing.
  const Case cases[] = {
      {"int", 5, -1.f, "default"}, {"float", -7, 1.5f, "default"},   {"text", -7, -1.f, "seven"},
      {"empty", -7, -1.f, ""},     {"missing", -7, -1.f, "default"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store.GetInt(c.key, -7), c.asInt) << c.key;
    EXPECT_EQ(store.GetFloat(c.key, -1.f), c.asFloat) << c.key;
    EXPECT_EQ(store.GetString(c.key, "default"), c.asText) << c.key;
  }
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.f);
  EXPECT_EQ(store.GetString("missing"), "");

  LogCapture log;
  store.GetInt("text", 0);
  EXPECT_TRUE(log.Contains("Settings: \"text\" holds a text, not an integer; using the default"));
}

TEST(SettingsStore, ReplacingAValueReplacesItsType) {
  SettingsStore store;
  store.SetInt("Language", 9);
  store.SetString("Language", "Korean");
  // The old 9 must be gone, not kept beside the text under the same key.
  EXPECT_EQ(store.GetInt("Language", -1), -1);
  EXPECT_EQ(store.GetString("Language"), "Korean");
}

TEST(SettingsStore, IntegerOutsideTheIntRangeReadsAsTheDefault) {
  testing::TempFolder data;
  { SettingsStore store(data.Path()); }
  // The store opened and closed above has created the file and its table. The row is then inserted
  // through SQLite directly, because SetInt cannot be given a number this large.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data.Path() / "settings.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings VALUES ('Gold', 4294967296)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  SettingsStore store(data.Path());
  LogCapture log;
  // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, so getting 3 shows that
  // the range is checked.
  EXPECT_EQ(store.GetInt("Gold", 3), 3);
  EXPECT_TRUE(log.Contains("\"Gold\" holds 4294967296, outside the integer range"));
}

TEST(SettingsStore, HasKeyDeleteKeyAndDeleteAll) {
  SettingsStore store;
  store.SetInt("a", 1);
  store.SetString("b", "x");
  store.SetFloat("c", 2.f);
  EXPECT_TRUE(store.HasKey("a"));
  // Keys are case-sensitive.
  EXPECT_FALSE(store.HasKey("A"));
  EXPECT_TRUE(store.DeleteKey("a"));
  // Deleting a key that does not exist counts as success: afterwards it is absent, as asked.
  EXPECT_TRUE(store.DeleteKey("never there"));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
  EXPECT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
}

TEST(SettingsStore, KeysAreDataNotSql) {
  SettingsStore store;
  // Pasted into a statement as text, this key would close the literal and empty the table. It is
  // used for writing, reading and deleting, and "kept" must survive all three.
  const std::string key = "x'); DELETE FROM settings; --";
  store.SetInt("kept", 1);
  store.SetInt(key, 2);
  EXPECT_EQ(store.GetInt(key), 2);
  store.DeleteKey(key);
  EXPECT_EQ(store.GetInt("kept"), 1);
}

TEST(SettingsStore, FailedOrThrowingMultiKeyWriteChangesNothing) {
  SettingsStore store;
  store.SetInt("Gold", 100);
  {
    LogCapture log;
    EXPECT_FALSE(store.Write([](SettingsWriter& writer) {
      writer.SetInt("Gold", 200);
      // The bad value stands between two good ones: Gold, set before it, must be undone, and
      // ItemBomb, set after it, must not be stored either.
      writer.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
      writer.SetInt("ItemBomb", 5);
    }));
    EXPECT_TRUE(log.Contains("refused to store NaN under \"Volume\""));
    EXPECT_TRUE(log.Contains("none of its keys were changed"));
  }
  // The exception has to reach the caller, and the 300 written before it must be rolled back on
  // the way.
  EXPECT_THROW(store.Write([](SettingsWriter& writer) {
    writer.SetInt("Gold", 300);
    throw std::runtime_error("interrupted");
  }),
               std::runtime_error);
  EXPECT_EQ(store.GetInt("Gold"), 100);
  EXPECT_FALSE(store.HasKey("Volume"));
  EXPECT_FALSE(store.HasKey("ItemBomb"));
  // The store still takes writes afterwards.
  EXPECT_TRUE(store.SetInt("Gold", 400));
  // A transaction left open by either failure would get in the way of this later write.
  EXPECT_EQ(store.GetInt("Gold"), 400);
}

TEST(SettingsStore, WritesInsideAWriteJoinItsTransaction) {
  SettingsStore store;
  EXPECT_FALSE(store.Write([&](SettingsWriter& writer) {
    store.SetInt("Gold", 1);  // as a setter of the game's progress would, mid-way
    // SQLite cannot begin a transaction inside another, so the inner write has to join the outer
    // one. Its true means only that its own part went well; the outer write still decides whether
    // anything is kept.
    EXPECT_TRUE(store.Write([](SettingsWriter& inner) { inner.SetInt("Gold_used_key", 2); }));
    EXPECT_EQ(store.GetInt("Gold"), 1);  // visible inside the transaction
    // Fails the outer write after both inner ones succeeded, so their values must vanish with it.
    writer.SetFloat("Broken", std::nanf(""));
  }));
  EXPECT_FALSE(store.HasKey("Gold"));
  EXPECT_FALSE(store.HasKey("Gold_used_key"));
}

// Each case spoils settings.db in its own way, then expects the same outcome: the old file kept
// under a new name, a working empty store in its place, and one log line about it.
TEST(SettingsStore, UnusableFileIsMovedAsideAndAnEmptyStoreStarts) {
  struct Case {
    std::string name;
    std::function<void(const fs::path& file)> spoil;
  };
  const Case cases[] = {
      {"not a database",
       [](const fs::path& file) {
         std::ofstream(file, std::ios::binary) << "this is not an SQLite file at all, just text";
       }},
      {"damaged pages",
       [](const fs::path& file) {
         {
           // Closed at the end of this block, so the damage below is done to a file that no
           // connection has open.
           SettingsStore store(file.parent_path());
           store.Write([](SettingsWriter& writer) {
             for (int i = 0; i < 2000; ++i) writer.SetString(Key("key", i), "value");
           });
         }
         // Opening for both reading and writing keeps the contents; plain output mode would cut
         // the file to nothing first.
         std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
         // Leaves the first 12288 bytes alone and overwrites the next 16384. The header still says
         // SQLite, so the damage has to be found further in.
         out.seekp(4096 * 3);
         out << std::string(4096 * 4, '\xee');
       }},
      {"a folder in its place", [](const fs::path& file) { fs::create_directories(file / "inner"); }},
      {"another program's table",
       [](const fs::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // A valid database with a table of the expected name but other columns, so looking for
         // the name alone would not be enough.
         sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder data;
    const fs::path file = data.Path() / "settings.db";
    c.spoil(file);
    // Taken before the store opens, to compare with the moved file later. A folder has no bytes to
    // read, so a marker word takes their place.
    const auto before = fs::is_directory(file) ? std::string("folder") : data.Read("settings.db");
    LogCapture log;
    {
      SettingsStore store(data.Path());
      EXPECT_TRUE(store.IsPersistent());
      // The "damaged pages" case did store key1, so finding it would mean that the old data was
      // still in use.
      EXPECT_FALSE(store.HasKey("key1"));
      EXPECT_TRUE(store.SetInt("Gold", 7));
    }
    ASSERT_EQ(log.Lines().size(), 1u) << (log.Lines().empty() ? "" : log.Lines()[0]);
    const std::string quotedFile = std::string(1, '"').append(file.string()).append(1, '"');
    EXPECT_TRUE(log.Contains(std::string("Settings: cannot use ").append(quotedFile)));
    EXPECT_TRUE(log.Contains(std::string("moved it aside to \"").append(file.string()).append(".unreadable-1\"")));
    const fs::path aside = data.Path() / "settings.db.unreadable-1";
    if (before == "folder") {
      EXPECT_TRUE(fs::is_directory(aside / "inner"));
    } else {
      // Compared with == inside EXPECT_TRUE so that a failure does not print the whole binary
      // file.
      EXPECT_TRUE(data.Read("settings.db.unreadable-1") == before) << "the moved file was changed";
    }
    // Opens the folder once more to show that the replacement was saved to disk.
    EXPECT_EQ(SettingsStore(data.Path()).GetInt("Gold"), 7);
  }
}

TEST(SettingsStore, AFailingDiskLeavesTheStoreWhereItIsAndSaysSo) {
  // A full disk or a failing one says nothing about the data: moving the file aside would make
  // the progress read as nothing once the disk is well again.
  for (const auto fault : {testing::DiskFault::Reads, testing::DiskFault::Writes, testing::DiskFault::SharedMemory}) {
    SCOPED_TRACE(static_cast<int>(fault));
    testing::TempFolder data;
    // The temporary store closes at the end of the statement, so the file is complete before it is
    // read and the fault begins.
    SettingsStore(data.Path()).SetInt("PresentLevel", 25);
    const std::string before = data.Read("settings.db");
    {
      // Declared before the store and so destroyed after it: the store must close its files while
      // this VFS is still registered.
      testing::FailingDisk disk(fault);
      LogCapture log;
      SettingsStore store(data.Path());
      if (fault == testing::DiskFault::Writes) {
        // Reading needs no write: the store opens, and a write fails on its own.
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("PresentLevel"), 25);
        EXPECT_FALSE(store.SetInt("PresentLevel", 26));
      } else {
        // With the other two faults the store cannot open the file at all. It runs from memory
        // instead and gives the reason through OpenProblem().
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.OpenProblem().empty());
        EXPECT_TRUE(log.Contains("the file is left untouched and settings are kept in memory and lost at exit"))
            << (log.Lines().empty() ? "" : log.Lines().front());
      }
      EXPECT_FALSE(log.Contains("moved it aside"));
    }
    EXPECT_FALSE(fs::exists(data.Path() / "settings.db.unreadable-1"));
    EXPECT_EQ(data.Read("settings.db"), before);
    // The disk works again here, and the old level is still in the file under its usual name.
    EXPECT_EQ(SettingsStore(data.Path()).GetInt("PresentLevel"), 25);
  }
}

TEST(SettingsStore, AnEmptyFileInThePlaceOfTheStoreIsSaidOnce) {
  testing::TempFolder data;
  data.Write("settings.db", "");
  {
    LogCapture log;
    SettingsStore store(data.Path());
    EXPECT_TRUE(store.IsPersistent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("settings.db\" was there but held no settings; starting with empty settings"));
    // Gives the file some content, so the next opening has nothing to report.
    store.SetInt("Gold", 1);
  }
  LogCapture log;
  SettingsStore store(data.Path());
  EXPECT_TRUE(log.Lines().empty());
  // From here on a folder with no file at all is tested, which must stay silent, unlike an empty
  // file.
  LogCapture fresh;
  testing::TempFolder install;
  SettingsStore first(install.Path());
  EXPECT_TRUE(fresh.Lines().empty()) << "a first start has nothing to lose";
}

TEST(SettingsStore, CopiesStartedAtOnceOnAFreshFolderAllKeepTheirSettings) {
  constexpr int kRounds = 40;
  constexpr int kCopies = 8;
  // A race at start-up need not show in one attempt, so it is repeated. Each round takes a new
  // folder, because the database is created only once per folder.
  for (int round = 0; round < kRounds; ++round) {
    testing::TempFolder data;
    const std::vector<int> statuses = testing::RunCopiesAtOnce(kCopies, [&](int copy) {
      SettingsStore store(data.Path());
      // Becomes the copy's exit status: 0 if it opened the file and stored its own key, otherwise
      // 1.
      return store.IsPersistent() && store.SetInt(Key("copy", copy), copy) ? 0 : 1;
    });
    ASSERT_EQ(statuses, std::vector<int>(kCopies, 0)) << "round " << round;
    SettingsStore store(data.Path());
    // Success in each copy is not enough: one that replaced or moved away another's file would
    // leave keys missing here.
    for (int k = 0; k < kCopies; ++k) EXPECT_EQ(store.GetInt(Key("copy", k), -1), k);
  }
}

TEST(SettingsStore, UnusableDataFolderFallsBackToMemory) {
  testing::TempFolder data;
  // A folder cannot be created below a plain file, which makes the path unusable whatever the
  // user's rights.
  data.Write("file", "a file where the folder should be");
  LogCapture log;
  SettingsStore store(data.Path() / "file" / "data");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains("cannot create the data folder"));
  // In memory the store still accepts writes and reports success, so callers need no special case.
  EXPECT_TRUE(store.SetInt("Gold", 3));
  EXPECT_EQ(store.GetInt("Gold"), 3);
}

TEST(SettingsStore, CurrentScopeMakesAStoreCurrentAndRestoresThePrevious) {
  // The test needs to start with no current store, so that the last state can be compared with the
  // first.
  ASSERT_EQ(SettingsStore::CurrentOrNull(), nullptr);
  SettingsStore outer, inner;
  {
    SettingsStore::CurrentScope outerScope(outer);
    {
      SettingsStore::CurrentScope innerScope(inner);
      // Both stores use the same key with different values, so a write that went to the wrong one
      // would show at the end.
      SettingsStore::Current().SetInt("Gold", 2);
    }
    // The inner scope has ended and must bring back the outer store, not leave none.
    EXPECT_EQ(&SettingsStore::Current(), &outer);
    SettingsStore::Current().SetInt("Gold", 1);
  }
  EXPECT_EQ(SettingsStore::CurrentOrNull(), nullptr);
  EXPECT_EQ(outer.GetInt("Gold"), 1);
  EXPECT_EQ(inner.GetInt("Gold"), 2);
}

}  // namespace
}  // namespace engine
