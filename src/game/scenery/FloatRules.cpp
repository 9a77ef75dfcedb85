/*
 * Pure arithmetic without stored state: callers pass in the current values and keep the result.
 */
#include "game/scenery/FloatRules.h"

namespace game::FloatRules {

std::optional<float> UpliftFactor(float pointHeight, float waterLevel, float floatHeight,
                                  float verticalVelocity, float bounceDamp) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(floatHeight > 0)) return std::nullopt;
    // With water at 0 and a float height of 1, a point at -0.5 gives 1.5.
    const float k = 1 - (pointHeight - waterLevel) / floatHeight;
    if (!(k > 0)) return std::nullopt;
    return k - verticalVelocity * bounceDamp;
}

Phase AdvancePhase(Phase p, float dt) {
    if (p.sine < kPhaseEnd && p.sw == 0) p.sine += dt;
    // From phase 3.14 and sw 0, a step of 0.02 reaches 3.16 and returns phase 0 with sw 1; the
    // next step adds nothing and only clears sw.
    const float s = p.sine;
    if (s >= kPhaseEnd) p.sw = 1;
    if (s <= 0) p.sw = 0;
    if (s >= 0 && p.sw == 1) p.sine = 0;
    return p;
}

}  // namespace game::FloatRules
