#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

class AudioSystem;

/// Plays clips at its object: one main clip (`Play`, looping or not) and any
/// number of overlapping one-shots. Playing with `playOnAwake` starts when the
/// source is enabled; disabling or destroying it stops everything. Time runs
/// on the audio system's clock: unscaled, held by the global pause unless
/// `ignoreListenerPause`. A NaN or infinite `volume` or `pitch` is refused:
/// the field goes back to its last finite value (with one warning).
/// With `spatialBlend` above 0 the sound is heard from the object's place:
/// full within `minDistance`, falling off beyond it until `maxDistance`,
/// shifted in pitch by its motion and the listener's (`dopplerLevel`). The
/// default, 0, is plain 2-D sound for interface sounds and music.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    bool ignoreListenerPause = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;

    /// Starts the clip from the beginning (resumes it when paused).
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    /// Resumes after Pause.
    void UnPause();
    /// Plays a clip once over whatever plays, at `volumeScale` of the source's volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    /// Something plays and is not paused.
    bool isPlaying() const;
    /// Seconds into the main clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<AudioSource>& c);

  private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    AudioSystem* system() const;
    VoiceSettings SettingsFor(float volumeScale, bool looping) const;
    void StopVoices();
    void DropFinished();
    void RefuseNonFinite();

    VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    mutable bool reportedNoSystem_ = false;
    bool reportedNonFinite_ = false;
    float lastVolume_ = 1, lastPitch_ = 1;
};

}  // namespace engine
