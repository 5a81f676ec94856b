/*
 * Turns a JSON text into sound recipes and passes their names and lengths to the clip library.
 * Parse checks the root, then has ReadClip judge each clip separately, so one bad clip costs only
 * itself. Accepted recipes sit in a vector with a name index beside it. Lengths reach the library
 * either directly from a loaded table or through a fallback that loads one at the first unknown
 * name.
 */
#include "engine/audio/sound_table.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/resources/json_text.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

std::optional<Waveform> ParseWave(std::string_view text) {
  if (text == "sine") return Waveform::Sine;
  if (text == "square") return Waveform::Square;
  if (text == "triangle") return Waveform::Triangle;
  if (text == "saw") return Waveform::Saw;
  if (text == "noise") return Waveform::Noise;
  return std::nullopt;
}

std::optional<SoundRecipe> ReadClip(const std::string& name, const nlohmann::json& value, std::string_view source,
                                    BoundedLog& log) {
  // Returning nullopt from here lets each check log its reason and reject the clip in one
  // statement.
  auto bad = [&](std::string_view field, std::string_view why) {
    log.Write("sound: " + std::string(source) + " clip '" + Excerpt(name) + "': " + std::string(field) + " " +
              std::string(why) + "; the clip plays nothing");
    return std::nullopt;
  };
  if (!value.is_object()) return bad("the clip", "is not an object");
  SoundRecipe recipe;
  recipe.name = name;
  auto wave = value.find("wave");
  if (wave == value.end() || !wave->is_string() || !ParseWave(wave->get<std::string>())) {
    return bad("wave", "must be sine, square, triangle, saw or noise");
  }
  recipe.wave = *ParseWave(wave->get<std::string>());

  auto notes = value.find("notes");
  if (notes == value.end() || !notes->is_array() || notes->empty() || notes->size() > 64) {
    return bad("notes", "must be a list of 1 to 64 pitches in Hz");
  }
  // The recipe starts with a default note of 440 Hz, which must go before the clip's own are
  // added.
  recipe.notes.clear();
  for (const auto& note : *notes) {
    // Compared as read: a number past the float range must not be narrowed first.
    if (!note.is_number() || !(note.get<double>() >= 20.0 && note.get<double>() <= 12000.0)) {
      return bad("notes", "must be pitches from 20 to 12000 Hz");
    }
    recipe.notes.push_back(static_cast<float>(note.get<double>()));
  }
  // An absent field passes and keeps the recipe's default; a present one must be a number in
  // range, both ends included. The comparison is made in double: 0.005 in the text passes because
  // 0.005f widens to slightly less than 0.005.
  auto number = [&](const char* field, float lo, float hi, float& out) -> bool {
    auto it = value.find(field);
    if (it == value.end()) return true;
    if (!it->is_number() || !(it->get<double>() >= lo && it->get<double>() <= hi)) return false;
    out = static_cast<float>(it->get<double>());
    return true;
  };
  if (!number("noteSeconds", 0.005f, 4.f, recipe.noteSeconds)) return bad("noteSeconds", "must be 0.005 to 4");
  if (!number("glide", 0.125f, 8.f, recipe.glide)) return bad("glide", "must be 0.125 to 8");
  if (!number("volume", 0.f, 1.f, recipe.volume)) return bad("volume", "must be 0 to 1");
  return recipe;
}

}  // namespace

SoundTable SoundTable::Parse(std::string_view json, std::string_view sourceName) {
  SoundTable table;
  nlohmann::json root = ParseJsonText(json);
  // The order matters: the type is tested before "clips" is looked up, and its presence before the
  // indexing, which would otherwise insert a null member.
  if (root.is_discarded() || !root.is_object() || !root.contains("clips") || !root["clips"].is_object()) {
    Log::Error("sound: " + std::string(sourceName) + " is not an object with \"clips\"; no clip plays");
    return table;
  }
  BoundedLog log(LogLevel::Error, "sound: " + std::string(sourceName));
  for (const auto& [name, value] : root["clips"].items()) {
    auto recipe = ReadClip(name, value, sourceName, log);
    if (!recipe) continue;
    // The index is taken before the push, so it is the position the recipe is about to get.
    // Positions stay right when the vector reallocates, where pointers would not.
    table.index_[name] = table.clips_.size();
    table.clips_.push_back(std::move(*recipe));
  }
  return table;
}

SoundTable SoundTable::Load() {
  constexpr std::string_view kPath = "settings/sounds";
  auto text = Resources::LoadText(kPath);
  if (!text) {
    Log::Error("sound: " + std::string(kPath) + " is missing; no clip plays");
    return {};
  }
  return Parse(*text, kPath);
}

// Two notes of 0.06 seconds each give a clip length of 0.12.
void SoundTable::AddToClipLibrary() const {
  for (const SoundRecipe& recipe : clips_) AudioClipLibrary::Add(AudioClip{recipe.name, recipe.Seconds()});
}

void SoundTable::ServeLengthsOnDemand() {
  AudioClipLibrary::SetFallback([loaded = false](std::string_view name) mutable -> AudioClipPtr {
    if (loaded) return nullptr;
    // Set before loading, since the Get below comes back into this function for a name the table
    // lacks, and would otherwise load without end. It also means a missing or broken table is
    // tried just once.
    loaded = true;
    Load().AddToClipLibrary();
    // Asked again with the table in: a name it lacks ends in the line above.
    return AudioClipLibrary::Get(name);
  });
}

// The pointer leads into this table's own vector, so it must not outlive the table.
const SoundRecipe* SoundTable::FindOrNull(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &clips_[it->second];
}

}  // namespace engine
