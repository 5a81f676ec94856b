#pragma once
// The game's music and sound effects: one music source and a few effect sources, each effect
// playing once, overlapping, on the first free one (source 0 when all are busy). The player's
// music and effect switches are applied every frame, and the rocket sound plays at most once in
// 1.5 s. The tracks, the numbered clips and the number of effect sources are scene data
// (assets/settings/sound_manager.json); each named clip field holds the clip of its own name.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace game {

class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr float kVolume = 0.8f;
  static constexpr float kRocketSoundSeconds = 1.5f;
  static constexpr std::string_view kSettings = "settings/sound_manager";

  // While true the music is silent.
  bool IsAdsTime = false;
  engine::Handle<engine::AudioSource> BGMSource;
  // 0: the main screens' track, 1: the stage track.
  std::vector<engine::AudioClipPtr> sceneBGM;
  std::vector<engine::Handle<engine::AudioSource>> SFXSource;
  // Effects by number (Play(id)); an empty place plays nothing.
  std::vector<engine::AudioClipPtr> soundClip;
  engine::AudioClipPtr IntroSFX, DailyBonus, GetCoin, StarBoxComing, StarBoxClose, StarBoxGetItem, Popup, PopupShop,
      ButtonPush, PlayButtonPush, StageButtonPush, MissionPopupOpen, MissionPopupClose, BlockTouch, BlockSwap,
      BlockDrop, BlockDestroy, BlockCreateItem, BombDirect, BombX, BombCircle, BombCross, BombBigCross, BombBigX,
      BombDoubleCircle, BombRainbow, BombDoubleRainbow, ComboMatch, Combo_Nice, Combo_Perfect, Combo_Fantastic, Hint,
      GetStarInPlay, UseHammer, UseShuffle, ClearFirework, RemainMoveFireworkShoot, ClearBravo, ClearStar, ClearPopup,
      FailPopup, ShowFiveCount, GetFiveCount, CollectRelic, CheckMissionClear, Oak, Box, Sand, Floor, StoneFloor,
      ColorCup, Bubble, Prison, Ice, Lamp, Nelumbo, GiftBox, Band, BigGoldBox, ChangeChameleon, ColorBox, Lava,
      TimeBombNoTime, TimeBomb, SuperBomb, GoldMine, Pick, BigEntrails, Gear, WaterWave, RelicDrop, RouletteSpin,
      RouletteItem, RouletteClap, Lemon, clamOpen, clamBroken, poolHit, MetalDestroy, TurnSwitch, TurnDestroy,
      GearActive, GearPush, GiftBoxOpen, CashBlockSelect, RailActive, CameraFalsh, DuckPond, Jam, LavaCreate,
      BandageCreate, Metal_Oak, DropRelic_0, DropRelic_1, RouletteBravo, Inverse_Color_0, Inverse_Color_1, Double_Open,
      Double_Close;
  float rocketSoundDelay = 0.f;
  bool isRocketSound = false;

  // Makes the music source and `effectSources` effect sources on objects of its own, fills every
  // named clip from the clip library, and reads the tracks and numbered clips from `settings`
  // (a missing or bad file leaves them empty, logged).
  void Setting(std::string_view settings = kSettings);

  void PlayBGM(int id);
  void PauseBGM();
  void ResumeRGM();
  void Play(const engine::AudioClipPtr& audioClip);
  void Play(int id);

  void Update() override;

 private:
  void MakeSources(int effectSources);
  engine::Routine RocketSoundThrottle();
};

// The clip of that name from the clip library, once, when the scene has a sound manager; an
// empty or unknown name plays nothing.
void PlaySound(std::string_view clipName);

}  // namespace game
