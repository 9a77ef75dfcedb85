#include "game/race/SoundManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/state/StoreKeys.h"

namespace game {

namespace Keys = StoreKeys;

const engine::EnumTable& DescribeEnum(MusicStart) {
    static const engine::EnumTable t{
        {"Immediate", 0}, {"BeforeCountdown", 1}, {"AfterCountdown", 2}};
    return t;
}

void SoundManager::Awake() {
    instance = this;
    if (musicStart == MusicStart::Immediate) StartMusic();
}

void SoundManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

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
    if (!SoundOn() || !music || MusicPlaying()) return;
    engine::AudioSource* s = Source(musicSource);
    if (!s) return;
    s->clip = music;
    s->loop = true;
    s->volume = musicVolume;
    s->Play();
}

void SoundManager::StopMusic() {
    if (musicSource) musicSource->Stop();
}

bool SoundManager::MusicPlaying() const { return musicSource && musicSource->isPlaying(); }

void SoundManager::PlayDefaultSound(const Clip& clip) {
    if (!clip || !SoundOn()) return;
    if (engine::AudioSource* s = Source(soundSource)) s->PlayOneShot(clip, soundVolume);
}

void SoundManager::PlayCountdownSound() { PlayDefaultSound(countdownSound); }
void SoundManager::PlayStartSound() { PlayDefaultSound(startSound); }
void SoundManager::PlayCheckpointSound() { PlayDefaultSound(checkpointSound); }
void SoundManager::PlaySpeedTrapSound() { PlayDefaultSound(speedTrapSound); }

void SoundManager::SetVolume() {
    auto* audio = engine().service<engine::AudioSystem>();
    if (!audio) return;
    float volume = 1;
    if (store().HasKey(Keys::MasterVolume)) {
        const float stored = store().GetFloat(Keys::MasterVolume);
        // A stored value of another kind reads 0.0; only a real float counts.
        if (std::isfinite(stored)) volume = stored;
    }
    audio->SetListenerVolume(volume);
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
