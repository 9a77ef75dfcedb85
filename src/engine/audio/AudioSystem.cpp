#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    for (auto& [id, v] : voices_) backend_->Stop(id);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backend_->SetListenerVolume(listenerVolume_);
    backend_->SetPaused(paused_);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
    backend_->SetListenerVolume(listenerVolume_);
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    double now = engine_.time().unscaledTime();
    if (paused)
        pausedSince_ = now;
    else
        pausedTotal_ += now - pausedSince_;
    paused_ = paused;
    backend_->SetPaused(paused);
}

double AudioSystem::audioTime() const {
    double now = engine_.time().unscaledTime();
    return now - pausedTotal_ - (paused_ ? now - pausedSince_ : 0.0);
}

VoiceId AudioSystem::Play(const Object& owner, const std::shared_ptr<AudioClip>& clip,
                          const VoiceSettings& given) {
    if (!clip) return 0;
    const VoiceSettings s = FiniteSettings(given, {0, 1});
    VoiceId id = nextVoice_++;
    voices_.emplace(
        id, Voice{clip, s, AudioVoice(clip->length(), s.pitch, s.loop, ClockFor(s.ignoresPause)),
                  owner.lifeToken()});
    if (!s.loop) started_.push_back(clip->name());
    backend_->Play(id, *clip, s);
    return id;
}

void AudioSystem::Stop(VoiceId voice) {
    if (voices_.erase(voice)) backend_->Stop(voice);
}

void AudioSystem::SetVoicePaused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.timing.paused() == paused) return;
    it->second.timing.SetPaused(paused, ClockFor(it->second.settings.ignoresPause));
    backend_->Pause(voice, paused);
}

void AudioSystem::Update(VoiceId voice, const VoiceSettings& given) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    const VoiceSettings s = FiniteSettings(given, v.settings);
    if (v.settings == s) return;
    double now = ClockFor(v.settings.ignoresPause);
    if (s.ignoresPause != v.settings.ignoresPause) {
        double next = ClockFor(s.ignoresPause);
        v.timing.MoveClock(now, next);
        now = next;
    }
    v.timing.SetPitch(s.pitch, now);
    v.timing.SetLoop(s.loop, now);
    v.settings = s;
    backend_->Update(voice, s);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && !v->timing.finished(ClockFor(v->settings.ignoresPause));
}

bool AudioSystem::IsVoicePaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->timing.paused();
}

double AudioSystem::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->timing.position(ClockFor(v->settings.ignoresPause)) : 0.0;
}

void AudioSystem::LateFrame() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        const Voice& v = it->second;
        bool done = v.owner.expired() || v.timing.finished(ClockFor(v.settings.ignoresPause));
        if (!done) {
            ++it;
            continue;
        }
        backend_->Stop(it->first);
        it = voices_.erase(it);
    }
}

double AudioSystem::ClockFor(bool ignoresPause) const {
    return ignoresPause ? engine_.time().unscaledTime() : audioTime();
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
