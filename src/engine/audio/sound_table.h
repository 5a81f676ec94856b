#pragma once
// The table the game's sound clips are synthesised from at start-up: for each clip name a
// waveform, a run of notes and a volume, read from a JSON text resource
// (assets/settings/sounds.json). Its names and lengths fill the clip library headless too; the
// SDL backend makes the samples.
//
//   {"clips": {"ButtonPush": {"wave": "square", "notes": [880], "noteSeconds": 0.06,
//                             "glide": 0.8, "volume": 0.4}}}

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SoundRecipe {
  std::string name;
  Waveform wave = Waveform::Sine;
  std::vector<float> notes{440.f};  // Hz, played one after another
  float noteSeconds = 0.1f;
  float glide = 1.f;    // each note's pitch at its end, as a multiple of its start
  float volume = 0.5f;  // 0..1

  float Seconds() const { return noteSeconds * static_cast<float>(notes.size()); }
};

class SoundTable {
 public:
  // Clips with a bad field are logged (file, clip, field) and left out, so they play nothing.
  static SoundTable Parse(std::string_view json, std::string_view sourceName);
  // "settings/sounds" under Resources' root; empty (and logged) when missing.
  static SoundTable Load();

  const SoundRecipe* FindOrNull(std::string_view name) const;
  // Adds every clip to the audio clip library with its length.
  void AddToClipLibrary() const;
  // For a run that plays no sound: the table is loaded, and its clips added, when the clip
  // library is first asked for a clip it lacks.
  static void ServeLengthsOnDemand();
  const std::vector<SoundRecipe>& Clips() const { return clips_; }

 private:
  std::vector<SoundRecipe> clips_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine
