/*
 * Checks how SoundManager turns requests into calls on audio sources, without making a sound.
 * SoundWorld points the resources at the game's real assets, loads the sound table, puts the
 * recording Speakers behind the audio system and then calls Setting on a new manager. What the
 * sources play ends up in a Heard record, shared by the test and the backend. The tests read that
 * record together with the sources' own volume, clip and time. Music has one source of its own,
 * while effects share a group of them.
 */
#include "foundation/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_table.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "foundation/record_world.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

constexpr float kFrame = 0.1f;

// What the sources ask the speakers to play: "<source id> <clip>".
struct Heard {
  std::vector<std::string> plays;
  // The space in front of the name makes the whole clip name match, so a longer name with the same
  // ending is not counted. Looped plays count too, as the clip name comes last in both forms.
  int Count(const std::string& clip) const {
    int n = 0;
    for (const std::string& play : plays) n += play.ends_with(" " + clip) ? 1 : 0;
    return n;
  }
};

// The audio system takes ownership of its backend, so the backend writes into a shared record that
// the test can still read.
class Speakers : public engine::AudioBackend {
 public:
  explicit Speakers(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
  void Play(engine::AudioSourceId id, const engine::AudioClip& clip, float, float, bool loop) override {
    heard_->plays.push_back(std::to_string(id) + (loop ? " loop " : " ") + clip.name);
  }
  void PlayOneShot(engine::AudioSourceId id, const engine::AudioClip& clip, float, float) override {
    heard_->plays.push_back(std::to_string(id) + " " + clip.name);
  }
  void Stop(engine::AudioSourceId) override {}
  void Pause(engine::AudioSourceId) override {}
  void UnPause(engine::AudioSourceId) override {}
  void SetVolume(engine::AudioSourceId, float) override {}
  void SetPaused(bool) override {}

 private:
  std::shared_ptr<Heard> heard_;
};

struct SoundWorld : testing::RecordWorld {
  // Must be declared before the manager: Make runs while the members are initialised and changes
  // the root, so a later declaration would save the changed one. The record below has to precede
  // the manager too, because Make hands it to the backend.
  std::filesystem::path previousRoot = engine::Resources::Root();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  SoundManager& sound = Make();

  // The order matters: the root leads to the sound table, the table fills the clip library, and
  // Setting comes last, when clips and backend are in place.
  SoundManager& Make() {
    engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
    engine::SoundTable::Load().AddToClipLibrary();
    world.GetSystem<engine::AudioSystem>().SetBackend(std::make_unique<Speakers>(heard));
    SoundManager& made = world.CreateObject("SoundManager").AddComponent<SoundManager>();
    made.Setting();
    return made;
  }
  // The root is shared by the whole program, so it is put back for the tests that follow.
  ~SoundWorld() { engine::Resources::SetRoot(previousRoot); }
  void Frames(int n) { world.RunFrames(n, kFrame); }
};

TEST(SoundManager, TheSceneDataGivesTheTracksTheNumberedClipsAndTheSources) {
  SoundWorld w;
  ASSERT_EQ(w.sound.sceneBGM.size(), 2u);
  EXPECT_EQ(w.sound.sceneBGM[0]->name, "Music_Main");
  EXPECT_EQ(w.sound.sceneBGM[1]->name, "Music_Stage");
  ASSERT_EQ(w.sound.soundClip.size(), 72u);
  // A numbered clip and its named member are the same object. Numbers may also have gaps, such as
  // 25, which holds no clip.
  EXPECT_EQ(w.sound.soundClip[15], w.sound.BombDirect);
  EXPECT_EQ(w.sound.soundClip[25], nullptr);
  EXPECT_EQ(w.sound.SFXSource.size(), 8u);
  EXPECT_EQ(w.sound.Double_Close->name, "Double_Close");
  EXPECT_TRUE(w.sound.BGMSource->loop);
}

TEST(SoundManager, TheSwitchesSetTheVolumesEveryFrame) {
  struct Case {
    bool music, effects, adsTime;
    float musicVolume, effectVolume;
  };
  // The third case has the music switched on during an advertisement: the music is muted all the
  // same, while the effects keep their 0.8.
  for (const Case c :
       {Case{true, false, false, 0.8f, 0.f}, Case{false, true, false, 0.f, 0.8f}, Case{true, true, true, 0.f, 0.8f}}) {
    SoundWorld w;
    w.player.SetIsPlayBGM(c.music);
    w.player.SetIsPlaySFX(c.effects);
    w.sound.IsAdsTime = c.adsTime;
    w.Frames(1);
    EXPECT_EQ(w.sound.BGMSource->volume, c.musicVolume);
    for (const auto& source : w.sound.SFXSource) EXPECT_EQ(source->volume, c.effectVolume);
  }
  // Without the player's record the volumes stay as they are.
  SoundWorld w;
  w.world.Destroy(&w.player.gameObject());
  // This frame lets the destruction go through. Only then is the volume set by hand, so the next
  // frame shows whether anything still writes to it.
  w.Frames(1);
  w.sound.BGMSource->volume = 0.3f;
  w.Frames(1);
  EXPECT_EQ(w.sound.BGMSource->volume, 0.3f);
}

TEST(SoundManager, TheRocketSoundPlaysAtMostOnceInOneAndAHalfSeconds) {
  SoundWorld w;
  // The requests fall at 0, 0.5 and 1.0 s; only the first is heard. The other two are dropped, not
  // put off: the next request after the wait brings the count to 2 and no further.
  for (int request = 0; request < 3; ++request) {
    w.sound.Play(w.sound.BombDirect);
    w.Frames(5);  // 0.5 s
  }
  EXPECT_EQ(w.heard->Count("BombDirect"), 1);
  w.Frames(1);  // 1.6 s after the first
  w.sound.Play(w.sound.BombDirect);
  EXPECT_EQ(w.heard->Count("BombDirect"), 2);
  w.sound.Play(w.sound.BombX);
  w.sound.Play(w.sound.BombX);
  EXPECT_EQ(w.heard->Count("BombX"), 2) << "other sounds are not held back";
}

TEST(SoundManager, AnEffectTakesTheFirstIdleSourceOrTheFirstWhenAllAreBusy) {
  SoundWorld w;
  std::vector<std::string> expected;
  // No frame runs between the requests, so each source is still busy when the next effect comes
  // and the choice moves on by one. The ninth effect finds none idle and goes to the first source.
  for (const auto& source : w.sound.SFXSource) {
    w.sound.Play(w.sound.ClearBravo);
    expected.push_back(std::to_string(source->Id()) + " ClearBravo");
  }
  w.sound.Play(w.sound.GetCoin);
  expected.push_back(std::to_string(w.sound.SFXSource[0]->Id()) + " GetCoin");
  EXPECT_EQ(w.heard->plays, expected);
  // Four ways to name no sound: an empty clip, the gap at 25, the first number past the 72 clips,
  // and a negative one.
  w.sound.Play(engine::AudioClipPtr{});
  w.sound.Play(25);
  w.sound.Play(72);
  w.sound.Play(-1);
  EXPECT_EQ(w.heard->plays.size(), expected.size()) << "a missing clip or number plays nothing";
  w.sound.Play(16);
  EXPECT_EQ(w.heard->Count("BombX"), 1);
}

TEST(SoundManager, OneMusicSourcePlaysTheTrackOfTheSceneFromItsStart) {
  SoundWorld w;
  w.sound.PlayBGM(0);
  EXPECT_EQ(w.heard->plays.back(), std::to_string(w.sound.BGMSource->Id()) + " loop Music_Main");
  w.Frames(3);
  w.sound.PauseBGM();
  EXPECT_FALSE(w.sound.BGMSource->IsPlaying());
  w.sound.ResumeRGM();
  EXPECT_TRUE(w.sound.BGMSource->IsPlaying());
  EXPECT_GT(w.sound.BGMSource->Time(), 0.f) << "resumed where it was";
  w.sound.PlayBGM(1);
  EXPECT_EQ(w.sound.BGMSource->clip->name, "Music_Stage");
  EXPECT_EQ(w.sound.BGMSource->Time(), 0.f);

  engine::LogCapture log;
  // There are two tracks, so 2 is the first number past the end. Both bad numbers log a warning
  // and leave the current track in place.
  w.sound.PlayBGM(2);
  w.sound.PlayBGM(-1);
  EXPECT_EQ(w.sound.BGMSource->clip->name, "Music_Stage") << "no such track changes nothing";
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[warning] this", "[warning] this"}));
}

// Uses a plain world, since SoundWorld would load the real assets. The count of 0 lies outside 1
// to 32 and is replaced by a single source, so effects still have somewhere to play.
TEST(SoundManager, ABadSceneDataFileLeavesOneEffectSourceAndNoMusic) {
  testing::TempAssets assets;
  assets.Write("settings/sound_manager", R"({"effectSources": 0, "sceneBGM": [], "soundClip": []})");
  engine::World world;
  engine::LogCapture log;
  SoundManager& sound = world.CreateObject("SoundManager").AddComponent<SoundManager>();
  sound.Setting();
  EXPECT_EQ(sound.SFXSource.size(), 1u);
  EXPECT_TRUE(sound.sceneBGM.empty());
  EXPECT_TRUE(log.Contains("settings/sound_manager: effectSources = 0: expected 1 to 32; no music plays"));
}

}  // namespace
}  // namespace game
