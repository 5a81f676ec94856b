#include "engine/render/sprite_catalog.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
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
  const std::string_view tag = svg.substr(open, close == std::string_view::npos ? svg.size() - open : close - open);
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

std::optional<float> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
  float value = 0.f;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return std::nullopt;
  const std::string_view rest = text.substr(static_cast<std::size_t>(ptr - text.data()));
  if (!rest.empty() && rest != "px") return std::nullopt;
  return value;
}

// Where a file found below `folder` lies inside it, as a log line names it: the path with the
// folder cut off, as lexically_relative gives it for a path the folder's own listing made.
std::string SourceName(const fs::path& path, const std::string& folder) {
  const std::string& text = path.native();
  std::string prefix = folder;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  if (!prefix.empty() && text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) {
    return text.substr(prefix.size());
  }
  return path.lexically_relative(folder).generic_string();
}

}  // namespace

std::optional<Vector2> SvgPixelSize(std::string_view svg) {
  std::optional<float> width, height;
  if (auto w = RootAttribute(svg, "width")) width = Number(*w);
  if (auto h = RootAttribute(svg, "height")) height = Number(*h);
  if ((!width || !height)) {
    if (auto box = RootAttribute(svg, "viewBox")) {
      std::vector<float> values;
      std::string_view rest = *box;
      while (!rest.empty() && values.size() < 4) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        const std::size_t end = rest.find_first_of(" ,");
        auto value = Number(rest.substr(0, end));
        if (!value) break;
        values.push_back(*value);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
      }
      if (values.size() == 4) {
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
  auto [it, fresh] = index_.emplace(file.name, files_.size());
  if (!fresh) {
    Log::Error("sprites: " + Excerpt(file.source) + " has the same name as " + Excerpt(files_[it->second].source) +
               "; the first one is used");
    return false;
  }
  files_.push_back(std::move(file));
  return true;
}

SpriteCatalog SpriteCatalog::Scan(const std::string& folder) {
  SpriteCatalog catalog;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Log::Error("sprites: the folder " + folder + " is missing; every sprite draws as the placeholder");
    return catalog;
  }
  // In path order, element by element; the elements are split once, not on every comparison.
  struct Found {
    fs::path path;
    std::vector<std::string> elements;
  };
  std::vector<Found> found;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
    Found f{it->path(), {}};
    for (const fs::path& element : f.path) f.elements.push_back(element.native());
    found.push_back(std::move(f));
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.elements < b.elements; });
  for (const Found& f : found) {
    const fs::path& path = f.path;
    const std::string source = SourceName(path, folder);
    std::optional<std::string> text = Resources::ReadBytes(path);
    if (!text) {
      Log::Error("sprites: " + Excerpt(source) + " cannot be read; the sprite draws as the placeholder");
      continue;
    }
    const std::optional<Vector2> pixels = SvgPixelSize(*text);
    if (!pixels) {
      Log::Error("sprites: " + Excerpt(source) +
                 " has no width and height from 1 to 4096 pixels; the sprite draws as the placeholder");
      continue;
    }
    catalog.Add(SpriteFile{path.stem().string(), source, std::move(*text), *pixels});
  }
  return catalog;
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
    catalog.Add(SpriteFile{name, name, svg, *pixels});
  }
  return catalog;
}

void SpriteCatalog::AddToSpriteLibrary() const {
  for (const SpriteFile& file : files_) {
    Sprite sprite;
    sprite.name = file.name;
    sprite.size = file.pixels / sprite.pixelsPerUnit;
    SpriteLibrary::Add(std::move(sprite));
  }
}

void SpriteCatalog::UsePlaceholderForUnknownNames() {
  SpriteLibrary::SetFallback([](std::string_view name) -> SpriteLibrary::Ptr {
    if (name.empty()) return nullptr;
    ReportMissingPicture(name);
    return std::make_shared<const Sprite>(Sprite{.name = std::string(name), .size = kPlaceholderSpriteSize});
  });
}

void ReportMissingPicture(std::string_view name) {
  static std::mutex guard;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(guard);
  if (reported.count(name) > 0) return;
  reported.emplace(name);
  Log::Warning("sprites: no picture " + Excerpt(name) + ".svg under assets/sprites for the sprite '" + Excerpt(name) +
               "'; it draws as the placeholder");
}

const SpriteFile* SpriteCatalog::FindOrNull(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &files_[it->second];
}

}  // namespace engine
