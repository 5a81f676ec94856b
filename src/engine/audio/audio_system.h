#pragma once
// The world's sound: the backend (none headless), the listener's volume and pause, and the
// per-frame step of every playing source. Sources advance by the unscaled frame time in the
// animation phase (a paused game's time scale does not stop its sounds; the listener's pause
// does), and a changed volume reaches the backend in the same step. The backend is set before the
// first frame (or not at all, headless).

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

class AudioSource;

class AudioSystem : public WorldSystem {  // world.GetSystem<AudioSystem>()
 public:
  void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
  AudioBackend* BackendOrNull() const { return backend_.get(); }

  float ListenerVolume() const { return listenerVolume_; }
  // Clamped to 0..1.
  void SetListenerVolume(float volume);
  bool IsListenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);

  void OnAnimate() override;

 private:
  friend class AudioSource;

  // Without a backend, a source that starts a clip or a one-shot joins the list of sources that
  // may be sounding.
  void NoteSounding(AudioSource& source);

  std::unique_ptr<AudioBackend> backend_;
  float listenerVolume_ = 1.f;
  bool listenerPaused_ = false;
  std::vector<AudioSource*> sources_;  // this frame's, kept to spare an allocation a frame
  // Without a backend, every source with a clip or a one-shot under way, in the order they
  // started; one that fell silent leaves at the next step. Without a backend a silent source's step
  // does nothing (the volume it would send goes nowhere), so only these are stepped.
  std::vector<Handle<AudioSource>> sounding_;
};

}  // namespace engine
