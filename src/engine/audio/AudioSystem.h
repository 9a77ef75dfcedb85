#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/FrameVelocity.h"
#include "engine/audio/SpatialAudio.h"
#include "engine/core/EngineService.h"

namespace engine {

class AudioClip;
class Component;
class Engine;
class Transform;

/// The engine's sound: every playing voice, the listener volume and the
/// global pause, on a clock of unscaled time that stands still while paused
/// (so game time scale does not bend sounds, and a pause holds them). It keeps
/// a record of clips started without looping, by clip name, for tests and
/// scripts. Voices with a spatial blend are heard from their owner's object:
/// at the end of each frame the listener (the object the listener finder
/// gives, the active camera in the game) and every placed voice are located,
/// their velocities taken from their motion between frames, and each voice's
/// gain, pitch and direction worked out (SpatialAudio); a voice's clock runs
/// at the pitch heard. Output goes to a backend, silent by default.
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

    /// Where the listener is each frame: an object's transform, or null to
    /// leave it where it was (at the origin, facing +z, before the first).
    using ListenerFinder = std::function<const Transform*()>;
    void SetListenerFinder(ListenerFinder find) { findListener_ = std::move(find); }
    const ListenerPose& listener() const { return listener_; }

    /// Starts a voice for `owner` at the owner's object (it stops when the owner is gone);
    /// 0 when the clip is null. A NaN or infinite volume or pitch is taken as 0 or 1 here,
    /// and as unchanged by Update: it would stop the voice's clock for good.
    VoiceId Play(const Component& owner, const std::shared_ptr<AudioClip>& clip,
                 const VoiceSettings& s);
    /// Ends a voice at once.
    void Stop(VoiceId voice);
    /// Holds or resumes one voice where it is.
    void SetVoicePaused(VoiceId voice, bool paused);
    /// Changes a voice's settings (volume, pitch, looping, pause exemption, 3-D);
    /// the backend hears of it at the end of the frame.
    void Update(VoiceId voice, const VoiceSettings& s);
    /// The voice exists and has not finished (a held voice counts as playing).
    bool IsPlaying(VoiceId voice) const;
    /// The voice is held by SetVoicePaused.
    bool IsVoicePaused(VoiceId voice) const;
    /// Seconds into the voice's clip, 0 for an unknown voice.
    double Position(VoiceId voice) const;
    /// The voice as the backend last heard it (gain and pitch with distance and
    /// Doppler, its direction); defaults for an unknown voice.
    VoiceSettings Heard(VoiceId voice) const;
    size_t voiceCount() const { return voices_.size(); }

    /// Names of clips started without looping since the last clear, in order: the last
    /// kMaxRecorded of them at least (a long session drops the older half at a time).
    const std::vector<std::string>& startedClips() const { return started_; }
    static constexpr size_t kMaxRecorded = 1000;
    /// Starts the record afresh.
    void ClearStartedClips() { started_.clear(); }

    /// Ends finished voices and those whose owner is gone, moves the listener
    /// and tells the backend how each voice is heard now.
    void LateFrame() override;

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;  // as asked
        VoiceSettings heard;     // as last sent to the backend
        AudioVoice timing;
        std::weak_ptr<const char> owner;
        const Transform* place;  // the owner's object's; read only while the owner lives
        FrameVelocity motion;
    };
    double ClockFor(bool ignoresPause) const;
    const Voice* Find(VoiceId voice) const;
    void MoveListener(float dt);
    /// Settings as asked, with the listener's view of a voice at `place` folded in.
    VoiceSettings Hear(const VoiceSettings& s, const Transform& place, Vector3 velocity) const;
    /// Sends the voice's settings as heard now, if they changed; its clock follows the pitch.
    void Refresh(VoiceId id, Voice& v);
    /// A new voice's motion: that of a voice of the same owner, else at rest where it is.
    FrameVelocity MotionFor(const Transform& place) const;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
    float listenerVolume_ = 1;
    bool paused_ = false;
    double pausedTotal_ = 0;
    double pausedSince_ = 0;
    std::vector<std::string> started_;
    ListenerFinder findListener_;
    ListenerPose listener_;
    FrameVelocity listenerMotion_;
    const Transform* listenerPlace_ = nullptr;
};

}  // namespace engine
