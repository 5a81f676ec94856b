/*
 * Stores int, float and string settings with an MD5 check beside them, and gives a stored value
 * back only while its check holds, else the caller's default. A setter goes through Save, which
 * writes the value and, by SaveEncryption, the check and the index of the salt used as two sibling
 * entries. A getter goes through Verified, which recomputes the check from the value it read. Both
 * rely on LoadCheckKey, which fills the shared private key and salts on first use and again when
 * the data folder changes.
 */
#include "foundation/encrypted_player_prefs.h"

#include <charconv>
#include <cmath>
#include <random>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/md5.h"
#include "engine/settings/settings_store.h"
#include "foundation/check_key_file.h"

namespace game {
namespace {

constexpr std::size_t kPrivateKeyLength = 20;
constexpr std::size_t kSaltLength = 8;
// 20 + 5 * 8 = 60 characters: the private key followed by five salts. The 5 has to agree with the
// size of `keys` and with the range DrawSaltIndex draws from.
constexpr std::size_t kKeyLength = kPrivateKeyLength + 5 * kSaltLength;
// Part of the stored format: with either suffix changed, entries written before are no longer
// found.
constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";

std::string CheckKey(std::string_view key) {
  return std::string(key) + std::string(kCheckSuffix);
}
std::string UsedKey(std::string_view key) {
  return std::string(key) + std::string(kUsedKeySuffix);
}

// Salt index: a uniform draw that never reaches the count. It has its own generator so that
// saving progress never moves the game's seeded random sequence.
int DrawSaltIndex() {
  static std::minstd_rand generator(std::random_device{}());
  // Both bounds are inclusive, so the draw is 0 to 4.
  return static_cast<int>(std::uniform_int_distribution<int>(0, 4)(generator));
}

// A float as the shortest text that reads back as the same float: whole numbers without a point
// ("1500"), others as "0.25" or "1e+33".
std::string FloatText(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the string is built from the range up to `end`.
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

// For the int 5 this is "int", the private key, the salt and "5", joined by underscores. Saving
// and verifying both build the text here; another order or separator would make every check stored
// before fail.
std::string CheckText(std::string_view type, int saltIndex, std::string_view value) {
  std::string text(type);
  text += '_';
  text += EncryptedPlayerPrefs::privateKey;
  text += '_';
  text += EncryptedPlayerPrefs::keys[static_cast<std::size_t>(saltIndex)];
  text += '_';
  text += value;
  return text;
}

// How many values the store holds with a check: what a new key makes unreadable.
std::size_t StoredChecks() {
  std::size_t count = 0;
  const engine::SettingsSnapshot stored = engine::SettingsStore::Current().ReadAll();
  for (const auto& [key, value] : stored.Values()) {
    // Strictly longer, so an entry named by the bare suffix, with no setting before it, is not
    // counted.
    if (key.size() > kCheckSuffix.size() && key.ends_with(kCheckSuffix)) ++count;
  }
  return count;
}

// What one key's stored entries say: whether any of them is there, and whether the check holds.
struct Verdict {
  bool stored = false;
  bool holds = false;
};

// `stored` is the store or a snapshot of it.
template <class Stored>
Verdict Verify(const Stored& stored, std::string_view key, std::string_view type, std::string_view value) {
  Verdict verdict;
  const bool hasValue = stored.HasKey(key), hasCheck = stored.HasKey(CheckKey(key));
  verdict.stored = hasValue || hasCheck || stored.HasKey(UsedKey(key));
  // A value without a check entry counts as stored but not as holding, so it reads as the default
  // and is reported.
  if (!verdict.stored || !hasCheck) return verdict;
  const int salt = stored.GetInt(UsedKey(key), 0);
  // The index comes from the store and may be any number; it must be in range before CheckText
  // uses it on `keys`.
  if (salt < 0 || salt >= static_cast<int>(EncryptedPlayerPrefs::keys.size())) return verdict;
  const std::string expected = EncryptedPlayerPrefs::Md5(CheckText(type, salt, value));
  // An empty hash never holds; otherwise it would match an empty check entry.
  verdict.holds = !expected.empty() && stored.GetString(CheckKey(key)) == expected;
  return verdict;
}

std::string FailedCheckLine(std::string_view key, bool hasValue, std::string_view value, std::string_view defaultText) {
  std::string line = "EncryptedPlayerPrefs: ";
  line += hasValue ? "the stored " + engine::Quoted(key) + " (" + engine::Excerpt(value) + ") fails its check"
                   : engine::Quoted(key) + " has a check but no value";
  return line + "; it reads as the default " + std::string(defaultText);
}

void LogWarning(const std::string& line) {
  engine::Log::Warning(line);
}

}  // namespace

// `text` is the form of the value that the check covers, which for a float differs from the value
// itself. While the key is new, failures are not logged one by one: checks made under the old key
// cannot hold, and LoadCheckKey has already reported their number.
template <class Stored, class Value>
Value EncryptedPlayerPrefs::Verified(const Stored& stored, std::string_view key, std::string_view type,
                                     Value storedValue, std::string_view text, Value defaultValue,
                                     std::string_view defaultText, const auto& logFailure) {
  if (!LoadCheckKey()) return defaultValue;
  const Verdict verdict = Verify(stored, key, type, text);
  if (verdict.holds) return storedValue;
  if (verdict.stored && !keyIsNew_) logFailure(FailedCheckLine(key, stored.HasKey(key), text, defaultText));
  return defaultValue;
}

void EncryptedPlayerPrefs::Save(std::string_view key, std::string_view type, std::string_view text, const auto& put) {
  // Without a key no check can be computed, so the stored entries stay as they are instead of
  // getting a value that their check does not fit.
  if (!LoadCheckKey()) {
    engine::Log::Error("EncryptedPlayerPrefs: " + engine::Quoted(key) + " is not saved: " + keyProblem_);
    return;
  }
  // SaveEncryption calls Write again from inside this callback, so a change to either has to allow
  // for the nesting.
  const bool saved = engine::SettingsStore::Current().Write([&](engine::SettingsWriter& w) {
    put(w);
    SaveEncryption(key, type, text);
  });
  if (!saved) engine::Log::Error("EncryptedPlayerPrefs: " + engine::Quoted(key) + " could not be saved");
}

// Does its work once per data folder. Later calls only repeat the outcome, a failure included, by
// whether keyProblem_ is empty; a failed load is tried again only after ReadCheckKey or a change
// of folder.
bool EncryptedPlayerPrefs::LoadCheckKey() {
  const std::filesystem::path& folder = engine::DataFolder::Path();
  if (keyLoaded_ && folder == keyFolder_) return keyProblem_.empty();
  keyFolder_ = folder;
  keyLoaded_ = true;
  keyProblem_.clear();
  keyIsNew_ = false;
  std::string text;
  if (folder.empty()) {
    text = CheckKeyFile::RandomKey(kKeyLength);
  } else {
    const std::filesystem::path file = folder / kKeyFileName;
    const CheckKeyFile::Result key = CheckKeyFile::Load(file, kKeyLength);
    // A lambda, so that an ordinary Read does not go through the whole store for the count.
    const auto lostValues = [] {
      return "the " + std::to_string(StoredChecks()) + " values stored under the old one read as their defaults";
    };
    switch (key.outcome) {
      case CheckKeyFile::Outcome::Read:
        break;
      case CheckKeyFile::Outcome::Made:
        // A first run also ends up here; with no check stored nothing is lost, and no warning is
        // due.
        if (StoredChecks() > 0) {
          engine::Log::Warning("EncryptedPlayerPrefs: the check key " + engine::Quoted(file.string()) +
                               " is missing; a new one is made, and " + lostValues());
        }
        break;
      case CheckKeyFile::Outcome::Replaced:
        engine::Log::Warning("EncryptedPlayerPrefs: " + engine::Quoted(file.string()) +
                             " is not a check key; it is moved to " + engine::Quoted(key.aside.string()) +
                             ", a new key is made, and " + lostValues());
        break;
      case CheckKeyFile::Outcome::Unreadable:
        keyProblem_ = "cannot read the check key " + engine::Quoted(file.string()) + " (" + key.problem + ")";
        engine::Log::Error("EncryptedPlayerPrefs: " + keyProblem_ +
                           "; it is left as it is, and progress is neither checked nor saved until it can be read");
        // Drops the key of a folder loaded earlier, so that it is not used for this one.
        privateKey.clear();
        keys = {};
        return false;
    }
    if (key.lastsThisRunOnly) {
      engine::Log::Error("EncryptedPlayerPrefs: cannot write " + engine::Quoted(file.string()) + " (" + key.problem +
                         "); the check key lasts for this run only");
    }
    text = key.key;
    keyIsNew_ = key.outcome != CheckKeyFile::Outcome::Read;
  }
  privateKey = text.substr(0, kPrivateKeyLength);
  // The private key takes characters 0 to 19; salt 0 takes 20 to 27 and salt 4 takes 52 to 59.
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = text.substr(kPrivateKeyLength + i * kSaltLength, kSaltLength);
  return true;
}

// Clearing the flag takes LoadCheckKey past its early return, so a key file that could not be read
// before gets another try.
bool EncryptedPlayerPrefs::ReadCheckKey() {
  // Without a data folder the key is the run's own and there is no file to read again.
  if (!engine::DataFolder::Path().empty()) keyLoaded_ = false;
  return LoadCheckKey();
}

std::string EncryptedPlayerPrefs::Md5(std::string_view strToEncrypt) {
  return engine::Md5Hex(strToEncrypt);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
  Save(key, "int", std::to_string(value), [&](engine::SettingsWriter& w) { w.SetInt(key, value); });
}

// The store keeps the float in full, while the check covers only its FloatCheckText form; GetFloat
// has to use the same form.
void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
  Save(key, "float", FloatCheckText(value), [&](engine::SettingsWriter& w) { w.SetFloat(key, value); });
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Save(key, "string", value, [&](engine::SettingsWriter& w) { w.SetString(key, value); });
}

// Draws a salt for each save, so saving the same value twice can give different checks. The index
// is stored beside the check because Verify needs it to rebuild the text.
void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
  if (!LoadCheckKey()) return;
  const int salt = DrawSaltIndex();
  const std::string check = Md5(CheckText(type, salt, value));
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter& w) {
    w.SetString(CheckKey(key), check);
    w.SetInt(UsedKey(key), salt);
  });
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  // The 0 for a missing entry does not reach the caller as a value: without a check entry,
  // Verified returns the default.
  const int value = store.GetInt(key, 0);
  return Verified(store, key, "int", value, std::to_string(value), defaultValue, std::to_string(defaultValue),
                  LogWarning);
}

// Reads value and check from the same snapshot and sends failures to the caller's log, which suits
// reading many settings in a row.
int EncryptedPlayerPrefs::GetInt(const engine::SettingsSnapshot& stored, std::string_view key, int defaultValue,
                                 engine::BoundedLog& log) {
  const int value = stored.GetInt(key, 0);
  return Verified(stored, key, "int", value, std::to_string(value), defaultValue, std::to_string(defaultValue),
                  [&log](const std::string& line) { log.Write(line); });
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  const float value = store.GetFloat(key, 0.f);
  return Verified(store, key, "float", value, FloatCheckText(value), defaultValue, FloatText(defaultValue), LogWarning);
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  const std::string value = store.GetString(key, "");
  return Verified(store, key, "string", value, value, std::string(defaultValue), engine::QuotedExcerpt(defaultValue),
                  LogWarning);
}

// Whole thousandths, rounded down: 0.25 gives "250", 1.2345 gives "1234" and -0.0005 gives "-1".
std::string EncryptedPlayerPrefs::FloatCheckText(float value) {
  return FloatText(std::floor(value * 1000.f));
}

// Both "level_used_key" and "level_encryption_check" give "level"; a name without a suffix, or a
// bare suffix, comes back whole. The result is a view into `storedKey` and lives no longer than
// its characters.
std::string_view EncryptedPlayerPrefs::OwnerOf(std::string_view storedKey) {
  for (const std::string_view suffix : {kCheckSuffix, kUsedKeySuffix}) {
    if (storedKey.size() > suffix.size() && storedKey.ends_with(suffix)) {
      return storedKey.substr(0, storedKey.size() - suffix.size());
    }
  }
  return storedKey;
}

// Looks for the value entry alone and runs no check, so a getter may still return its default
// after true.
bool EncryptedPlayerPrefs::HasKey(std::string_view key) {
  return engine::SettingsStore::Current().HasKey(key);
}

// All three entries go together: a check left behind would make later reads log a check without a
// value.
void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter& w) {
    w.DeleteKey(key);
    w.DeleteKey(CheckKey(key));
    w.DeleteKey(UsedKey(key));
  });
}

// Tests the caller's `value`, not the stored one, against the stored check; a float must be passed
// as its FloatCheckText form. False also when no key could be loaded or nothing is stored.
bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
  return LoadCheckKey() && Verify(engine::SettingsStore::Current(), key, type, value).holds;
}

}  // namespace game
