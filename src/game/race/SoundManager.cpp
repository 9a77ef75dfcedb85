/*
 * Plays the race's music loop and its short sounds through two audio sources, which are created on
 * this object when first needed. Awake publishes the shared instance and fills in missing clips,
 * after which other code calls the play methods. Each start of music or sound reads the stored
 * sound setting again, so a change takes effect at the next start and does not stop music that is
 * already running.
 */
#include "game/race/SoundManager.h"


#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/race/RaceResume.h"
#include "game/state/StoreKeys.h"

namespace game {

namespace Keys = StoreKeys;

const engine::EnumTable& DescribeEnum(MusicStart) {
    // The numbers must match the values of MusicStart. The table is built on the first call and
    // lives on, so the returned reference stays valid.
    static const engine::EnumTable t{
        {"Immediate", 0}, {"BeforeCountdown", 1}, {"AfterCountdown", 2}};
    return t;
}

void SoundManager::Awake() {
    instance = this;
    // A scene that names no clips gets the game's own.
    auto fill = [this](Clip& clip, const char* name) {
        // A clip set by the scene is kept.
        if (!clip) clip = engine().resources().Get<engine::AudioClip>(name);
    };
    fill(music, "audio/music_loop");
    fill(countdownSound, "audio/countdown_beep");
    fill(startSound, "audio/start_horn");
    fill(checkpointSound, "audio/checkpoint");
    // The speed trap shares the checkpoint's clip by default.
    fill(speedTrapSound, "audio/checkpoint");
    // Comes after the filling because StartMusic gives up without a clip. The other two modes wait
    // for a call from outside.
    if (musicStart == MusicStart::Immediate) StartMusic();
}

void SoundManager::OnDestroy() {
    // A newer manager may have taken over the instance, which must then stay.
    if (instance.get() == this) instance = nullptr;
}

// The slot is passed by reference so that a newly made source is remembered and reused by later
// calls.
engine::AudioSource* SoundManager::Source(engine::Ptr<engine::AudioSource>& slot) {
    if (!slot) {
        slot = gameObject().AddComponent<engine::AudioSource>();
        if (slot) slot->playOnAwake = false;
    }
    return slot;
}

bool SoundManager::SoundOn() const {
    // The menu's reading rule: only an exact "False" turns sound off.
    return store().GetString(Keys::SoundStatus) != Keys::TextFalse;
}

void SoundManager::StartMusic() {
    // The last test keeps a repeated call from starting the loop again from its beginning.
    if (!SoundOn() || !music || MusicPlaying()) return;
    engine::AudioSource* s = Source(musicSource);
    if (!s) return;
    s->clip = music;
    s->loop = true;
    s->volume = musicVolume;
    s->Play();
}

void SoundManager::StopMusic() {
    // Does not go through Source, so stopping never creates a source.
    if (musicSource) musicSource->Stop();
}

bool SoundManager::MusicPlaying() const {
    return musicSource && musicSource->isPlaying();
}

void SoundManager::PlayDefaultSound(const Clip& clip) {
    // Checked before Source is called, so a silent race adds no audio source for its sounds.
    if (!clip || !SoundOn()) return;
    if (engine::AudioSource* s = Source(soundSource)) s->PlayOneShot(clip, soundVolume);
}

void SoundManager::PlayCountdownSound() {
    PlayDefaultSound(countdownSound);
}
void SoundManager::PlayStartSound() {
    PlayDefaultSound(startSound);
}
void SoundManager::PlayCheckpointSound() {
    PlayDefaultSound(checkpointSound);
}
void SoundManager::PlaySpeedTrapSound() {
    PlayDefaultSound(speedTrapSound);
}

void SoundManager::SetVolume() {
    // Acts on the listener, unlike musicVolume and soundVolume, which apply to this component's
    // own playback.
    RaceResume::RestoreListenerVolume(engine());
}

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(musicStart)
        .FIELD(music)
        .FIELD(countdownSound)
        .FIELD(startSound)
        .FIELD(checkpointSound)
        .FIELD(speedTrapSound)
        .FIELD(musicVolume)
        .FIELD(soundVolume)
        .FIELD(musicSource)
        .FIELD(soundSource)
        .METHOD(StartMusic)
        .METHOD(StopMusic)
        .METHOD(PlayCountdownSound)
        .METHOD(PlayStartSound)
        .METHOD(PlayCheckpointSound)
        .METHOD(PlaySpeedTrapSound)
        .METHOD(SetVolume)
        .METHOD(SoundOn)
        .METHOD(MusicPlaying);
}

}  // namespace game
