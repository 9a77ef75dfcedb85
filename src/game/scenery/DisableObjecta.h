#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Hides its object 2.5 s after it has been shown.
class DisableObjecta : public engine::Component {
  public:
    void Update() override;

    /// Hides the object.
    void DisableObjects();

    static void Describe(engine::TypeBuilder<DisableObjecta>& c);
};

}  // namespace game
