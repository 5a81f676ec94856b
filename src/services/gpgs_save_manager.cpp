/*
 * Turns the player's record into bytes for a saved game and takes loaded text back in. MergeWith
 * parses the whole text before it touches the record, so a failed parse leaves no half-applied
 * data. Outcomes go out through two optional callbacks, which must be connected beforehand for the
 * player to see them.
 */
#include "services/gpgs_save_manager.h"

#include "engine/core/log.h"
#include "foundation/player_data.h"
#include "foundation/save_data_class.h"

namespace game {

std::vector<std::uint8_t> GpgsSaveManager::ToBytes() {
  const PlayerData* player = PlayerData::GetInstance();
  // Without a player the payload is empty, which MergeWith would treat as a failed load.
  saveString = player ? player->ToJsonData() : std::string();
  return {saveString.begin(), saveString.end()};
}

std::string GpgsSaveManager::FromBytes(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

void GpgsSaveManager::MergeWith(std::string_view text) {
  PlayerData* player = PlayerData::GetInstance();
  if (text.empty()) {
    engine::Log::Info("Loaded save string doesn't have any content");
    CloseTopPopup();
    ShowMessage(kLoadFailedMessage);
  } else if (std::string problem; const auto data = SaveDataClass::FromJson(text, problem)) {
    if (player) player->SetCloudData(*data);
    ShowMessage(kLoadedMessage);
  } else {
    engine::Log::Error("GpgsSaveManager: the loaded save is no progress record (" + problem +
                       "); the progress on this device is left as it is");
    CloseTopPopup();
    ShowMessage(kLoadFailedMessage);
  }
  engine::Log::Info("mergewith");
}

void GpgsSaveManager::ShowMessage(int message) {
  // Calling an empty std::function throws, so an unconnected callback is skipped.
  if (showMessage) showMessage(message);
}

void GpgsSaveManager::CloseTopPopup() {
  if (closeTopPopup) closeTopPopup();
}

}  // namespace game
