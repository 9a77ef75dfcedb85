#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Keeps an opponent's water splash off while the starting grid shows, and
/// switches it on for good 8 s after the grid is gone (or 14 s after
/// RaceStartCall, whichever comes first).
class AiShipWaterSplashController : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    Object StartScreenObj;
    Object WaterSplashEffect;
    bool WaterEffcetBool = true;

    void Start() override;
    void LateUpdate() override;

    /// Shows the splash in 14 s; the scene calls it at the race start.
    void RaceStartCall();
    /// Shows the splash and stops waiting.
    void WaterEffectCall();

    static void Describe(engine::TypeBuilder<AiShipWaterSplashController>& c);

  private:
    // The call the grid watch scheduled has not run yet.
    bool gridCallPending_ = false;
};

}  // namespace game
