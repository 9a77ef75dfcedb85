#include "game/ringrace/RingsGenerator.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/ringrace/GameManager.h"

namespace game {

void RingsGenerator::Start() {
    gameManager = engine().FindObjectOfType<GameManager>();
}

void RingsGenerator::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !gameManager) return;
    // Two colliders of one craft can enter in one step: the first one takes
    // the ring, the second finds it taken and must not score the next one.
    if (!gameManager->IsCurrentRing(gameObject())) return;
    gameManager->RingsGenerator();
}

void RingsGenerator::Describe(engine::TypeBuilder<RingsGenerator>& c) {
    c.FIELD(gameManager);
}

}  // namespace game
