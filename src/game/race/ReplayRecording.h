#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

/// A racer's place and heading at one moment.
struct ReplayPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

/// A pose as stored: the position as floats, the unit rotation as four
/// 16-bit fractions (20 bytes instead of 28, an error far below a pixel).
struct CompactPose {
    float x = 0, y = 0, z = 0;
    int16_t qx = 0, qy = 0, qz = 0, qw = 32767;

    /// Packs a pose (the rotation normalised first; a degenerate one becomes identity).
    static CompactPose Pack(const ReplayPose& pose);
    /// The pose back, its rotation normalised.
    ReplayPose Unpack() const;
};

/// The poses of a fixed set of racers, one frame per physics step, within a
/// memory budget: when the next frame would pass it, every other frame is
/// dropped and from then on every second step is kept, so a long race keeps
/// all of its length at a coarser rhythm instead of losing its end.
class ReplayRecording {
  public:
    /// An empty recording for `racers` racers that keeps at most `maxBytes` of poses.
    explicit ReplayRecording(size_t racers = 0, size_t maxBytes = 16u << 20);

    /// Forgets every frame and starts over for `racers` racers.
    void Reset(size_t racers);
    /// One physics step's poses, one per racer in order (a short list repeats
    /// the racers' last poses); kept or skipped by the current rhythm.
    void AddStep(std::span<const ReplayPose> poses);

    size_t racerCount() const { return racers_; }
    size_t frameCount() const { return racers_ ? poses_.size() / racers_ : 0; }
    /// Physics steps between two kept frames (1, 2, 4, …).
    uint32_t stepsPerFrame() const { return stepsPerFrame_; }
    /// Physics steps from the first to the last kept frame.
    double lengthInSteps() const;
    /// Bytes held by the poses.
    size_t bytes() const { return poses_.capacity() * sizeof(CompactPose); }
    size_t maxBytes() const { return maxBytes_; }

    /// The racer's pose `step` physics steps after the first frame,
    /// interpolated between kept frames and held at both ends.
    ReplayPose Sample(size_t racer, double step) const;

  private:
    const CompactPose& At(size_t frame, size_t racer) const {
        return poses_[frame * racers_ + racer];
    }
    void Thin();

    size_t racers_ = 0;
    size_t maxBytes_;
    size_t maxFrames_ = 0;
    uint32_t stepsPerFrame_ = 1;
    uint64_t steps_ = 0;  // steps offered so far
    std::vector<CompactPose> poses_;
    std::vector<ReplayPose> last_;
};

}  // namespace game
