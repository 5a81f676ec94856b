/*
 * Picks one font file when constructed and opens it lazily at each pixel size requested.
 * Candidates come from fc-match and a fixed list, and Choose takes the first that has glyphs for
 * all the tested scripts, or else the first that opens at all. FontOrNull then serves from a cache
 * keyed by size. If SDL_ttf does not start or no file is usable, the file name stays empty and
 * each request gets nullptr.
 */
#include "engine/sdl/font_library.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "engine/core/log.h"

extern char** environ;

namespace engine::sdl {
namespace {

// Runs fc-match with an argument vector (no shell) and returns the file it names.
std::optional<std::filesystem::path> FcMatch(const char* pattern) {
  // The child writes its answer into fds[1] and this process reads it from fds[0].
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  std::array<char*, 5> argv = {const_cast<char*>("fc-match"), const_cast<char*>("-f"), const_cast<char*>("%{file}"),
                               const_cast<char*>(pattern), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  // The parent's write end is closed by now; while it stayed open, the read loop would never see
  // the end of the output.
  std::string output;
  if (spawned == 0) {
    char buffer[512];
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
      output.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Output of a run that failed or was killed is not taken for a path.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output.clear();
  }
  ::close(fds[0]);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  if (output.empty()) return std::nullopt;
  return std::filesystem::path(output);
}

// 'A', Hangul "ga" and Hiragana "a": the three scripts the game's texts use.
bool CoversGameScripts(TTF_Font* font) {
  return TTF_GlyphIsProvided32(font, 'A') && TTF_GlyphIsProvided32(font, 0xAC00) && TTF_GlyphIsProvided32(font, 0x3042);
}

}  // namespace

FontLibrary::FontLibrary() : FontLibrary(DefaultCandidates()) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> candidates) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("font: cannot start SDL_ttf (") + TTF_GetError() + "); texts are not drawn");
    return;
  }
  ttfStarted_ = true;
  Choose(candidates);
}

FontLibrary::~FontLibrary() {
  // Members are destroyed only after this body, so the fonts are released by hand while SDL_ttf is
  // still running.
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

std::vector<std::filesystem::path> FontLibrary::DefaultCandidates() {
  std::vector<std::filesystem::path> found;
  for (const char* pattern : {"sans-serif:lang=ko", "sans-serif:lang=ja"}) {
    if (auto file = FcMatch(pattern)) found.push_back(*file);
  }
  for (const char* known :
       {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    found.emplace_back(known);
  }
  return found;
}

void FontLibrary::Choose(const std::vector<std::filesystem::path>& candidates) {
  std::filesystem::path latinOnly;
  for (const auto& file : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    // The size matters little here; this font only answers the glyph test and is dropped at the
    // end of the round.
    FontPtr probe(TTF_OpenFont(file.c_str(), 16));
    if (!probe) continue;
    if (CoversGameScripts(probe.get())) {
      file_ = file;
      Log::Info("font: drawing texts with " + file.string());
      return;
    }
    // Keeps the earliest font that opened but lacks a script, while the search goes on for a
    // complete one.
    if (latinOnly.empty()) latinOnly = file;
  }
  if (!latinOnly.empty()) {
    file_ = latinOnly;
    Log::Warning("font: no font with Korean and Japanese glyphs was found (install fonts-wqy-zenhei); using " +
                 latinOnly.string() + ", whose missing glyphs show as boxes");
    return;
  }
  Log::Error("font: no usable font file was found (install fonts-wqy-zenhei); texts are not drawn");
}

// The returned font belongs to the cache, so callers must not close it; it stays valid as long as
// the library lives.
TTF_Font* FontLibrary::FontOrNull(int pixelSize) {
  if (file_.empty()) return nullptr;
  // Clamped before the lookup, so sizes 600 and 900 share the one entry for 512.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second.get();
  FontPtr font(TTF_OpenFont(file_.c_str(), pixelSize));
  if (!font) {
    Log::Error("font: cannot open " + file_.string() + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  }
  // Taken before the move below, which leaves font empty.
  TTF_Font* raw = font.get();
  fonts_.emplace(pixelSize, std::move(font));  // a failure is remembered too, so it is logged once
  return raw;
}

}  // namespace engine::sdl
