/*
 * Loads a scene's sounds and plays them through one looping music source and a fixed set of effect
 * sources. Setting comes first: it fills the named clips, creates the sources and builds the two
 * numbered lists that PlayBGM and Play(int) index. Effects requested by number, by name or by clip
 * all end in Play(const AudioClipPtr&), which limits rocket sounds and picks a source. Update sets
 * the volumes each frame, so the play methods never deal with the player's sound switches. Sources
 * are kept as handles and tested before use, because their objects can be destroyed independently.
 */
#include "foundation/sound_manager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/excerpt.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/json_fields.h"
#include "foundation/player_data.h"
#include "foundation/resource_loader.h"

namespace game {
namespace {

// What the scene data says: the tracks, the numbered clips and how many effects may overlap.
struct SoundSettings {
  // The position in a list is the id callers use: entry 0 here is the track of PlayBGM(0), and
  // entry 0 of soundClip is the effect of Play(0).
  std::vector<std::string> sceneBGM;
  std::vector<std::string> soundClip;
  int effectSources = 0;

  // Problems collect in `fields` and are turned into a result once at the end, so a failure in
  // either list or in the number rejects the settings as a whole.
  static std::optional<SoundSettings> FromJson(const nlohmann::json& json, std::string_view, std::string& problem) {
    SoundSettings settings;
    JsonFields fields(json, "");
    fields.Int("effectSources", settings.effectSources);
    // Both lists follow the same rules, so one loop fills each through a pointer to its vector.
    // When Array gives no list, the inner loop is skipped.
    for (auto [key, names] : {std::pair{"sceneBGM", &settings.sceneBGM}, std::pair{"soundClip", &settings.soundClip}}) {
      const nlohmann::json* list = fields.Array(key);
      for (std::size_t i = 0; list && i < list->size(); ++i) {
        if (!(*list)[i].is_string()) {
          fields.Fail(fields.EntryName(key) + "[" + std::to_string(i) + "]",
                      "is " + DescribeJson((*list)[i]) + ", expected a clip name (\"\" for none)");
          break;
        }
        names->push_back((*list)[i].get<std::string>());
      }
    }
    // Ok() is asked first so that the initial 0, left in place by a failed read, is not reported
    // as a range error on top of the real problem. At least one source is required; 32 is still
    // accepted.
    if (fields.Ok() && (settings.effectSources < 1 || settings.effectSources > 32)) {
      fields.Fail("effectSources = " + std::to_string(settings.effectSources), "expected 1 to 32");
    }
    if (!fields.Ok()) {
      problem = fields.Problem();
      return std::nullopt;
    }
    return settings;
  }
};

// Pairs a clip's name in the library with the member that receives it, so Setting can fill them
// all in one loop. The name is looked up as written, so its spelling and case must match the
// clip's.
constexpr std::pair<std::string_view, engine::AudioClipPtr SoundManager::*> kNamedClips[] = {
    {"IntroSFX", &SoundManager::IntroSFX},
    {"DailyBonus", &SoundManager::DailyBonus},
    {"GetCoin", &SoundManager::GetCoin},
    {"StarBoxComing", &SoundManager::StarBoxComing},
    {"StarBoxClose", &SoundManager::StarBoxClose},
    {"StarBoxGetItem", &SoundManager::StarBoxGetItem},
    {"Popup", &SoundManager::Popup},
    {"PopupShop", &SoundManager::PopupShop},
    {"ButtonPush", &SoundManager::ButtonPush},
    {"PlayButtonPush", &SoundManager::PlayButtonPush},
    {"StageButtonPush", &SoundManager::StageButtonPush},
    {"MissionPopupOpen", &SoundManager::MissionPopupOpen},
    {"MissionPopupClose", &SoundManager::MissionPopupClose},
    {"BlockTouch", &SoundManager::BlockTouch},
    {"BlockSwap", &SoundManager::BlockSwap},
    {"BlockDrop", &SoundManager::BlockDrop},
    {"BlockDestroy", &SoundManager::BlockDestroy},
    {"BlockCreateItem", &SoundManager::BlockCreateItem},
    {"BombDirect", &SoundManager::BombDirect},
    {"BombX", &SoundManager::BombX},
    {"BombCircle", &SoundManager::BombCircle},
    {"BombCross", &SoundManager::BombCross},
    {"BombBigCross", &SoundManager::BombBigCross},
    {"BombBigX", &SoundManager::BombBigX},
    {"BombDoubleCircle", &SoundManager::BombDoubleCircle},
    {"BombRainbow", &SoundManager::BombRainbow},
    {"BombDoubleRainbow", &SoundManager::BombDoubleRainbow},
    {"ComboMatch", &SoundManager::ComboMatch},
    {"Combo_Nice", &SoundManager::Combo_Nice},
    {"Combo_Perfect", &SoundManager::Combo_Perfect},
    {"Combo_Fantastic", &SoundManager::Combo_Fantastic},
    {"Hint", &SoundManager::Hint},
    {"GetStarInPlay", &SoundManager::GetStarInPlay},
    {"UseHammer", &SoundManager::UseHammer},
    {"UseShuffle", &SoundManager::UseShuffle},
    {"ClearFirework", &SoundManager::ClearFirework},
    {"RemainMoveFireworkShoot", &SoundManager::RemainMoveFireworkShoot},
    {"ClearBravo", &SoundManager::ClearBravo},
    {"ClearStar", &SoundManager::ClearStar},
    {"ClearPopup", &SoundManager::ClearPopup},
    {"FailPopup", &SoundManager::FailPopup},
    {"ShowFiveCount", &SoundManager::ShowFiveCount},
    {"GetFiveCount", &SoundManager::GetFiveCount},
    {"CollectRelic", &SoundManager::CollectRelic},
    {"CheckMissionClear", &SoundManager::CheckMissionClear},
    {"Oak", &SoundManager::Oak},
    {"Box", &SoundManager::Box},
    {"Sand", &SoundManager::Sand},
    {"Floor", &SoundManager::Floor},
    {"StoneFloor", &SoundManager::StoneFloor},
    {"ColorCup", &SoundManager::ColorCup},
    {"Bubble", &SoundManager::Bubble},
    {"Prison", &SoundManager::Prison},
    {"Ice", &SoundManager::Ice},
    {"Lamp", &SoundManager::Lamp},
    {"Nelumbo", &SoundManager::Nelumbo},
    {"GiftBox", &SoundManager::GiftBox},
    {"Band", &SoundManager::Band},
    {"BigGoldBox", &SoundManager::BigGoldBox},
    {"ChangeChameleon", &SoundManager::ChangeChameleon},
    {"ColorBox", &SoundManager::ColorBox},
    {"Lava", &SoundManager::Lava},
    {"TimeBombNoTime", &SoundManager::TimeBombNoTime},
    {"TimeBomb", &SoundManager::TimeBomb},
    {"SuperBomb", &SoundManager::SuperBomb},
    {"GoldMine", &SoundManager::GoldMine},
    {"Pick", &SoundManager::Pick},
    {"BigEntrails", &SoundManager::BigEntrails},
    {"Gear", &SoundManager::Gear},
    {"WaterWave", &SoundManager::WaterWave},
    {"RelicDrop", &SoundManager::RelicDrop},
    {"RouletteSpin", &SoundManager::RouletteSpin},
    {"RouletteItem", &SoundManager::RouletteItem},
    {"RouletteClap", &SoundManager::RouletteClap},
    {"Lemon", &SoundManager::Lemon},
    {"clamOpen", &SoundManager::clamOpen},
    {"clamBroken", &SoundManager::clamBroken},
    {"poolHit", &SoundManager::poolHit},
    {"MetalDestroy", &SoundManager::MetalDestroy},
    {"TurnSwitch", &SoundManager::TurnSwitch},
    {"TurnDestroy", &SoundManager::TurnDestroy},
    {"GearActive", &SoundManager::GearActive},
    {"GearPush", &SoundManager::GearPush},
    {"GiftBoxOpen", &SoundManager::GiftBoxOpen},
    {"CashBlockSelect", &SoundManager::CashBlockSelect},
    {"RailActive", &SoundManager::RailActive},
    {"CameraFalsh", &SoundManager::CameraFalsh},
    {"DuckPond", &SoundManager::DuckPond},
    {"Jam", &SoundManager::Jam},
    {"LavaCreate", &SoundManager::LavaCreate},
    {"BandageCreate", &SoundManager::BandageCreate},
    {"Metal_Oak", &SoundManager::Metal_Oak},
    {"DropRelic_0", &SoundManager::DropRelic_0},
    {"DropRelic_1", &SoundManager::DropRelic_1},
    {"RouletteBravo", &SoundManager::RouletteBravo},
    {"Inverse_Color_0", &SoundManager::Inverse_Color_0},
    {"Inverse_Color_1", &SoundManager::Inverse_Color_1},
    {"Double_Open", &SoundManager::Double_Open},
    {"Double_Close", &SoundManager::Double_Close},
};

}  // namespace

// May be called again for new settings: members are reassigned, the old sources are destroyed and
// both lists are emptied before being refilled.
void SoundManager::Setting(std::string_view settings) {
  // Done before the settings are read, so the named clips are available even when the settings
  // turn out to be missing or invalid.
  for (const auto& [name, field] : kNamedClips) this->*field = engine::AudioClipLibrary::Get(name);
  const std::optional<SoundSettings> data = ResourceLoader<SoundSettings>::LoadResource(
      settings, "no music plays and effects take one source", IfMissing::Log);
  // Sources are made ahead of the early return below. Without settings there is still one effect
  // source, so named effects can be heard, while both numbered lists stay empty.
  MakeSources(data ? data->effectSources : 1);
  sceneBGM.clear();
  soundClip.clear();
  if (!data) return;
  engine::BoundedLog missing(engine::LogLevel::Warning, std::string(settings));
  for (auto [names, clips] : {std::pair{&data->sceneBGM, &sceneBGM}, std::pair{&data->soundClip, &soundClip}}) {
    for (const std::string& name : *names) {
      // An empty name is a deliberate gap and gives a null clip without a warning; only a name the
      // library does not know is reported.
      engine::AudioClipPtr clip = name.empty() ? nullptr : engine::AudioClipLibrary::Get(name);
      if (!name.empty() && !clip) {
        missing.Write(std::string(settings) + ": no clip " + engine::QuotedExcerpt(name) + "; it plays nothing");
      }
      // Null clips are stored too, because dropping one would shift every later id. With the names
      // "a", "", "b", id 2 must still mean "b".
      clips->push_back(std::move(clip));
    }
  }
}

// Replaces all sources with new child objects of this manager, one for music and `effectSources`
// for effects.
void SoundManager::MakeSources(int effectSources) {
  // The sources sit on objects of their own, so the whole object is destroyed, not just the
  // component. A handle whose source is already gone is skipped.
  for (engine::Handle<engine::AudioSource>& source : SFXSource) {
    if (source) world().Destroy(&source->gameObject());
  }
  if (BGMSource) world().Destroy(&BGMSource->gameObject());
  engine::AudioSource& music = world().CreateObject("BGM", &transform()).AddComponent<engine::AudioSource>();
  // Music starts only through PlayBGM or ResumeRGM, once a clip has been chosen.
  music.playOnAwake = false;
  music.loop = true;
  BGMSource = &music;
  SFXSource.clear();
  for (int i = 0; i < effectSources; ++i) {
    engine::AudioSource& effect =
        world().CreateObject("SFX" + std::to_string(i), &transform()).AddComponent<engine::AudioSource>();
    effect.playOnAwake = false;
    SFXSource.emplace_back(&effect);
  }
}

void SoundManager::Update() {
  // Every frame: the volumes follow the player's switches the moment they change.
  engine::AudioSource* music = BGMSource.Get();
  // Without a PlayerData in the scene the volumes keep their last values. Switching sound off only
  // sets the volume to 0; playback itself is not stopped here.
  if (const PlayerData* player = PlayerData::GetInstance()) {
    if (music) music->volume = player->IsPlayBGM() ? kVolume : 0.f;
    const float effects = player->IsPlaySFX() ? kVolume : 0.f;
    for (const engine::Handle<engine::AudioSource>& source : SFXSource) {
      if (engine::AudioSource* effect = source.Get()) effect->volume = effects;
    }
  }
  // Has to follow the player's switch above, which would otherwise raise the volume again in the
  // same frame. Effects are not muted by IsAdsTime, and once it is cleared the next Update brings
  // the music back to the player's setting.
  if (IsAdsTime && music) music->volume = 0.f;
}

// An id outside the list leaves the current track playing. A valid id whose entry is null stops
// the music and starts nothing.
void SoundManager::PlayBGM(int id) {
  if (id < 0 || id >= static_cast<int>(sceneBGM.size())) {
    engine::Log::Warning("this");
    return;
  }
  if (!BGMSource) return;
  BGMSource->Stop();
  BGMSource->clip = sceneBGM[static_cast<std::size_t>(id)];
  if (BGMSource->clip) BGMSource->Play();
}

void SoundManager::PauseBGM() {
  if (BGMSource) BGMSource->Pause();
}

// Does nothing while music is playing, so a repeated call cannot restart the track. A paused
// source goes on from where it was; one that is stopped is started with the clip it holds.
void SoundManager::ResumeRGM() {
  if (!BGMSource || BGMSource->IsPlaying()) return;
  if (BGMSource->IsPaused()) {
    BGMSource->UnPause();
  } else {
    BGMSource->Play();
  }
}

void SoundManager::Play(const engine::AudioClipPtr& audioClip) {
  // Must precede the rocket test: if BombDirect itself has no clip, a null argument would compare
  // equal to it and start the throttle for nothing.
  if (!audioClip) return;
  if (audioClip == BombDirect) {
    // Many rockets go off at once; one sound stands for them all.
    if (isRocketSound) return;
    // Runs alongside the sound that is let through here; while it holds isRocketSound up, further
    // BombDirect requests are dropped, not queued.
    StartCoroutine(RocketSoundThrottle());
  }
  engine::AudioSource* chosen = nullptr;
  // Takes the first idle source. With three sources and the first two busy the third is used; with
  // all three busy the choice falls back to the first, so the effect is not dropped for want of a
  // free one.
  for (const engine::Handle<engine::AudioSource>& source : SFXSource) {
    if (source && !source->IsPlaying()) {
      chosen = source.Get();
      break;
    }
  }
  if (!chosen && !SFXSource.empty()) chosen = SFXSource.front().Get();
  if (chosen) chosen->PlayOneShot(audioClip);
}

// An unknown id is ignored without a log line, and an empty slot ends at the null check of the
// other overload.
void SoundManager::Play(int id) {
  if (id < 0 || id >= static_cast<int>(soundClip.size())) return;
  Play(soundClip[static_cast<std::size_t>(id)]);
}

// Looks the clip up in the library directly, so it need not be listed in the scene's settings. It
// still goes through Play, and so shares the rocket limit and the choice of source. A scene
// without a SoundManager stays silent.
void PlaySound(std::string_view clipName) {
  if (clipName.empty()) return;
  SoundManager* sound = SoundManager::GetInstance();
  if (!sound) return;
  sound->Play(engine::AudioClipLibrary::Get(clipName));
}

// Holds isRocketSound up for kRocketSoundSeconds, counted down by frame time in rocketSoundDelay.
engine::Routine SoundManager::RocketSoundThrottle() {
  isRocketSound = true;
  rocketSoundDelay = kRocketSoundSeconds;
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    rocketSoundDelay -= engine::Time::DeltaTime();
    // Repeated float subtraction may leave a tiny remainder. With a delay of 0.1 and frames of
    // 0.02, for instance, five steps end near 0 but perhaps just above it; the slack counts that
    // as finished instead of waiting one more frame.
    if (rocketSoundDelay <= engine::kTimeSlack) break;
  }
  // From here on the next BombDirect request is played again and starts a new wait.
  isRocketSound = false;
}

}  // namespace game
