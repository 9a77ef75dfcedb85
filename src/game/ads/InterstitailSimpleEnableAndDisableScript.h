#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Shows a full-screen ad of the simple kind (unit
/// `InterstitialSimpleLoadAdUnitId`) each time its object is enabled.
class InterstitailSimpleEnableAndDisableScript : public engine::Component {
  public:
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<InterstitailSimpleEnableAndDisableScript>& c);
};

}  // namespace game
