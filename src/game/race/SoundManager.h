#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class AudioSource;
}

namespace game {

/// When the race music begins: at once, when the countdown routine begins, or at "GO!".
enum class MusicStart { Immediate = 0, BeforeCountdown = 1, AfterCountdown = 2 };
const engine::EnumTable& DescribeEnum(MusicStart);

/// The race's sound player: the music loop and the race's short sounds
/// (countdown, start, checkpoint, speed trap), silent while the stored
/// "Sound Status" is "False"; also puts the listener volume back after a pause.
class SoundManager : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// The scene-wide instance; null once its object is gone.
    static inline engine::Ptr<SoundManager> instance;

    MusicStart musicStart = MusicStart::BeforeCountdown;
    // Left empty, each clip is the game's own from audio/ (music_loop,
    // countdown_beep, start_horn, checkpoint).
    Clip music;  // looped
    Clip countdownSound;
    Clip startSound;
    Clip checkpointSound;
    Clip speedTrapSound;
    float musicVolume = 0.6f;
    float soundVolume = 1.0f;
    /// Where the music and the sounds play; made on this object when left empty.
    engine::Ptr<engine::AudioSource> musicSource;
    engine::Ptr<engine::AudioSource> soundSource;

    void Awake() override;
    void OnDestroy() override;

    /// Starts the music loop (once; again only after StopMusic), unless sound is off.
    void StartMusic();
    /// Stops the music loop.
    void StopMusic();
    /// Plays a clip once over whatever plays, unless sound is off or the clip is missing.
    void PlayDefaultSound(const Clip& clip);
    /// PlayDefaultSound of the countdown sound (each number of the countdown).
    void PlayCountdownSound();
    /// PlayDefaultSound of the start sound ("GO!").
    void PlayStartSound();
    /// PlayDefaultSound of the checkpoint sound.
    void PlayCheckpointSound();
    /// PlayDefaultSound of the speed-trap sound.
    void PlaySpeedTrapSound();
    /// Restores the listener volume: the stored "MasterVolume" when present, else 1.
    void SetVolume();
    /// The stored "Sound Status" allows sound (anything but "False").
    bool SoundOn() const;
    /// The music loop is playing.
    bool MusicPlaying() const;

    static void Describe(engine::TypeBuilder<SoundManager>& c);

  private:
    engine::AudioSource* Source(engine::Ptr<engine::AudioSource>& slot);
};

}  // namespace game
