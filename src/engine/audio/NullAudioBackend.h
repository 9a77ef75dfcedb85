#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

/// The silent backend of headless runs: the audio system's model is all there is.
class NullAudioBackend : public AudioBackend {
  public:
    void Play(VoiceId, const AudioClip&, const VoiceSettings&) override {}
    void Update(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}
    void Pause(VoiceId, bool) override {}
    void SetListenerVolume(float) override {}
    void SetPaused(bool) override {}
};

}  // namespace engine
