#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

class AudioClip;

/// Identifies one playing sound between the audio system and its backend.
using VoiceId = uint32_t;

/// How a voice plays: the gain (source volume, one-shot scale and mute
/// folded in), the speed, whether it repeats, and whether it goes on through
/// the global pause (interface sounds of a pause menu).
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool ignoresPause = false;
    bool operator==(const VoiceSettings&) const = default;
};

/// `s` with a NaN or infinite volume or pitch replaced by `fallback`'s: one
/// such value would stick in a voice's position and spoil every later sample.
inline VoiceSettings FiniteSettings(VoiceSettings s, const VoiceSettings& fallback) {
    if (!std::isfinite(s.volume)) s.volume = fallback.volume;
    if (!std::isfinite(s.pitch)) s.pitch = fallback.pitch;
    return s;
}

/// The sound output behind the audio system: the null backend for headless
/// runs, a mixer on the audio device for windowed ones. The system keeps
/// time and state itself; a backend only makes the sound.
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
