#pragma once
// The launcher's checks of folders and files, done before anything is written; each problem is
// the one line a refused start prints.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// A value from the command line as a message shows it: in single quotes, control characters
// escaped (a line break cannot start a line of its own), a long value cut short.
std::string Shown(std::string_view value);

// What keeps `assets` from being the game's assets folder: not a readable folder, or one that
// lacks the files no stage can be played without. Nothing when it serves.
std::optional<std::string> AssetsProblem(const std::filesystem::path& assets);

// Whether a file can be written there: tried by making it (and removing it again), or by
// opening the file that is there for writing.
bool CanWriteFile(const std::filesystem::path& file);

// Makes the data folder with its parents; what keeps it from being used, or nothing.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace lumora
