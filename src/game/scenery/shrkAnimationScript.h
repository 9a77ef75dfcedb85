#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A trigger that shows its shark when the player's craft enters it.
class shrkAnimationScript : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> Shark;  // hidden until the player comes by

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<shrkAnimationScript>& c);
};

}  // namespace game
