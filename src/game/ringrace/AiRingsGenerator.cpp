#include "game/ringrace/AiRingsGenerator.h"

#include "engine/physics/Collider.h"
#include "game/ringrace/GameManager.h"

namespace game {

void AiRingsGenerator::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("aiship") || !gameManager) return;
    // Several opponents, or one with several colliders, may enter in one step.
    if (!gameManager->IsCurrentAiRing(gameObject())) return;
    gameManager->AiRingsgenerator();
}

void AiRingsGenerator::Describe(engine::TypeBuilder<AiRingsGenerator>& c) {
    c.FIELD(gameManager);
}

}  // namespace game
