/*
 * Turns a component's public fields into voices of the audio system. The component keeps only
 * voice ids, one for the main clip and a list for one-shots, and asks the system for position and
 * completion. Fields are read when a sound starts and again in LateUpdate, each time after
 * RefuseNonFinite has put back a bad volume or pitch. The paused flag covers the main voice and
 * the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSource::Play() {
    AudioSystem* audio = system();
    if (!audio) return;
    // The system counts a held voice as playing, so this tells a paused clip from one that was
    // stopped or ran out.
    if (paused_ && audio->IsPlaying(main_)) {
        UnPause();
        return;
    }
    // Before the first Play the id is 0, which matches no voice because ids start at 1, so the
    // call does nothing.
    audio->Stop(main_);
    main_ = 0;
    paused_ = false;
    if (!clip) {
        log().Warning("AudioSource on '" + gameObject().path() + "': Play without a clip");
        return;
    }
    RefuseNonFinite();
    main_ = audio->Play(*this, clip, SettingsFor(1, loop));
}

void AudioSource::Stop() {
    StopVoices();
    paused_ = false;
}

void AudioSource::Pause() {
    AudioSystem* audio = system();
    if (!audio || paused_) return;
    paused_ = true;
    audio->SetVoicePaused(main_, true);
    for (const OneShot& s : oneShots_) audio->SetVoicePaused(s.voice, true);
}

void AudioSource::UnPause() {
    AudioSystem* audio = system();
    if (!audio || !paused_) return;
    paused_ = false;
    audio->SetVoicePaused(main_, false);
    for (const OneShot& s : oneShots_) audio->SetVoicePaused(s.voice, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioSystem* audio = system();
    if (!audio) return;
    if (!oneShot) {
        log().Warning("AudioSource on '" + gameObject().path() + "': PlayOneShot without a clip");
        return;
    }
    DropFinished();
    RefuseNonFinite();
    // A scale that is not finite falls back to the source's plain volume.
    if (!std::isfinite(volumeScale)) volumeScale = 1;
    VoiceId v = audio->Play(*this, oneShot, SettingsFor(volumeScale, false));
    // Started while the source is paused, the one-shot waits at its beginning and UnPause releases
    // it with the others.
    if (paused_) audio->SetVoicePaused(v, true);
    oneShots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = system();
    // The flag must be checked here, since the system would report held voices as playing.
    if (!audio || paused_) return false;
    if (audio->IsPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return audio->IsPlaying(s.voice); });
}

float AudioSource::time() const {
    AudioSystem* audio = system();
    return audio ? static_cast<float>(audio->Position(main_)) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::LateUpdate() {
    // Game code changes volume and pitch as fields (engine sounds follow speed); where the
    // object is, the audio system reads itself after every LateUpdate.
    AudioSystem* audio = system();
    if (!audio) return;
    RefuseNonFinite();
    audio->Update(main_, SettingsFor(1, loop));
    DropFinished();
    // Each one-shot keeps its own scale, so later volume changes still reach it: a source volume
    // of 0.5 with a scale of 0.4 gives 0.2.
    for (const OneShot& s : oneShots_) audio->Update(s.voice, SettingsFor(s.volumeScale, false));
}

AudioSystem* AudioSource::system() const {
    AudioSystem* audio = engine().service<AudioSystem>();
    if (!audio && !reportedNoSystem_) {
        reportedNoSystem_ = true;  // once: LateUpdate asks every frame
        log().Error("AudioSource on '" + gameObject().path() + "': the engine has no audio system");
    }
    return audio;
}

// Volume and pitch are judged separately. If volume turns NaN after 0.8 while pitch becomes 1.5,
// volume returns to 0.8 and 1.5 is kept as the last good pitch.
void AudioSource::RefuseNonFinite() {
    const bool volumeOk = std::isfinite(volume), pitchOk = std::isfinite(pitch);
    if (volumeOk && pitchOk) {
        lastVolume_ = volume;
        lastPitch_ = pitch;
        return;
    }
    if (!reportedNonFinite_) {
        reportedNonFinite_ = true;  // once: game code may write it every frame
        log().Warning("AudioSource on '" + gameObject().path() +
                      "': refused a volume or pitch that is not a number; keeping the last one");
    }
    if (volumeOk)
        lastVolume_ = volume;
    else
        volume = lastVolume_;
    if (pitchOk)
        lastPitch_ = pitch;
    else
        pitch = lastPitch_;
}

VoiceSettings AudioSource::SettingsFor(float volumeScale, bool looping) const {
    VoiceSettings s;
    // Muting only zeroes the volume; the voice runs on, so unmuting is heard further into the
    // clip.
    s.volume = mute ? 0.0f : volume * volumeScale;
    s.pitch = pitch;
    s.loop = looping;
    s.ignoresPause = ignoreListenerPause;
    s.spatial = {spatialBlend, minDistance, maxDistance, dopplerLevel};
    return s;
}

void AudioSource::StopVoices() {
    if (AudioSystem* audio = system()) {
        audio->Stop(main_);
        for (const OneShot& s : oneShots_) audio->Stop(s.voice);
    }
    // The ids are forgotten even when there is no system to stop them on.
    main_ = 0;
    oneShots_.clear();
}

void AudioSource::DropFinished() {
    AudioSystem* audio = system();
    // Without a system nothing can be playing, so the whole list goes.
    std::erase_if(oneShots_,
                  [&](const OneShot& s) { return !audio || !audio->IsPlaying(s.voice); });
}

void AudioSource::Describe(TypeBuilder<AudioSource>& c) {
    c.FIELD(clip)
        .FIELD(volume)
        .FIELD(pitch)
        .FIELD(loop)
        .FIELD(playOnAwake)
        .FIELD(mute)
        .FIELD(ignoreListenerPause)
        .FIELD(spatialBlend)
        .FIELD(minDistance)
        .FIELD(maxDistance)
        .FIELD(dopplerLevel)
        .METHOD(Play)
        .METHOD(Stop)
        .METHOD(Pause)
        .METHOD(UnPause)
        .METHOD(isPlaying);
}

}  // namespace engine
