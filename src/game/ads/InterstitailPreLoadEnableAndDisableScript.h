#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Shows a full-screen ad of the preloaded kind (unit
/// `InterstitialPreLoadAdUnitId`) each time its object is enabled.
class InterstitailPreLoadEnableAndDisableScript : public engine::Component {
  public:
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<InterstitailPreLoadEnableAndDisableScript>& c);
};

}  // namespace game
