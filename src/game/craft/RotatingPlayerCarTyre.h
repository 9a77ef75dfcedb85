#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class AccelerateControl;

/// Spins the craft's propeller (or a wheel) with the gear selector's latches: +50 degrees a
/// frame about its own x axis while the gas is held, -50 while the brake is, else still.
/// The step is per frame, not per second, so the spin follows the frame rate.
class RotatingPlayerCarTyre : public engine::Component {
  public:
    engine::Ptr<AccelerateControl> AC;

    void Start() override;
    void Update() override;

    /// The turn of one frame in degrees: the gas is asked first, so both held spin forward.
    static float SpinStep(bool gas, bool brake);

    static void Describe(engine::TypeBuilder<RotatingPlayerCarTyre>& c);
};

}  // namespace game
