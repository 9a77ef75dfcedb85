#pragma once
#include <cstdint>
#include <optional>

/// The motion rules of the two floating components, as plain functions.
namespace game::FloatRules {

/// The phase end of the bobbing motion (π as the scenes' float reads it).
inline constexpr float kPhaseEnd = 3.1415927f;

/// How strongly a floating object is lifted, as a multiple of the gravity
/// vector's opposite: 1 − depth term, less the damped vertical velocity.
/// Nothing (no force at all) when the uplift point is at or above
/// waterLevel + floatHeight, or when the float height is not positive (the
/// depth term would divide by it).
std::optional<float> UpliftFactor(float pointHeight, float waterLevel, float floatHeight,
                                  float verticalVelocity, float bounceDamp);

/// The bobbing phase and its wrap flag after one physics step of `dt`
/// seconds: the phase runs 0 → π, falls back to 0 in the step that reaches π
/// and rests at 0 for one more step.
struct Phase {
    float sine = 0;
    int32_t sw = 0;
};
Phase AdvancePhase(Phase p, float dt);

}  // namespace game::FloatRules
