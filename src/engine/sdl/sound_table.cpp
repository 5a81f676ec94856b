/*
 * Turns the JSON sound settings into a table of clips and renders a clip's samples. Load fetches
 * the text and hands it to Parse, which passes each entry to ReadClip; an entry that fails a check
 * is logged and left out while the others stay. Accepted clips sit in a vector with an index by
 * name, which FindOrNull searches. Synthesize then works from a spec alone and needs no table.
 */
#include "engine/sdl/sound_table.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace engine::sdl {
namespace {

std::optional<Waveform> ParseWave(std::string_view text) {
  if (text == "sine") return Waveform::Sine;
  if (text == "square") return Waveform::Square;
  if (text == "triangle") return Waveform::Triangle;
  if (text == "saw") return Waveform::Saw;
  if (text == "noise") return Waveform::Noise;
  return std::nullopt;
}

std::optional<SoundSpec> ReadClip(const std::string& name, const nlohmann::json& value, std::string_view source) {
  // Logs the reason and returns an empty optional, so each failed check can end ReadClip with one
  // return statement.
  auto bad = [&](std::string_view field, std::string_view why) {
    Log::Error("sound: " + std::string(source) + " clip '" + name + "': " + std::string(field) + " " +
               std::string(why) + "; the clip plays nothing");
    return std::nullopt;
  };
  if (!value.is_object()) return bad("the clip", "is not an object");
  SoundSpec spec;
  spec.name = name;
  auto wave = value.find("wave");
  // The order matters: the string is fetched only after the field is known to exist and to be a
  // string, because get would throw on another type.
  if (wave == value.end() || !wave->is_string() || !ParseWave(wave->get<std::string>())) {
    return bad("wave", "must be sine, square, triangle, saw or noise");
  }
  spec.wave = *ParseWave(wave->get<std::string>());

  auto notes = value.find("notes");
  // With the 4 s limit on noteSeconds, 64 notes keep a clip to 256 s at most, which bounds the
  // buffer Synthesize allocates.
  if (notes == value.end() || !notes->is_array() || notes->empty() || notes->size() > 64) {
    return bad("notes", "must be a list of 1 to 64 pitches in Hz");
  }
  // Clears whatever notes a new SoundSpec starts with, so that only the file's pitches play.
  spec.notes.clear();
  for (const auto& note : *notes) {
    if (!note.is_number() || note.get<float>() < 20.f || note.get<float>() > 12000.f) {
      return bad("notes", "must be pitches from 20 to 12000 Hz");
    }
    spec.notes.push_back(note.get<float>());
  }
  // An absent field is accepted and leaves the spec's default; `out` is written only after the
  // value has passed its type and range checks.
  auto number = [&](const char* field, float lo, float hi, float& out) -> bool {
    auto it = value.find(field);
    if (it == value.end()) return true;
    if (!it->is_number() || it->get<float>() < lo || it->get<float>() > hi) return false;
    out = it->get<float>();
    return true;
  };
  if (!number("noteSeconds", 0.005f, 4.f, spec.noteSeconds)) return bad("noteSeconds", "must be 0.005 to 4");
  if (!number("glide", 0.125f, 8.f, spec.glide)) return bad("glide", "must be 0.125 to 8");
  if (!number("volume", 0.f, 1.f, spec.volume)) return bad("volume", "must be 0 to 1");
  return spec;
}

}  // namespace

SoundTable SoundTable::Parse(std::string_view json, std::string_view sourceName) {
  SoundTable table;
  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // check catches.
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("clips") || !root["clips"].is_object()) {
    Log::Error("sound: " + std::string(sourceName) + " is not an object with \"clips\"; no clip plays");
    return table;
  }
  for (const auto& [name, value] : root["clips"].items()) {
    auto spec = ReadClip(name, value, sourceName);
    if (!spec) continue;
    // The position is taken before the push, so it is the new clip's own; a rejected clip uses
    // none. Positions, unlike pointers, stay right when the vector grows.
    table.index_[name] = table.clips_.size();
    table.clips_.push_back(std::move(*spec));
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

// The result points into the table's own storage, so it must not outlive the table.
const SoundSpec* SoundTable::FindOrNull(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &clips_[it->second];
}

std::vector<std::int16_t> Synthesize(const SoundSpec& spec, int sampleRate, int channels) {
  const auto perNote = static_cast<std::size_t>(std::max(1.f, spec.noteSeconds * static_cast<float>(sampleRate)));
  const std::size_t frames = perNote * spec.notes.size();
  // Two notes of 0.1 s at 44100 Hz in stereo make 4410 * 2 * 2 = 17640 samples.
  std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
  const auto attack = static_cast<std::size_t>(0.004f * static_cast<float>(sampleRate)) + 1;
  std::uint32_t noise = 0x9E3779B9u;
  float noiseValue = 0.f;
  double phase = 0.0;
  for (std::size_t n = 0; n < spec.notes.size(); ++n) {
    for (std::size_t i = 0; i < perNote; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(perNote);
      const double pitch = spec.notes[n] * std::pow(spec.glide, t);
      const double before = phase;
      // The phase is accumulated and not computed from the time, so the wave stays continuous
      // while the pitch glides and when the next note begins.
      phase += pitch / sampleRate;
      phase -= std::floor(phase);
      float s = 0.f;
      switch (spec.wave) {
        case Waveform::Sine: s = static_cast<float>(std::sin(2.0 * mathf::kPi * phase)); break;
        // Square and saw are held below full level, at 0.6 and 0.7; sine and triangle reach 1.
        case Waveform::Square: s = phase < 0.5 ? 0.6f : -0.6f; break;
        case Waveform::Triangle: s = static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0); break;
        case Waveform::Saw: s = static_cast<float>(2.0 * phase - 1.0) * 0.7f; break;
        case Waveform::Noise:
          // A new random level at each cycle of the pitch: higher notes hiss, lower ones rumble.
          if (phase < before) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            noiseValue = static_cast<float>(noise & 0xFFFF) / 32767.5f - 1.f;
          }
          s = noiseValue;
          break;
      }
      // The attack lasts about 4 ms, 177 frames at 44100 Hz; the first frame already has 1/177 of
      // the level.
      const float rise = std::min(1.f, static_cast<float>(i + 1) / static_cast<float>(attack));
      // Squaring makes the decay steep at first: halfway through the note a quarter of the level
      // is left.
      const float fall = (1.f - t) * (1.f - t);
      const float value = s * rise * fall * spec.volume;
      // Clamping comes first because a level beyond 1 would not fit in 16 bits and would wrap in
      // the cast.
      const auto pcm = static_cast<std::int16_t>(std::lround(mathf::Clamp(value, -1.f, 1.f) * 32767.f));
      for (int c = 0; c < channels; ++c) samples[(n * perNote + i) * static_cast<std::size_t>(channels) + c] = pcm;
    }
  }
  return samples;
}

}  // namespace engine::sdl
