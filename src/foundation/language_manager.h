#pragma once
// The player's language: applied to the localised texts at start-up, chosen from the device's
// language on the first run and stored, and mapped to the column of a term's translations.
// Languages are numbered 1 to 16 in the player's record; 0 is none chosen yet.
//
// A device set to Malay starts in English: only the languages below are taken from the
// device, though Malay can be chosen in the game.

#include <array>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace game {

class LanguageManager : public Singleton<LanguageManager> {
 public:
  // By number; 0 stands for none.
  static constexpr std::array<std::string_view, 17> kLanguageNames = {
      "",       "English",  "French",       "German",       "Spanish",    "Italian", "Russian", "Portuguese", "Turkish",
      "Korean", "Japanese", "Chinese (SW)", "Chinese (TW)", "Indonesian", "Malay",   "Thai",    "Arabic"};
  // The column of a term's translations for each number (Korean's column is 0, as no language's).
  static constexpr std::array<int, 17> kNotificationColumns = {0, 1, 7, 5, 6, 14, 8, 12, 13, 0, 4, 2, 3, 9, 10, 11, 15};

  // The language name applied to the localised texts.
  std::string Language;

  // Applies the stored language; with none stored (or one out of range) chooses it from the
  // device, stores it and applies it.
  void Init();
  // 1 to 16: stores and applies it; any other number stores 1 and applies English.
  void SetLanguage(int LanguageNumber);
  // The stored language's name; empty for a number outside 1 to 16.
  std::string GetLanguages() const;
  int GetLanguagesForNotification() const;

  // The number for a device language code ("ko", "zh-Hans", ...): English for any the game
  // does not take from the device.
  static int FromDeviceLanguage(std::string_view code);

 private:
  static bool IsLanguageNumber(int number) { return number >= 1 && number < static_cast<int>(kLanguageNames.size()); }
  static int StoredNumber();
  void Apply(int number);
};

}  // namespace game
