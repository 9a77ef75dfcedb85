#pragma once
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/render/PcmSound.h"

namespace engine {

/// Mixes playing voices into stereo float frames at the device's rate:
/// resampled (clip rate and pitch) by linear interpolation, looped or
/// dropped at their end, held while paused (by themselves or by the global
/// pause unless they ignore it), scaled by their volume and the master's.
/// Gains glide over one block, so volume changes do not click. A limiter
/// lowers the whole mix when voices add up past full scale, instead of
/// clipping it; a mix within full scale passes unchanged. NaN or infinite
/// volumes and pitches are refused (a voice keeps its last good ones).
class SoundMixer {
  public:
    explicit SoundMixer(int outputRate) : outputRate_(outputRate) {}

    /// Starts a voice from the sound's first frame (an empty sound is ignored).
    void Play(VoiceId id, std::shared_ptr<const PcmSound> sound, const VoiceSettings& s);
    /// New volume, pitch, looping or pause exemption for a playing voice.
    void Update(VoiceId id, const VoiceSettings& s);
    void Stop(VoiceId id) { voices_.erase(id); }
    /// Holds or resumes one voice where it is.
    void Pause(VoiceId id, bool paused);
    /// The gain over everything, clamped to 0..1 (before the limiter).
    void SetMasterVolume(float volume);
    /// The global pause: holds every voice that does not ignore it.
    void SetPaused(bool paused) { paused_ = paused; }

    /// Writes `frames` interleaved stereo frames (left, right) and moves the voices on.
    void Mix(float* out, int frames);
    size_t voiceCount() const { return voices_.size(); }
    bool IsPlaying(VoiceId id) const { return voices_.count(id) > 0; }
    int outputRate() const { return outputRate_; }

  private:
    struct Voice {
        std::shared_ptr<const PcmSound> sound;
        VoiceSettings settings;
        double position = 0;  // in the clip's frames
        bool paused = false;
        float gain = 0;  // where the last block ended
    };
    /// Adds one voice into the block; false when it has played to its end.
    bool MixVoice(Voice& v, float* out, int frames);
    /// Applies the master gain and the limiter to a mixed block.
    void Limit(float* out, int frames);

    int outputRate_;
    std::map<VoiceId, Voice> voices_;
    float master_ = 1;
    float limiterGain_ = 1;
    bool paused_ = false;
};

}  // namespace engine
