/*
 * Keeps the timing of each voice itself and passes what should be heard to a backend, so positions
 * and completion are known even when the output is silent. Play creates a voice, Update records
 * what its owner asks for, and LateFrame ends voices, moves the listener and sends the changes.
 * Each voice holds its settings twice, as asked and as heard, and spatial gain and pitch are
 * applied afresh to the asked ones so that they never pile up. A voice's timing must be given the
 * clock its own ignoresPause selects.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    for (auto& [id, v] : voices_) backend_->Stop(id);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null brings back the silent backend, so backend_ can be used without a check. The new one is
    // then told the current volume and pause state, which it has not seen.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backend_->SetListenerVolume(listenerVolume_);
    backend_->SetPaused(paused_);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
    backend_->SetListenerVolume(listenerVolume_);
}

void AudioSystem::SetPaused(bool paused) {
    // Repeated calls must stop here: a second pause would move pausedSince_ forward and lose the
    // time already held, and a second resume would add the same span twice.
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
    // With 3 seconds of earlier pauses and a pause begun at 10, the result is 7 at time 14 (14 - 3
    // - 4) and still 7 at 15. Resuming at 15 makes the total 8, and 15 - 8 carries on from 7.
    return now - pausedTotal_ - (paused_ ? now - pausedSince_ : 0.0);
}

VoiceId AudioSystem::Play(const Component& owner, const std::shared_ptr<AudioClip>& clip,
                          const VoiceSettings& given) {
    if (!clip) return 0;
    const VoiceSettings s = FiniteSettings(given, kSilentVoice);
    const Transform& place = owner.transform();
    FrameVelocity motion = MotionFor(place);
    // Worked out before the voice exists, so its clock starts at the pitch heard, Doppler
    // included.
    const VoiceSettings heard = Hear(s, place, motion.velocity());
    VoiceId id = nextVoice_++;
    voices_.emplace(id,
                    Voice{clip, s, heard,
                          AudioVoice(clip->length(), heard.pitch, s.loop, ClockFor(s.ignoresPause)),
                          owner.lifeToken(), &place, motion});
    if (!s.loop) {
        // The record serves scripts and tests; hours of play must not grow it without end.
        if (started_.size() >= 2 * kMaxRecorded)
            started_.erase(started_.begin(), started_.begin() + kMaxRecorded);
        // Trimming happens only at 2000 names and drops the oldest 1000, so the cost of shifting
        // the rest comes once in 1000 starts.
        started_.push_back(clip->name());
    }
    backend_->Play(id, *clip, heard);
    return id;
}

void AudioSystem::Stop(VoiceId voice) {
    // The backend hears of a stop only for a voice still in the map, so stale ids and 0 are
    // harmless.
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
    // The transform is followed below, and its pointer is valid only while the owner lives.
    if (it == voices_.end() || it->second.owner.expired()) return;  // ends with the frame
    Voice& v = it->second;
    const VoiceSettings s = FiniteSettings(given, v.settings);
    double now = ClockFor(v.settings.ignoresPause);
    if (s.ignoresPause != v.settings.ignoresPause) {
        double next = ClockFor(s.ignoresPause);
        // The two clocks differ by the time spent paused. Going from an audio clock at 42 to an
        // unscaled one at 50 without this would jump the voice 8 seconds ahead at pitch 1.
        v.timing.MoveClock(now, next);
        now = next;
    }
    // Turning 3-D, it has not been followed: it starts at rest where it is.
    if (!(v.settings.spatial.blend > 0) && s.spatial.blend > 0) v.motion.Reset(v.place->position());
    v.settings = s;
    // The clock follows at once; the backend hears of it with the frame's other changes.
    v.timing.SetPitch(Hear(s, *v.place, v.motion.velocity()).pitch, now);
    v.timing.SetLoop(s.loop, now);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    // A voice that has run out reports false at once, though it stays in the map until LateFrame
    // removes it.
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

VoiceSettings AudioSystem::Heard(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->heard : VoiceSettings{};
}

void AudioSystem::LateFrame() {
    const float dt = engine_.time().unscaledDeltaTime();
    // The listener goes first, because the refresh of each voice below measures against its new
    // pose.
    MoveListener(dt);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Voices with a dead owner leave here, before anything reads their transform.
        bool done = v.owner.expired() || v.timing.finished(ClockFor(v.settings.ignoresPause));
        if (done) {
            backend_->Stop(it->first);
            it = voices_.erase(it);
            continue;
        }
        if (v.settings.spatial.blend > 0) v.motion.Track(v.place->position(), dt);
        Refresh(it->first, v);
        ++it;
    }
}

void AudioSystem::MoveListener(float dt) {
    const Transform* t = findListener_ ? findListener_() : nullptr;
    if (!t) {
        // Forgotten so that a listener found later, even the same object, counts as a cut, and the
        // distance covered meanwhile is not taken for speed.
        listenerPlace_ = nullptr;
        listener_.velocity = Vector3::zero();  // left where it was, so not moving
        return;
    }
    listener_.position = t->position();
    listener_.rotation = t->rotation();
    // A switch of camera is a cut, not a flight from one to the other.
    if (t != listenerPlace_) listenerMotion_.Reset(listener_.position);
    listenerPlace_ = t;
    listener_.velocity = listenerMotion_.Track(listener_.position, dt);
}

VoiceSettings AudioSystem::Hear(const VoiceSettings& s, const Transform& place,
                                Vector3 velocity) const {
    VoiceSettings heard = s;
    heard.direction = Vector3::forward();
    // Written as a negation so that a NaN blend also takes the plain 2-D path.
    if (!(s.spatial.blend > 0)) return heard;
    const SpatialMix mix = SpatialAudio::Hear(listener_, place.position(), velocity, s.spatial);
    heard.volume *= mix.gain;
    heard.pitch *= mix.pitch;
    heard.direction = mix.direction;
    return heard;
}

void AudioSystem::Refresh(VoiceId id, Voice& v) {
    const VoiceSettings heard = Hear(v.settings, *v.place, v.motion.velocity());
    // An unchanged voice costs no backend call; a still 2-D sound sends nothing from frame to
    // frame.
    if (heard == v.heard) return;
    v.timing.SetPitch(heard.pitch, ClockFor(v.settings.ignoresPause));
    v.heard = heard;
    backend_->Update(id, heard);
}

// Borrowing a sibling's motion gives a one-shot from a moving object its Doppler shift from the
// start. Voices that are 2-D are passed over because their motion is not tracked, and those with a
// dead owner because their transform's address may have been reused.
FrameVelocity AudioSystem::MotionFor(const Transform& place) const {
    for (const auto& [id, v] : voices_)
        if (v.place == &place && !v.owner.expired() && v.settings.spatial.blend > 0)
            return v.motion;
    FrameVelocity still;
    still.Reset(place.position());
    return still;
}

double AudioSystem::ClockFor(bool ignoresPause) const {
    return ignoresPause ? engine_.time().unscaledTime() : audioTime();
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
