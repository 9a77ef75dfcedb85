#pragma once

namespace engine {

/// Where a playing sound is in its clip, on a clock the caller supplies.
/// Pauses and pitch changes rebase it, so the position stays continuous.
class AudioVoice {
  public:
    AudioVoice(double length, float pitch, bool loop, double now);

    /// Seconds into the clip (wrapped for a loop).
    double position(double now) const;
    /// A non-looping voice has played its whole clip.
    bool finished(double now) const;
    bool paused() const { return paused_; }
    bool loop() const { return loop_; }

    /// Holds or resumes the position.
    void SetPaused(bool paused, double now);
    /// Changes the speed from now on.
    void SetPitch(float pitch, double now);
    /// Switching a loop off lets the current round finish.
    void SetLoop(bool loop, double now);
    /// Moves the voice onto another clock that reads `newNow` when the old one reads `oldNow`.
    void MoveClock(double oldNow, double newNow);

  private:
    double played(double now) const;  // clip seconds since the start, not wrapped
    void Rebase(double now);

    double length_;
    float pitch_;
    bool loop_;
    bool paused_ = false;
    double base_ = 0;
    double baseTime_;
};

}  // namespace engine
