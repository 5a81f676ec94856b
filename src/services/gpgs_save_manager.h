#pragma once
// The cloud save's side of the player's record: the payload written to the saved game
// "SaveData" is the UTF-8 text of the record's JSON, and a loaded one is merged into the record.
// A loaded text is outside input: one that is not a whole, valid record changes nothing.
//
// The outcome the player sees is a numbered message (1 loaded, 3 load failed) and the closing
// of the popup on top (the loading popup); the screens connect both.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"

namespace game {

class GpgsSaveManager : public Singleton<GpgsSaveManager> {
 public:
  static constexpr int kLoadedMessage = 1;
  static constexpr int kLoadFailedMessage = 3;

  bool m_saving = false;
  std::string m_saveName = "game_save_name";
  std::string saveString;  // the last payload written

  std::function<void(int message)> showMessage;
  std::function<void()> closeTopPopup;

  // The record's payload as UTF-8 bytes (kept in saveString).
  std::vector<std::uint8_t> ToBytes();
  static std::string FromBytes(const std::vector<std::uint8_t>& bytes);
  // Takes a loaded payload into the record: an empty text, or one that is no valid record,
  // leaves the record untouched, closes the top popup and shows the failed-load message.
  void MergeWith(std::string_view text);

 private:
  void ShowMessage(int message);
  void CloseTopPopup();
};

}  // namespace game
