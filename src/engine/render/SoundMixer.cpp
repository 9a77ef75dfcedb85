#include "engine/render/SoundMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Once the mix is quiet again, the limiter's gain climbs back from 0 to 1 in this long.
constexpr float kReleaseSeconds = 0.5f;

// What a voice starts with when its own values are not numbers: silence at normal speed.
constexpr VoiceSettings kSilent{0, 1};

}  // namespace

void SoundMixer::Play(VoiceId id, std::shared_ptr<const PcmSound> sound, const VoiceSettings& s) {
    if (!sound || sound->frames() == 0) return;
    Voice v;
    v.sound = std::move(sound);
    v.settings = FiniteSettings(s, kSilent);
    // A new sound starts at its gain at once: a glide would soften its attack.
    v.gain = Mathf::Clamp01(v.settings.volume);
    voices_[id] = std::move(v);
}

void SoundMixer::Update(VoiceId id, const VoiceSettings& s) {
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.settings = FiniteSettings(s, it->second.settings);
}

void SoundMixer::Pause(VoiceId id, bool paused) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void SoundMixer::SetMasterVolume(float volume) {
    master_ = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
}

void SoundMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames * 2, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        bool held = v.paused || (paused_ && !v.settings.ignoresPause);
        if (held || MixVoice(v, out, frames))
            ++it;
        else
            it = voices_.erase(it);
    }
    Limit(out, frames);
}

void SoundMixer::Limit(float* out, int frames) {
    float peak = 0;
    for (int i = 0; i < frames * 2; ++i) {
        // A bad sample in a clip is silence here, never a NaN cast to an integer later.
        float x = std::isfinite(out[i]) ? out[i] * master_ : 0.0f;
        out[i] = x;
        peak = std::max(peak, std::fabs(x));
    }
    // The block is mixed before it is heard, so the gain can drop in time for its
    // loudest sample; it rises again slowly, so loud moments do not pump.
    const float safe = peak > 1 ? 1 / peak : 1.0f;
    if (safe < limiterGain_) limiterGain_ = safe;
    const float release = 1 / (kReleaseSeconds * static_cast<float>(outputRate_));
    for (int f = 0; f < frames; ++f) {
        limiterGain_ = std::min(safe, limiterGain_ + release);
        if (limiterGain_ == 1) break;
        out[f * 2] *= limiterGain_;
        out[f * 2 + 1] *= limiterGain_;
    }
}

bool SoundMixer::MixVoice(Voice& v, float* out, int frames) {
    const PcmSound& s = *v.sound;
    const int64_t length = s.frames();
    const double step =
        static_cast<double>(s.sampleRate) / outputRate_ * std::fabs(v.settings.pitch);
    const float target = Mathf::Clamp01(v.settings.volume);
    const float from = v.gain;
    v.gain = target;
    if (step <= 0) return true;  // pitch 0: silent, going nowhere
    for (int f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.settings.loop) return false;
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        int64_t i = static_cast<int64_t>(v.position);
        float t = static_cast<float>(v.position - i);
        // The frame after the last is the first again for a loop, silence otherwise.
        int64_t j = i + 1 < length ? i + 1 : (v.settings.loop ? 0 : -1);
        float g = from + (target - from) * (static_cast<float>(f) / frames);
        for (int c = 0; c < 2; ++c) {
            float a = s.At(i, c), b = j >= 0 ? s.At(j, c) : 0.0f;
            out[f * 2 + c] += (a + (b - a) * t) * g;
        }
        v.position += step;
    }
    return v.settings.loop || v.position < length;
}

}  // namespace engine
