/*
 * Builds small worlds, steps them in fixed frames and checks what audio sources then report
 * through IsPlaying and Time. The timeline tests set no backend, so the clip's progress comes from
 * stepping the world alone. Two tests hand the audio system a backend that turns each call into a
 * line of text: one checks those lines, the other compares timelines with and without it. The
 * order is the same throughout: set up the source, start it, run frames, then read its state.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Quarter-second frames add up exactly, so the instants below are exact.
constexpr float kFrame = 0.25f;

// The clip is built directly from a name and a length in seconds, so these tests need neither the
// clip library nor a sound table.
AudioClipPtr Clip(const char* name, float length) {
  return std::make_shared<const AudioClip>(AudioClip{name, length});
}

// The clip may be null, for tests of one-shots and of missing clips. Clearing playOnAwake leaves
// starting to the test's own calls. The source belongs to the world, so the reference must not be
// used once the world or its object is gone.
AudioSource& Source(World& world, AudioClipPtr clip) {
  auto& source = world.CreateObject("speaker").AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.clip = std::move(clip);
  return source;
}

TEST(AudioSource, IsPlayingFollowsTheClipTimeline) {
  struct Case {
    const char* name;
    bool loop;
    float pitch;
    int playingFrames;  // still playing after this many frames
    int stoppedAfter;   // and stopped after this many (0: never within 12)
  };
  // A frame moves the clip on by 0.25 times the pitch. At pitch 2 that is 0.5, so the one-second
  // clip ends on frame 2; at pitch 0.5 it is 0.125, so it ends on frame 8.
  const Case cases[] = {
      {"one second at pitch 1", false, 1.f, 3, 4},
      {"twice as fast", false, 2.f, 1, 2},
      {"half as fast", false, 0.5f, 7, 8},
      {"looping never ends", true, 1.f, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    AudioSource& source = Source(world, Clip("Popup", 1.f));
    source.loop = c.loop;
    source.pitch = c.pitch;
    source.Play();
    world.RunFrames(c.playingFrames, kFrame);
    EXPECT_TRUE(source.IsPlaying());
    if (c.stoppedAfter > 0) {
      // The same world carries on, so only the remaining frames are run: 4 - 3 = 1 for the first
      // case.
      world.RunFrames(c.stoppedAfter - c.playingFrames, kFrame);
      EXPECT_FALSE(source.IsPlaying());
      // A clip that ran out reports time 0, not its full length.
      EXPECT_FLOAT_EQ(source.Time(), 0.f);
    }
  }
}

TEST(AudioSource, LoopingTimeWrapsAtTheClipLength) {
  World world;
  AudioSource& source = Source(world, Clip("Stage", 1.f));
  source.loop = true;
  source.Play();
  // Five frames make 1.25 seconds; taking off the one-second length leaves 0.25.
  world.RunFrames(5, kFrame);
  EXPECT_FLOAT_EQ(source.Time(), 0.25f);
}

TEST(AudioSource, PauseHoldsTheTimelineUntilUnPause) {
  World world;
  AudioSource& source = Source(world, Clip("Popup", 1.f));
  source.Play();
  world.RunFrames(2, kFrame);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  // Ten frames are 2.5 seconds, enough to finish the clip if the pause did not hold it at 0.5.
  world.RunFrames(10, kFrame);
  EXPECT_FLOAT_EQ(source.Time(), 0.5f);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  // From 0.5 the first frame reaches 0.75, still playing, and the second reaches 1.0, the end.
  world.RunFrames(1, kFrame);
  EXPECT_TRUE(source.IsPlaying());
  world.RunFrames(1, kFrame);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, ListenerPauseHoldsEverySourceButTimeScaleDoesNot) {
  World world;
  AudioSource& source = Source(world, Clip("Popup", 1.f));
  source.Play();
  world.GetSystem<AudioSystem>().SetListenerPaused(true);
  // Two seconds pass, twice the clip's length, yet the timeline must not leave 0.
  world.RunFrames(8, kFrame);
  EXPECT_FLOAT_EQ(source.Time(), 0.f);
  world.GetSystem<AudioSystem>().SetListenerPaused(false);
  world.time().timeScale = 0.f;  // a paused game still hears its popups out
  world.RunFrames(4, kFrame);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, OneShotsKeepTheSourceBusyUntilTheyEnd) {
  World world;
  // One-shots bring their own clip, so the source works without one.
  AudioSource& source = Source(world, nullptr);
  EXPECT_FALSE(source.IsPlaying());
  source.PlayOneShot(Clip("BlockDestroy", 0.5f));
  source.PlayOneShot(Clip("ComboMatch", 0.75f), 0.5f);
  world.RunFrames(2, kFrame);
  EXPECT_TRUE(source.IsPlaying());  // the longer one has a quarter second left
  world.RunFrames(1, kFrame);
  EXPECT_FALSE(source.IsPlaying());
  // Stop must end one-shots as well as the main clip; no frame runs in between that could end this
  // one.
  source.PlayOneShot(Clip("BlockDestroy", 0.5f));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PlayWithoutAClipIsLoggedAndPlaysNothing) {
  World world;
  AudioSource& source = Source(world, nullptr);
  // The capture is set up before the calls because both messages are logged while they run.
  LogCapture log;
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(log.Contains("audio source on 'speaker' has no clip; nothing played"));
  EXPECT_TRUE(log.Contains("one-shot without a clip on 'speaker'"));
}

// Writes down every call the sources make.
class RecordingBackend : public AudioBackend {
 public:
  // The audio system takes ownership of the backend, so the list is shared: the test keeps its own
  // pointer to read the calls from.
  explicit RecordingBackend(std::shared_ptr<std::vector<std::string>> calls) : calls_(std::move(calls)) {}
  void Play(AudioSourceId, const AudioClip& clip, float volume, float pitch, bool loop) override {
    Write("play " + clip.name + " " + Number(volume) + " pitch " + Number(pitch) + (loop ? " loop" : ""));
  }
  // The pitch of a one-shot is not written down, so the expected lines say nothing about it.
  void PlayOneShot(AudioSourceId, const AudioClip& clip, float volume, float) override {
    Write("one-shot " + clip.name + " " + Number(volume));
  }
  void Stop(AudioSourceId) override { Write("stop"); }
  void Pause(AudioSourceId) override { Write("pause"); }
  void UnPause(AudioSourceId) override { Write("unpause"); }
  void SetVolume(AudioSourceId, float volume) override { Write("volume " + Number(volume)); }
  void SetPaused(bool paused) override { Write(paused ? "listener pause" : "listener resume"); }

 private:
  // Two decimals hide float rounding, so 0.8 * 0.5 is compared as the text "0.40".
  static std::string Number(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
  }
  void Write(std::string call) { calls_->push_back(std::move(call)); }
  std::shared_ptr<std::vector<std::string>> calls_;
};

TEST(AudioSource, BackendHearsPlaysVolumesAndStops) {
  World world;
  auto calls = std::make_shared<std::vector<std::string>>();
  AudioSystem& audio = world.GetSystem<AudioSystem>();
  audio.SetBackend(std::make_unique<RecordingBackend>(calls));
  audio.SetListenerVolume(0.5f);

  GameObject& o = world.CreateObject("music");
  // The object is off while the component is added and filled in, so playing on awake waits until
  // the clip, loop and volume are set.
  o.SetActive(false);
  auto& music = o.AddComponent<AudioSource>();
  music.clip = Clip("Title", 60.f);
  music.loop = true;
  music.volume = 0.8f;
  o.SetActive(true);  // plays on awake
  // Three volumes multiply here: source 0.8, listener 0.5 and the one-shot's own 0.5 give 0.20.
  music.PlayOneShot(Clip("ButtonPush", 0.2f), 0.5f);
  world.RunFrames(2, kFrame);  // the volume is unchanged: nothing is sent
  music.volume = 0.f;          // the music switch turned off
  // A changed volume reaches the backend during a step, not when the field is assigned.
  world.Step(kFrame);
  music.mute = true;  // still 0: nothing more
  world.Step(kFrame);
  audio.SetListenerPaused(true);
  audio.SetListenerPaused(false);
  music.Pause();
  music.UnPause();
  o.SetActive(false);
  // The whole list is compared, so an extra call or a different order fails as well as a missing
  // one.
  EXPECT_EQ(*calls,
            (std::vector<std::string>{"play Title 0.40 pitch 1.00 loop", "one-shot ButtonPush 0.20", "volume 0.00",
                                      "listener pause", "listener resume", "pause", "unpause", "stop"}));
}

// Without a backend only the sources that started a clip or a one-shot are stepped. The same
// script played in a world with a backend (where every source found is stepped) must leave every
// source's timeline the same after every frame: plays, pauses, one-shots, objects switched off and
// on, a source played while its object is off, a source destroyed while sounding, a source played
// again after it ended.
TEST(AudioSource, StepsOnlyTheSourcesSoundingWithoutABackendAsAFullWalkWould) {
  auto play = [](bool withBackend) {
    World world;
    if (withBackend) {
      world.GetSystem<AudioSystem>().SetBackend(
          std::make_unique<RecordingBackend>(std::make_shared<std::vector<std::string>>()));
    }
    // Handles, not references, because one source is destroyed midway and its handle must then
    // test as empty.
    std::vector<Handle<AudioSource>> sources;
    for (int i = 0; i < 4; ++i) sources.emplace_back(&Source(world, Clip("Popup", 1.f)));
    // These names refer to elements of the vector, so it must not grow after this point.
    const Handle<AudioSource>&a = sources[0], &b = sources[1], &c = sources[2], &d = sources[3];
    c->loop = true;
    std::vector<std::string> trace;
    // Each frame's actions come before its step. Source a plays during frames 0 and 1, is held at
    // 0.5 during 2 and 3, and ends with frame 5. Played again at 9, it ends with frame 12, which
    // leaves frame 13 to show it stopped.
    for (int frame = 0; frame < 14; ++frame) {
      switch (frame) {
        case 0:
          a->Play();
          b->PlayOneShot(Clip("BlockDestroy", 0.5f));
          break;
        case 2:
          a->Pause();
          c->Play();
          d->gameObject().SetActive(false);
          d->Play();  // on an object switched off: its timeline waits
          break;
        case 3:
          b->PlayOneShot(Clip("ComboMatch", 0.75f));
          b->gameObject().SetActive(false);
          break;
        case 4:
          a->UnPause();
          b->gameObject().SetActive(true);
          b->PlayOneShot(Clip("ButtonPush", 0.25f));
          break;
        case 6:
          world.Destroy(&c->gameObject());
          d->gameObject().SetActive(true);
          break;
        case 9:
          a->Play();
          d->PlayOneShot(Clip("ButtonPush", 0.25f));
          break;
        default:
          break;
      }
      world.Step(kFrame);
      std::string line = std::to_string(frame) + ":";
      for (const Handle<AudioSource>& s : sources) {
        if (!s) {
          line += " gone";
          continue;
        }
        line += ' ';
        line += std::to_string(s->Time());
        line += s->IsPlaying() ? " on" : " off";
        if (s->IsPaused()) line += " paused";
      }
      trace.push_back(line);
    }
    return trace;
  };
  // Each line starts with its frame number, so a mismatch shows the frame where the two runs part.
  EXPECT_EQ(play(false), play(true));
}

}  // namespace
}  // namespace engine
