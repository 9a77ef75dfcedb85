#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A screen that carries it hides every banner of the hide-all list while
/// it is up, and shows those of the show-all list again when it goes.
class AdsActivatorDeActovatorScript : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<AdsActivatorDeActovatorScript>& c);
};

}  // namespace game
