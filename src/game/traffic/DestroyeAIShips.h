#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A trigger that recognises objects tagged "AIDestroyed" coming in and
/// leaves them as they are.
class DestroyeAIShips : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<DestroyeAIShips>& c);
};

}  // namespace game
