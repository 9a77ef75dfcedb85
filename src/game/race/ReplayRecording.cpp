/*
 * Keeps the poses of all racers in one flat vector, row after row, and reads them back
 * interpolated. AddStep takes each physics step, refreshes last_ and either skips the step or
 * packs last_ as a new row. When the rows reach maxFrames_, Thin halves them and doubles
 * stepsPerFrame_. Row f therefore stands for step f * stepsPerFrame_ at every rhythm, and Sample
 * relies on this to turn a step into a row.
 */
#include "game/race/ReplayRecording.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kUnit = 32767.0f;

// Clamping comes first so that the rounded value fits 16 bits: 1 becomes 32767 and -1 becomes
// -32767.
int16_t Fraction(float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kUnit));
}

bool Finite(const ReplayPose& p) {
    return std::isfinite(p.position.x) && std::isfinite(p.position.y) &&
           std::isfinite(p.position.z) && std::isfinite(p.rotation.x) &&
           std::isfinite(p.rotation.y) && std::isfinite(p.rotation.z) &&
           std::isfinite(p.rotation.w);
}

}  // namespace

CompactPose CompactPose::Pack(const ReplayPose& pose) {
    engine::Quaternion q = pose.rotation;
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Written as a negated comparison so that a NaN length also ends up as identity.
    if (!(len > 1e-6f) || !std::isfinite(len)) {
        q = engine::Quaternion::identity();
    } else {
        // q and -q are the same turn; one sign keeps neighbouring frames close.
        const float s = (q.w < 0 ? -1.0f : 1.0f) / len;
        q = {q.x * s, q.y * s, q.z * s, q.w * s};
    }
    CompactPose c;
    c.x = pose.position.x;
    c.y = pose.position.y;
    c.z = pose.position.z;
    c.qx = Fraction(q.x);
    c.qy = Fraction(q.y);
    c.qz = Fraction(q.z);
    c.qw = Fraction(q.w);
    return c;
}

ReplayPose CompactPose::Unpack() const {
    engine::Quaternion q{qx / kUnit, qy / kUnit, qz / kUnit, qw / kUnit};
    // Rounding to 16 bits leaves the length slightly off 1, so it is normalised again before use.
    return {{x, y, z}, engine::Quaternion::Normalize(q)};
}

ReplayRecording::ReplayRecording(size_t racers, size_t maxBytes) : maxBytes_(maxBytes) {
    Reset(racers);
}

void ReplayRecording::Reset(size_t racers) {
    racers_ = racers;
    // At least two frames, so that even a tiny budget keeps a start and an end.
    maxFrames_ = racers ? std::max<size_t>(2, maxBytes_ / (racers * sizeof(CompactPose))) : 0;
    stepsPerFrame_ = 1;
    steps_ = 0;
    poses_.clear();
    // clear() keeps the capacity, which bytes() reports; this asks for that memory back.
    poses_.shrink_to_fit();
    last_.assign(racers, ReplayPose{{}, engine::Quaternion::identity()});
}

// Moves the even rows forward in place and cuts off the rest: of five rows, 0, 2 and 4 become 0, 1
// and 2. Row 0 stays, so the recording still begins at its first step.
void ReplayRecording::Thin() {
    const size_t n = frameCount();
    size_t kept = 0;
    for (size_t f = 0; f < n; f += 2, ++kept)
        std::copy_n(poses_.begin() + static_cast<ptrdiff_t>(f * racers_), racers_,
                    poses_.begin() + static_cast<ptrdiff_t>(kept * racers_));
    poses_.resize(kept * racers_);
    stepsPerFrame_ *= 2;
}

void ReplayRecording::AddStep(std::span<const ReplayPose> poses) {
    if (racers_ == 0) return;
    // Runs for skipped steps too, so a kept row has the newest finite pose of each racer; a
    // non-finite pose leaves the earlier one standing.
    for (size_t r = 0; r < racers_ && r < poses.size(); ++r)
        if (Finite(poses[r])) last_[r] = poses[r];
    const uint64_t step = steps_++;
    if (step % stepsPerFrame_ != 0) return;
    // For example, 16 MiB and 8 racers at 20 bytes a pose give 104857 rows.
    if (frameCount() >= maxFrames_) {
        // The rhythm has just doubled, so this step is tested again. With a limit of 4 rows, step
        // 4 still fits rhythm 2 and is stored; with a limit of 5, step 5 does not and is dropped.
        Thin();
        if (step % stepsPerFrame_ != 0) return;
    }
    // Grow by hand so the capacity, and with it the memory, never passes the budget.
    const size_t need = poses_.size() + racers_;
    if (need > poses_.capacity())
        poses_.reserve(std::min(std::max(need, poses_.capacity() * 2), maxFrames_ * racers_));
    for (const ReplayPose& p : last_) poses_.push_back(CompactPose::Pack(p));
}

double ReplayRecording::lengthInSteps() const {
    const size_t n = frameCount();
    return n > 1 ? static_cast<double>(n - 1) * stepsPerFrame_ : 0.0;
}

ReplayPose ReplayRecording::Sample(size_t racer, double step) const {
    const size_t n = frameCount();
    if (n == 0 || racer >= racers_) return {{}, engine::Quaternion::identity()};
    // At rhythm 4, step 10 gives f = 2.5, halfway between rows 2 and 3. A non-finite step reads
    // the first row.
    double f = std::isfinite(step) ? step / stepsPerFrame_ : 0.0;
    f = std::clamp(f, 0.0, static_cast<double>(n - 1));
    const auto i = static_cast<size_t>(f);
    // The last row has no successor to blend with.
    if (i + 1 >= n) return At(n - 1, racer).Unpack();
    const auto t = static_cast<float>(f - static_cast<double>(i));
    const ReplayPose a = At(i, racer).Unpack();
    const ReplayPose b = At(i + 1, racer).Unpack();
    return {engine::Vector3::LerpUnclamped(a.position, b.position, t),
            engine::Quaternion::Slerp(a.rotation, b.rotation, t)};
}

}  // namespace game
