#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/race/ReplayRecording.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// The race's replay: records every racer's pose each physics step from the
/// start until StopRecording, then plays the race back with the racers'
/// bodies held kinematic and their race components paused, poses interpolated.
class ReplayManager : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    /// The scene-wide instance (the one on the race manager's object); null once gone.
    static inline engine::Ptr<ReplayManager> instance;

    /// Upper bound of the recording's memory; a longer race is kept at a coarser rhythm.
    float memoryBudgetMB = 16;
    float playbackSpeed = 1;
    bool loopPlayback = false;
    /// The racers of the recording, in recording order.
    std::vector<Object> racers;
    bool isRecording = false;
    bool isPlaying = false;
    bool playbackPaused = false;
    /// Seconds into the playback.
    float playbackTime = 0;
    /// How far the playback is, 0..1.
    float replayPercentage = 0;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    /// Records every racer of the scene (every object with racer statistics).
    void GetRacersAndStartRecording();
    /// Records these racers from the next physics step on (a new recording).
    void GetRacersAndStartRecording(const std::vector<engine::GameObject*>& list);
    /// Ends the recording; what was recorded stays for the playback.
    void StopRecording();
    /// The recording holds at least one frame.
    bool HasRecordedFrames() const;
    /// Stops recording and plays the recording from its start (nothing without frames).
    void StartPlayback();
    /// Ends the playback and gives the racers their bodies and components back.
    void StopPlayback();
    /// Plays again from the start.
    void RestartReplay();
    /// Holds or resumes the playback.
    void TogglePlaybackPause();
    /// How far the playback is, clamped to 0..1.
    float GetReplayPercentage() const;
    /// Seconds the recording covers.
    float RecordedSeconds() const;
    /// The number of recorded racers.
    int32_t RecordedRacerCount() const;
    /// Recorded racer `index`, or null when out of range or gone.
    engine::GameObject* RecordedRacer(int32_t index) const;

    const ReplayRecording& recording() const { return recording_; }

    static void Describe(engine::TypeBuilder<ReplayManager>& c);

  private:
    struct Held {
        engine::Ptr<engine::Rigidbody> body;
        bool wasKinematic = false;
        std::vector<engine::Ptr<engine::Component>> paused;  // race components switched off
    };
    void Hold();
    void Release();
    void ShowPoses();

    ReplayRecording recording_;
    std::vector<ReplayPose> step_;  // scratch of one step's poses
    std::vector<Held> held_;
};

}  // namespace game
