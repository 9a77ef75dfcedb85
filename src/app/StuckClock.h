#pragma once

namespace app {

/// How long a racer has gone without getting anywhere: the clock runs while the
/// racer fails to get `kGain` metres further along the route than where the clock
/// last restarted. Driving on restarts it every few frames; pushing against a wall,
/// circling, or driving back after a respawn lets it run.
class StuckClock {
  public:
    static constexpr float kGain = 10.0f;  // metres of route that count as getting somewhere

    /// One frame of `seconds` after which the racer's route distance is `progress`.
    void Step(float progress, float seconds);

    /// Seconds since the racer last got somewhere.
    float current() const { return current_; }
    /// The longest such stretch so far, and the route distance where it began.
    float longest() const { return longest_; }
    float longestFrom() const { return longestFrom_; }

  private:
    bool started_ = false;
    float mark_ = 0;
    float current_ = 0;
    float longest_ = 0;
    float longestFrom_ = 0;
};

}  // namespace app
