/*
 * Plays short synthesised clips through the mixer backend of an offscreen app and counts the
 * channels they occupy. One sound table both opens the app and fills the clip library, so a clip
 * fetched by name is one the mixer has a sound for. Tests start and stop sounds through
 * AudioSource, or call the mixer directly, and then ask it for the channels held under a source's
 * id.
 */
#include "engine/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/sdl/offscreen_app.h"

namespace engine::sdl {
namespace {

SoundTable TestSounds() {
  return SoundTable::Parse(R"({"clips": {
      "TestLoop": {"wave": "square", "notes": [440], "noteSeconds": 0.5},
      "TestPing": {"wave": "sine", "notes": [880], "noteSeconds": 0.5}}})",
                           "test sounds");
}

struct MixerAudioTest : ::testing::Test {
  SoundTable sounds = TestSounds();
  // Takes `sounds` in its constructor, so it must stay declared after it.
  testing::OffscreenApp offscreen{64, 64, {}, sounds};
  MixerAudio* mixer = nullptr;

  void SetUp() override {
    ASSERT_NE(offscreen.app, nullptr);
    sounds.AddToClipLibrary();
    // The cast gives null for a missing backend as well as for one of another type; the assertion
    // below covers both.
    mixer = dynamic_cast<MixerAudio*>(offscreen.world.GetSystem<AudioSystem>().BackendOrNull());
    ASSERT_NE(mixer, nullptr) << "the dummy device always opens offscreen";
  }

  AudioSource& AddSource(const char* clip) {
    AudioSource& source = offscreen.world.CreateObject("speaker").AddComponent<AudioSource>();
    // Only the test's own calls may start a sound, or the channel counts would be off.
    source.playOnAwake = false;
    source.clip = AudioClipLibrary::Get(clip);
    return source;
  }
};

TEST_F(MixerAudioTest, SourcesPlayAndStopOnlyTheirOwnSounds) {
  EXPECT_TRUE(mixer->HasClip("TestLoop"));
  AudioSource& music = AddSource("TestLoop");
  // A looping clip cannot run out during the test, so its channel is freed only by a stop or a
  // replacement.
  music.loop = true;
  AudioSource& effects = AddSource("TestPing");
  music.Play();
  effects.PlayOneShot(AudioClipLibrary::Get("TestPing"));
  effects.PlayOneShot(AudioClipLibrary::Get("TestPing"));
  EXPECT_EQ(mixer->PlayingChannelsOf(music.Id()), 1);
  EXPECT_EQ(mixer->PlayingChannelsOf(effects.Id()), 2) << "one-shots overlap";

  music.Play();
  EXPECT_EQ(mixer->PlayingChannelsOf(music.Id()), 1) << "playing again replaces the source's own clip";
  effects.Stop();
  EXPECT_EQ(mixer->PlayingChannelsOf(effects.Id()), 0);
  EXPECT_EQ(mixer->PlayingChannelsOf(music.Id()), 1) << "another source's stop leaves the music on";
  music.Stop();
  EXPECT_EQ(mixer->PlayingChannels(), 0);
}

TEST_F(MixerAudioTest, AClipWithoutASoundIsLoggedOnceAndPlaysNothing) {
  LogCapture log;
  AudioSource& source = AddSource("TestPing");
  AudioClip unknown{"NoSuchClip", 0.2f};
  // Goes straight to the mixer, with a clip built by hand whose name is not in the sound table.
  mixer->PlayOneShot(source.Id(), unknown, 1.f, 1.f);
  mixer->PlayOneShot(source.Id(), unknown, 1.f, 1.f);
  EXPECT_EQ(mixer->PlayingChannels(), 0);
  int lines = 0;
  for (const std::string& line : log.Lines()) lines += line.find("'NoSuchClip'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(MixerAudioTest, TheListenersPauseHoldsEverySound) {
  AudioSource& source = AddSource("TestLoop");
  source.loop = true;
  source.Play();
  mixer->SetPaused(true);
  // For channel -1 SDL_mixer returns the number of paused channels, here the single looping one.
  EXPECT_EQ(Mix_Paused(-1), 1);
  mixer->SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(mixer->PlayingChannelsOf(source.Id()), 1);
}

}  // namespace
}  // namespace engine::sdl
