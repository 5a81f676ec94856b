#pragma once
// Text resources (stage files, tables, settings) addressed by a path without extension under
// the assets folder. Paths come from data, so anything that could leave the folder is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();  // "assets" until the launcher or a test sets it

  // "MapData/0001" -> <root>/MapData/0001.json, else .txt, else the path as it is; nullopt when
  // missing (no log: callers decide the fallback). Absolute paths and ".." components are refused
  // with a log line; a file that exists but cannot be read is logged too.
  static std::optional<std::string> LoadText(std::string_view path);
  // Writes <root>/<path> exactly as named (the caller gives the extension), creating folders as
  // needed. Atomic: readers see the old or the new text, never a part. False on failure.
  static bool WriteText(std::string_view path, std::string_view text);
  // The same atomic write to a file the caller names itself (the editor's stage files in the
  // working folder); the path is not confined to the assets folder. False (logged) on failure.
  static bool WriteFile(const std::filesystem::path& file, std::string_view text);
  // The whole of a file as bytes, read in one go; nullopt (errno says why) when it cannot be
  // opened or read, and `opened` says which of the two failed.
  static std::optional<std::string> ReadBytes(const std::filesystem::path& file, bool* opened = nullptr);
  // The start of a file as one read gives it: at most `size` bytes, fewer where the file ends
  // (or, rarely, where the system hands out less at once); nullopt as for ReadBytes.
  static std::optional<std::string> ReadStart(const std::filesystem::path& file, std::size_t size);
  // The resource paths (folder/name, no extension) of the files directly in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
