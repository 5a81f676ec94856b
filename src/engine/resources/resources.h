#pragma once
// Text resources (stage files, tables, settings) addressed by a path without extension under
// the assets folder. Paths come from data, so anything that could leave the folder is refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the file system said of the file a text resource was read from, so that a cache of what
// the text gives can tell that it is unchanged without reading it again (Resources::Unchanged).
struct TextStamp {
  std::string root;                 // the assets folder of the reading
  std::vector<std::string> probes;  // the files tried in turn, the one read last
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified = 0, changed = 0;  // nanoseconds
  // A file written shortly before it was read may be written again within the same tick of the
  // file system's clock, keeping its times and size: such a stamp tells nothing.
  bool settled = false;
};

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();  // "assets" until the launcher or a test sets it

  // "MapData/0001" -> <root>/MapData/0001.json, else .txt, else the path as it is; nullopt when
  // missing (no log: callers decide the fallback). Absolute paths and ".." components are refused
  // with a log line; a file that exists but cannot be read is logged too.
  static std::optional<std::string> LoadText(std::string_view path);
  // The same, and where a text is read, `stamp` describes its file.
  static std::optional<std::string> LoadText(std::string_view path, TextStamp& stamp);
  // True while the resource of a stamp from LoadText would still be read from the same file, with
  // the same size and times: a file that may have changed, or that a file tried before it now
  // stands in front of, or a new assets folder, gives false.
  static bool Unchanged(const TextStamp& stamp);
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
