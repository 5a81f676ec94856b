#include "foundation/encrypted_player_prefs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/md5.h"
#include "engine/settings/settings_store.h"

namespace game {
namespace {

constexpr std::size_t kPrivateKeyLength = 20;
constexpr std::size_t kSaltLength = 8;
constexpr std::size_t kKeyLength = kPrivateKeyLength + 5 * kSaltLength;

std::string CheckKey(std::string_view key) {
  return std::string(key) + "_encryption_check";
}
std::string UsedKey(std::string_view key) {
  return std::string(key) + "_used_key";
}

std::string RandomKeyText() {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < kKeyLength; ++i) text.push_back(kAlphabet[pick(device)]);
  return text;
}

bool IsKeyText(const std::string& text) {
  return text.size() == kKeyLength &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string ReadKeyFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in) std::getline(in, text);
  return text;
}

bool WriteKeyFile(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    ::chmod(temp.c_str(), S_IRUSR | S_IWUSR);
    out << text << '\n';
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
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

}  // namespace

void EncryptedPlayerPrefs::LoadCheckKey() {
  const std::filesystem::path& folder = engine::DataFolder::Path();
  if (keyLoaded_ && folder == keyFolder_) return;
  std::string text;
  if (!folder.empty()) {
    const std::filesystem::path file = folder / kKeyFileName;
    text = ReadKeyFile(file);
    if (!IsKeyText(text)) {
      std::error_code ec;
      if (std::filesystem::exists(file, ec)) {
        engine::Log::Warning("EncryptedPlayerPrefs: '" + file.string() +
                             "' is not a check key; a new key is made and progress stored under the old one "
                             "reads as the defaults");
      }
      text = RandomKeyText();
      if (!WriteKeyFile(file, text)) {
        engine::Log::Error("EncryptedPlayerPrefs: cannot write '" + file.string() +
                           "'; the check key lasts for this run only");
      }
    }
  } else {
    text = RandomKeyText();
  }
  privateKey = text.substr(0, kPrivateKeyLength);
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = text.substr(kPrivateKeyLength + i * kSaltLength, kSaltLength);
  keyFolder_ = folder;
  keyLoaded_ = true;
}

std::string EncryptedPlayerPrefs::Md5(std::string_view strToEncrypt) {
  return engine::Md5Hex(strToEncrypt);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
  LoadCheckKey();
  const int salt = DrawSaltIndex();
  const std::string check = Md5(CheckText("int", salt, std::to_string(value)));
  const bool saved = engine::SettingsStore::Current().Write([&](engine::SettingsWriter& w) {
    w.SetInt(key, value);
    w.SetString(CheckKey(key), check);
    w.SetInt(UsedKey(key), salt);
  });
  if (!saved) engine::Log::Error("EncryptedPlayerPrefs: '" + std::string(key) + "' could not be saved");
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int value = engine::SettingsStore::Current().GetInt(key, 0);
  return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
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
  LoadCheckKey();
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  const int salt = store.GetInt(UsedKey(key), 0);
  if (salt < 0 || salt >= static_cast<int>(keys.size())) return false;
  if (!store.HasKey(CheckKey(key))) return false;
  const std::string expected = Md5(CheckText(type, salt, value));
  return !expected.empty() && store.GetString(CheckKey(key)) == expected;
}

}  // namespace game
