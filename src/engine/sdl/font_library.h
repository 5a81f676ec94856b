#pragma once
// The one font the backend draws text with, opened at each pixel size asked for. The file is
// a Debian font that covers Latin, Korean and Japanese, found through fontconfig's fc-match or
// at the paths Debian installs it to.

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class FontLibrary {
 public:
  // Finds the font file and logs which one it took, or that texts will not be drawn.
  FontLibrary();
  // Uses `candidates` in order instead of searching (for tests and for --assets overrides).
  explicit FontLibrary(std::vector<std::filesystem::path> candidates);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool HasFont() const { return !file_.empty(); }
  // Nullptr when no font was found; sizes are clamped to 4..512 pixels.
  TTF_Font* FontOrNull(int pixelSize);

  // Where to look, best first: fc-match's answers for Korean and Japanese, then Debian's paths.
  static std::vector<std::filesystem::path> DefaultCandidates();

 private:
  void Choose(const std::vector<std::filesystem::path>& candidates);

  bool ttfStarted_ = false;
  std::filesystem::path file_;
  std::map<int, FontPtr> fonts_;
};

}  // namespace engine::sdl
