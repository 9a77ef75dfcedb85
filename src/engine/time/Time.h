#pragma once
#include <cstdint>

namespace engine {

/// Frame and physics time. Scaled time stops when timeScale is 0.
class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    /// Scaled frame time; inside a fixed step, the fixed step's length.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt; }
    /// Scaled seconds since the game started; inside a fixed step, that step's time, so
    /// that it goes with deltaTime there.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    /// Scaled time at the current fixed step (inside FixedUpdate).
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

  private:
    friend class Engine;

    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = kFixedDeltaTime;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
