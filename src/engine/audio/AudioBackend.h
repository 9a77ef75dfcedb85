#pragma once
#include <cmath>
#include <cstdint>

#include "engine/audio/SpatialAudio.h"

namespace engine {

class AudioClip;

/// Identifies one playing sound between the audio system and its backend.
using VoiceId = uint32_t;

/// How a voice plays: the gain (source volume, one-shot scale and mute
/// folded in), the speed, whether it repeats, whether it goes on through
/// the global pause (interface sounds of a pause menu), and how it sits in
/// the world. What a backend gets is as heard: the distance's fall-off and
/// the Doppler shift are in the gain and the speed, and `direction` says
/// where a placed voice (spatial blend above 0) comes from, in the
/// listener's space (x right, y up, z ahead).
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool ignoresPause = false;
    SpatialSettings spatial;
    Vector3 direction = Vector3::forward();
    bool operator==(const VoiceSettings&) const = default;
};

/// What a voice starts with when its own values are not numbers: silence at normal speed.
inline constexpr VoiceSettings kSilentVoice = [] {
    VoiceSettings s;
    s.volume = 0;
    return s;
}();

/// `s` with a NaN or infinite volume or pitch replaced by `fallback`'s: one
/// such value would stick in a voice's position and spoil every later sample.
inline VoiceSettings FiniteSettings(VoiceSettings s, const VoiceSettings& fallback) {
    if (!std::isfinite(s.volume)) s.volume = fallback.volume;
    if (!std::isfinite(s.pitch)) s.pitch = fallback.pitch;
    return s;
}

/// The sound output behind the audio system: the null backend for headless
/// runs, OpenAL on the sound device for windowed ones. The system keeps time,
/// state and the 3-D maths itself; a backend only makes the sound.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /// Starts a voice of a clip (the clip outlives the voice).
    virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    /// Changes a playing voice's settings.
    virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
    /// Ends a voice; its id is not used again.
    virtual void Stop(VoiceId voice) = 0;
    /// Holds or resumes one voice.
    virtual void Pause(VoiceId voice, bool paused) = 0;
    /// The master gain, 0..1.
    virtual void SetListenerVolume(float volume) = 0;
    /// Holds or resumes every voice except those that ignore the global pause.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
