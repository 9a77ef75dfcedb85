#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/EngineService.h"

namespace engine {

class AudioClip;
class Engine;
class Object;

/// The engine's sound: every playing voice, the listener volume and the
/// global pause, on a clock of unscaled time that stands still while paused
/// (so game time scale does not bend sounds, and a pause holds them). It keeps
/// a record of clips started without looping, by clip name, for tests and
/// scripts. Output goes to a backend, silent by default.
class AudioSystem : public EngineService {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    /// Replaces the output (a device mixer); voices already playing are not moved.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() const { return *backend_; }

    float listenerVolume() const { return listenerVolume_; }
    /// The master volume, clamped to 0..1.
    void SetListenerVolume(float volume);
    bool paused() const { return paused_; }
    /// Holds or resumes every voice (except those that ignore the pause).
    void SetPaused(bool paused);
    /// Seconds of unscaled time, not counting the time spent paused.
    double audioTime() const;

    /// Starts a voice for `owner` (it stops when the owner is gone); 0 when the clip is null.
    /// A NaN or infinite volume or pitch is taken as 0 or 1 here, and as
    /// unchanged by Update: it would stop the voice's clock for good.
    VoiceId Play(const Object& owner, const std::shared_ptr<AudioClip>& clip,
                 const VoiceSettings& s);
    /// Ends a voice at once.
    void Stop(VoiceId voice);
    /// Holds or resumes one voice where it is.
    void SetVoicePaused(VoiceId voice, bool paused);
    /// Changes a voice's settings (volume, pitch, looping, pause exemption).
    void Update(VoiceId voice, const VoiceSettings& s);
    /// The voice exists and has not finished (a held voice counts as playing).
    bool IsPlaying(VoiceId voice) const;
    /// The voice is held by SetVoicePaused.
    bool IsVoicePaused(VoiceId voice) const;
    /// Seconds into the voice's clip, 0 for an unknown voice.
    double Position(VoiceId voice) const;
    size_t voiceCount() const { return voices_.size(); }

    /// Names of clips started without looping since the last clear, in order.
    const std::vector<std::string>& startedClips() const { return started_; }
    /// Starts the record afresh.
    void ClearStartedClips() { started_.clear(); }

    /// Ends finished voices and those whose owner is gone.
    void LateFrame() override;

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
        AudioVoice timing;
        std::weak_ptr<const char> owner;
    };
    double ClockFor(bool ignoresPause) const;
    const Voice* Find(VoiceId voice) const;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
    float listenerVolume_ = 1;
    bool paused_ = false;
    double pausedTotal_ = 0;
    double pausedSince_ = 0;
    std::vector<std::string> started_;
};

}  // namespace engine
