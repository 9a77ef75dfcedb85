#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Frame times add up in floats and doubles; a hair under the length is done.
constexpr double kTolerance = 1e-6;

AudioVoice::AudioVoice(double length, float pitch, bool loop, double now)
    : length_(std::max(0.0, length)), pitch_(pitch), loop_(loop), baseTime_(now) {}

double AudioVoice::position(double now) const {
    double p = played(now);
    if (length_ <= 0) return 0;
    return loop_ ? std::fmod(p, length_) : std::min(p, length_);
}

bool AudioVoice::finished(double now) const {
    return !loop_ && played(now) + kTolerance >= length_;
}

void AudioVoice::SetPaused(bool paused, double now) {
    Rebase(now);
    paused_ = paused;
}

void AudioVoice::SetPitch(float pitch, double now) {
    Rebase(now);
    pitch_ = pitch;
}

void AudioVoice::SetLoop(bool loop, double now) {
    if (loop == loop_) return;
    Rebase(now);
    if (!loop && length_ > 0) base_ = std::fmod(base_, length_);
    loop_ = loop;
}

void AudioVoice::MoveClock(double oldNow, double newNow) {
    Rebase(oldNow);
    baseTime_ = newNow;
}

double AudioVoice::played(double now) const {
    // A negative pitch plays backwards, which takes as long.
    return paused_ ? base_ : base_ + (now - baseTime_) * std::fabs(pitch_);
}

void AudioVoice::Rebase(double now) {
    base_ = played(now);
    baseTime_ = now;
}

}  // namespace engine
