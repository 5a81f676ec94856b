#include "foundation/encrypted_player_prefs.h"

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
constexpr std::size_t kKeyLength = kPrivateKeyLength + 5 * kSaltLength;
constexpr std::string_view kCheckSuffix = "_encryption_check";

std::string CheckKey(std::string_view key) {
  return std::string(key) + std::string(kCheckSuffix);
}
std::string UsedKey(std::string_view key) {
  return std::string(key) + "_used_key";
}

// Salt index: a uniform draw that never reaches the count. It has its own generator so that
// saving progress never moves the game's seeded random sequence.
int DrawSaltIndex() {
  static std::minstd_rand generator(std::random_device{}());
  return static_cast<int>(std::uniform_int_distribution<int>(0, 4)(generator));
}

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
  if (!verdict.stored || !hasCheck) return verdict;
  const int salt = stored.GetInt(UsedKey(key), 0);
  if (salt < 0 || salt >= static_cast<int>(EncryptedPlayerPrefs::keys.size())) return verdict;
  const std::string expected = EncryptedPlayerPrefs::Md5(CheckText(type, salt, value));
  verdict.holds = !expected.empty() && stored.GetString(CheckKey(key)) == expected;
  return verdict;
}

std::string FailedCheckLine(std::string_view key, bool hasValue, std::string_view value, int defaultValue) {
  std::string line = "EncryptedPlayerPrefs: ";
  line += hasValue ? "the stored " + engine::Quoted(key) + " (" + std::string(value) + ") fails its check"
                   : engine::Quoted(key) + " has a check but no value";
  return line + "; it reads as the default " + std::to_string(defaultValue);
}

}  // namespace

template <class Stored>
int EncryptedPlayerPrefs::VerifiedInt(const Stored& stored, std::string_view key, int defaultValue,
                                      const auto& logFailure) {
  if (!LoadCheckKey()) return defaultValue;
  const int value = stored.GetInt(key, 0);
  const std::string text = std::to_string(value);
  const Verdict verdict = Verify(stored, key, "int", text);
  if (verdict.holds) return value;
  if (verdict.stored && !keyIsNew_) logFailure(FailedCheckLine(key, stored.HasKey(key), text, defaultValue));
  return defaultValue;
}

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
    const auto lostValues = [] {
      return "the " + std::to_string(StoredChecks()) + " values stored under the old one read as their defaults";
    };
    switch (key.outcome) {
      case CheckKeyFile::Outcome::Read:
        break;
      case CheckKeyFile::Outcome::Made:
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
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = text.substr(kPrivateKeyLength + i * kSaltLength, kSaltLength);
  return true;
}

bool EncryptedPlayerPrefs::ReadCheckKey() {
  // Without a data folder the key is the run's own and there is no file to read again.
  if (!engine::DataFolder::Path().empty()) keyLoaded_ = false;
  return LoadCheckKey();
}

std::string EncryptedPlayerPrefs::Md5(std::string_view strToEncrypt) {
  return engine::Md5Hex(strToEncrypt);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
  if (!LoadCheckKey()) {
    engine::Log::Error("EncryptedPlayerPrefs: " + engine::Quoted(key) + " is not saved: " + keyProblem_);
    return;
  }
  const int salt = DrawSaltIndex();
  const std::string check = Md5(CheckText("int", salt, std::to_string(value)));
  const bool saved = engine::SettingsStore::Current().Write([&](engine::SettingsWriter& w) {
    w.SetInt(key, value);
    w.SetString(CheckKey(key), check);
    w.SetInt(UsedKey(key), salt);
  });
  if (!saved) engine::Log::Error("EncryptedPlayerPrefs: " + engine::Quoted(key) + " could not be saved");
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return VerifiedInt(engine::SettingsStore::Current(), key, defaultValue,
                     [](const std::string& line) { engine::Log::Warning(line); });
}

int EncryptedPlayerPrefs::GetInt(const engine::SettingsSnapshot& stored, std::string_view key, int defaultValue,
                                 engine::BoundedLog& log) {
  return VerifiedInt(stored, key, defaultValue, [&log](const std::string& line) { log.Write(line); });
}

bool EncryptedPlayerPrefs::HasKey(std::string_view key) {
  return engine::SettingsStore::Current().HasKey(key);
}

void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter& w) {
    w.DeleteKey(key);
    w.DeleteKey(CheckKey(key));
    w.DeleteKey(UsedKey(key));
  });
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
  return LoadCheckKey() && Verify(engine::SettingsStore::Current(), key, type, value).holds;
}

}  // namespace game
