/*
 * Turns SVG files, or texts given directly, into named sprites sized from their root tag. Scan
 * lists a folder in path order, reads each file whole and keeps its text and size in a catalog,
 * which AddToSpriteLibrary then turns into sprites. ServeSizesOnDemand instead keeps a map from
 * name to file and installs a library fallback that reads a file when its name is asked for. Both
 * share the listing and the size reading, and in both the path order decides which of two files
 * with one name comes first.
 */
#include "engine/render/sprite_catalog.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kMaxPixels = 4096.f;

// The value of `name="..."` inside the root element's tag, if present.
std::optional<std::string_view> RootAttribute(std::string_view svg, std::string_view name) {
  const std::size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = svg.find('>', open);
  // A tag with no '>' yet runs to the end of the text, so attributes in it can still be found.
  const std::string_view tag = svg.substr(open, close == std::string_view::npos ? svg.size() - open : close - open);
  // A match counts only as a whole attribute name, with white space before it and '=' right after.
  // Looking for width in `<svg stroke-width="2" width="80">` passes over the first match, which
  // follows a '-', and returns 80.
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
    std::size_t eq = at + name.size();
    if (!startsWord || eq >= tag.size() || tag[eq] != '=') continue;
    const char quote = eq + 1 < tag.size() ? tag[eq + 1] : '\0';
    if (quote != '"' && quote != '\'') return std::nullopt;
    const std::size_t end = tag.find(quote, eq + 2);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(eq + 2, end - eq - 2);
  }
  return std::nullopt;
}

// Reads a plain number with an optional "px" straight after it: "80" and "80px" give 80, while
// "80%" and empty text give nothing.
std::optional<float> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
  float value = 0.f;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return std::nullopt;
  const std::string_view rest = text.substr(static_cast<std::size_t>(ptr - text.data()));
  if (!rest.empty() && rest != "px") return std::nullopt;
  return value;
}

// A picture file below the sprite folder.
struct PictureFile {
  std::string name;    // the sprite's: the file name without ".svg"
  std::string source;  // where it lies inside the folder, for log lines and for reading it
};

std::string PathOf(const std::string& folder, const PictureFile& file) {
  return folder + "/" + file.source;
}

// Appends the .svg files below `inside` (a folder within `folder`; empty for itself). A link is
// followed to a file but never into a folder.
void AddPictureFiles(const std::string& folder, const std::string& inside, std::vector<PictureFile>& out) {
  const std::string path = inside.empty() ? folder : folder + "/" + inside;
  // The owning pointer closes the folder on every way out. It stays open during the recursion
  // below, so each level of nesting holds one open handle.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view file = entry->d_name;
    if (file == "." || file == "..") continue;
    std::string source = inside.empty() ? std::string(file) : inside + "/" + std::string(file);
    // The entry's own type usually settles the matter without a further system call; links and
    // file systems that report no type need the calls below.
    bool isFolder = entry->d_type == DT_DIR, isFile = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      const std::string full = folder + "/" + source;
      struct stat info {};
      // lstat looks at the link itself, so a link to a folder is not taken for a folder here, and
      // the stat below finds that its target is no regular file. It is therefore skipped, which
      // keeps a link to a parent folder from causing endless recursion.
      isFolder = entry->d_type == DT_UNKNOWN && ::lstat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
      isFile = !isFolder && ::stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }
    constexpr std::string_view kExtension = ".svg";
    if (isFolder) {
      AddPictureFiles(folder, source, out);
    } else if (isFile && file.size() > kExtension.size() && file.ends_with(kExtension)) {
      out.push_back({std::string(file.substr(0, file.size() - kExtension.size())), std::move(source)});
    }
  }
}

// The key that sorts inner paths in path order, element by element, with a plain comparison: a
// separator becomes the one byte no file name holds, so "a/x" still comes before "a-b/x".
std::string PathOrderKey(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\0');
  return path;
}

// Every .svg below `folder` in path order, or nothing (logged) when the folder is missing.
std::optional<std::vector<PictureFile>> ListPictureFiles(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Log::Error("sprites: the folder " + folder + " is missing; every sprite draws as the placeholder");
    return std::nullopt;
  }
  // readdir promises no order, so the sort is what makes the same file win a shared name on every
  // machine. Each key is built once and sorted together with its index, then the entries are moved
  // out in that order.
  std::vector<PictureFile> found;
  AddPictureFiles(folder, "", found);
  std::vector<std::pair<std::string, std::size_t>> order;
  order.reserve(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) order.emplace_back(PathOrderKey(found[i].source), i);
  std::sort(order.begin(), order.end());
  std::vector<PictureFile> files;
  files.reserve(found.size());
  for (const auto& [key, i] : order) files.push_back(std::move(found[i]));
  return files;
}

// Whether the size of an SVG whose text starts with `start` can be read from `start` alone: the
// root tag ends in it.
bool HoldsRootTag(std::string_view start) {
  const std::size_t open = start.find("<svg");
  return open != std::string_view::npos && start.find('>', open) != std::string_view::npos;
}

// The picture's size read from its file, or nothing with a log line saying why. Without `text`
// the file is read only as far as its root tag, which nearly always lies in its first bytes.
std::optional<Vector2> ReadPixelSize(const std::string& path, const std::string& source, std::string* text) {
  constexpr std::size_t kStart = 1024;
  std::optional<std::string> read = text ? std::nullopt : Resources::ReadStart(path, kStart);
  // The whole file is read when the caller wants the text, when reading the start failed, or when
  // the root tag ends beyond the first 1024 bytes.
  if (!read || !HoldsRootTag(*read)) read = Resources::ReadBytes(path);
  if (!read) {
    Log::Error("sprites: " + Excerpt(source) + " cannot be read; the sprite draws as the placeholder");
    return std::nullopt;
  }
  const std::optional<Vector2> pixels = SvgPixelSize(*read);
  if (!pixels) {
    Log::Error("sprites: " + Excerpt(source) +
               " has no width and height from 1 to 4096 pixels; the sprite draws as the placeholder");
    return std::nullopt;
  }
  // Handed over only on success; after a failure the caller's string is untouched.
  if (text) *text = std::move(*read);
  return pixels;
}

void LogSameName(const std::string& source, const std::string& first) {
  Log::Error("sprites: " + Excerpt(source) + " has the same name as " + Excerpt(first) + "; the first one is used");
}

Sprite SpriteOfSize(std::string name, Vector2 pixels) {
  Sprite sprite;
  sprite.name = std::move(name);
  // At 100 pixels per unit an 80 x 80 picture becomes 0.8 x 0.8 units. The pivot keeps its
  // default, the centre.
  sprite.size = pixels / sprite.pixelsPerUnit;
  return sprite;
}

// Logs the missing picture, then makes a sprite that still carries the requested name.
SpriteLibrary::Ptr Placeholder(std::string_view name) {
  ReportMissingPicture(name);
  return std::make_shared<const Sprite>(Sprite{.name = std::string(name), .size = kPlaceholderSpriteSize});
}

}  // namespace

std::optional<Vector2> SvgPixelSize(std::string_view svg) {
  std::optional<float> width, height;
  if (auto w = RootAttribute(svg, "width")) width = Number(*w);
  if (auto h = RootAttribute(svg, "height")) height = Number(*h);
  // Also reached when an attribute is there but is no pixel number, such as width="100%".
  if ((!width || !height)) {
    if (auto box = RootAttribute(svg, "viewBox")) {
      std::vector<float> values;
      std::string_view rest = *box;
      while (!rest.empty() && values.size() < 4) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        const std::size_t end = rest.find_first_of(" ,");
        auto value = Number(rest.substr(0, end));
        // A bad entry leaves fewer than four values, and then the whole viewBox is ignored.
        if (!value) break;
        values.push_back(*value);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
      }
      if (values.size() == 4) {
        // The box fills in only what is missing: width="80" with viewBox="0 0 100 50" gives 80 x
        // 50.
        width = width ? width : values[2];
        height = height ? height : values[3];
      }
    }
  }
  if (!width || !height || *width < 1.f || *height < 1.f || *width > kMaxPixels || *height > kMaxPixels) {
    return std::nullopt;
  }
  return Vector2{*width, *height};
}

bool SpriteCatalog::Add(SpriteFile file) {
  // The index stored is the one the file gets from the push_back below, so nothing may be added to
  // files_ in between. For a name already taken, emplace changes nothing and `it` points at the
  // first file's entry.
  auto [it, fresh] = index_.emplace(file.name, files_.size());
  if (!fresh) {
    LogSameName(file.source, files_[it->second].source);
    return false;
  }
  files_.push_back(std::move(file));
  return true;
}

SpriteCatalog SpriteCatalog::Scan(const std::string& folder) {
  SpriteCatalog catalog;
  const std::optional<std::vector<PictureFile>> files = ListPictureFiles(folder);
  if (!files) return catalog;
  for (const PictureFile& file : *files) {
    std::string text;
    const std::optional<Vector2> pixels = ReadPixelSize(PathOf(folder, file), file.source, &text);
    // A file without a usable size never reaches Add, so it does not take the name from a later
    // file that has one.
    if (pixels) catalog.Add(SpriteFile{file.name, file.source, std::move(text), *pixels});
  }
  return catalog;
}

void SpriteCatalog::ServeSizesOnDemand() {
  // Worked out once, here: the fallback keeps using this folder even if the resource root changes
  // later.
  const std::string folder = (Resources::Root() / "sprites").string();
  // Each name's first file; a later file of the same name is logged now, as a scan would.
  auto files = std::make_shared<std::unordered_map<std::string, std::string>>();
  for (const PictureFile& file : ListPictureFiles(folder).value_or(std::vector<PictureFile>{})) {
    // The first file in path order owns the name from here on, before any file has been opened.
    const auto [it, fresh] = files->emplace(file.name, file.source);
    if (!fresh) LogSameName(file.source, it->second);
  }
  // The map is held by shared pointer, so it outlives this call and copies of the function share
  // it instead of duplicating every name.
  SpriteLibrary::SetFallback([folder, files](std::string_view name) -> SpriteLibrary::Ptr {
    // An empty name means no sprite was asked for, so it gets neither a placeholder nor a log
    // line.
    if (name.empty()) return nullptr;
    const auto it = files->find(std::string(name));
    if (it == files->end()) return Placeholder(name);
    const std::optional<Vector2> pixels = ReadPixelSize(folder + "/" + it->second, it->second, nullptr);
    if (!pixels) return Placeholder(name);
    return std::make_shared<const Sprite>(SpriteOfSize(std::string(name), *pixels));
  });
}

SpriteCatalog SpriteCatalog::Load() {
  return Scan((Resources::Root() / "sprites").string());
}

SpriteCatalog SpriteCatalog::FromTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
  SpriteCatalog catalog;
  for (const auto& [name, svg] : texts) {
    const std::optional<Vector2> pixels = SvgPixelSize(svg);
    if (!pixels) {
      Log::Error("sprites: '" + Excerpt(name) + "' has no usable size; the sprite draws as the placeholder");
      continue;
    }
    // The name doubles as the source, since there is no file to point to in the log.
    catalog.Add(SpriteFile{name, name, svg, *pixels});
  }
  return catalog;
}

void SpriteCatalog::AddToSpriteLibrary() const {
  for (const SpriteFile& file : files_) SpriteLibrary::Add(SpriteOfSize(file.name, file.pixels));
}

void SpriteCatalog::UsePlaceholderForUnknownNames() {
  SpriteLibrary::SetFallback([](std::string_view name) -> SpriteLibrary::Ptr {
    if (name.empty()) return nullptr;
    return Placeholder(name);
  });
}

void ReportMissingPicture(std::string_view name) {
  // Both statics last for the whole process, so a new world does not repeat the reports. The lock
  // covers the check and the insertion together, so two threads asking for one name log it once.
  static std::mutex guard;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(guard);
  if (reported.count(name) > 0) return;
  reported.emplace(name);
  Log::Warning("sprites: no picture " + Excerpt(name) + ".svg under assets/sprites for the sprite '" + Excerpt(name) +
               "'; it draws as the placeholder");
}

// The pointer leads into files_ and is good only while this catalog lives and is not assigned
// over. Add runs only while a catalog is being built, so later calls do not move the entries.
const SpriteFile* SpriteCatalog::FindOrNull(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &files_[it->second];
}

}  // namespace engine
