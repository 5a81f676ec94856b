#pragma once
// The verified store of the player's progress: every value is written to the stored settings
// together with a check value (the MD5 of the value, its type, a private key and one of five
// salt words) and the index of the salt word, all in one transaction. A value whose check does
// not match reads as the caller's default, so hand-edited values are ignored; that it does is
// logged, with the stored value, so a reset never goes without a trace.
//
// The private key and the salt words are not constants of the program: they are this
// installation's own check key, made from a secure random source the first time it is needed
// and kept in the data folder beside the settings ("prefs.key", readable by the owner only).
// Without a data folder (tests) the key lasts for the run. The key never appears in a log.
//
// The check does not cover the key's own name, so a value copied with its companions to another
// key verifies there; stored progress verifies only in this form, so it stays.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class BoundedLog;
class SettingsSnapshot;
}  // namespace engine

namespace game {

class EncryptedPlayerPrefs {
 public:
  static constexpr std::string_view kKeyFileName = "prefs.key";

  inline static std::string privateKey;           // 20 letters and digits
  inline static std::array<std::string, 5> keys;  // salt words of 8 letters and digits

  // Reads (or makes) the check key of the data folder; does nothing when it is already the key
  // of the current data folder. False when the key file is there but cannot be read: then no
  // value verifies and none is saved (CheckKeyProblem says why), so that the values stored
  // under that key still verify once it can be read again.
  static bool LoadCheckKey();
  // The same, reading the key file again whatever was read before: what a new run does. (Without
  // a data folder the run's key stays.)
  static bool ReadCheckKey();
  static const std::string& CheckKeyProblem() { return keyProblem_; }

  // Each setter stores the value, its check value and the salt index in one transaction. A
  // float's check covers floor(value x 1000) as text (1.5 gives "1500").
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  // The stored value when its check holds, else the default (logged when something was stored).
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // The same from a snapshot of the store; a failed check goes to `log`.
  static int GetInt(const engine::SettingsSnapshot& stored, std::string_view key, int defaultValue,
                    engine::BoundedLog& log);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // The key a stored entry belongs to: the value's own key, or the key whose check or salt
  // index it holds.
  static std::string_view OwnerOf(std::string_view storedKey);

  static std::string Md5(std::string_view strToEncrypt);
  // The check value and salt index of `value` (as its check text) under `key`; joins the
  // transaction of a write in progress.
  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
  // The text a float's check covers.
  static std::string FloatCheckText(float value);

 private:
  template <class Stored, class Value>
  static Value Verified(const Stored& stored, std::string_view key, std::string_view type, Value storedValue,
                        std::string_view text, Value defaultValue, std::string_view defaultText,
                        const auto& logFailure);
  // Writes the value with `put` and its check in one transaction.
  static void Save(std::string_view key, std::string_view type, std::string_view text, const auto& put);

  inline static std::filesystem::path keyFolder_;
  inline static bool keyLoaded_ = false;
  inline static std::string keyProblem_;
  // Made in this run: every older value fails its check, which the key's own log line told.
  inline static bool keyIsNew_ = false;
};

}  // namespace game
