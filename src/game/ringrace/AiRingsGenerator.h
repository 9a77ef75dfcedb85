#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class GameManager;

/// A ring of the opponents' chain: an opponent going through it moves the
/// chain on, but only while it is the chain's current ring.
class AiRingsGenerator : public engine::Component {
  public:
    engine::Ptr<GameManager> gameManager;

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<AiRingsGenerator>& c);
};

}  // namespace game
