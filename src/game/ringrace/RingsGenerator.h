#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class GameManager;

/// A ring of the player's chain: the player's craft going through it scores
/// it, but only while it is the chain's current ring.
class RingsGenerator : public engine::Component {
  public:
    engine::Ptr<GameManager> gameManager;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<RingsGenerator>& c);
};

}  // namespace game
