#include "game/traffic/DestroyeAIShips.h"

#include "engine/physics/Collider.h"

namespace game {

void DestroyeAIShips::OnTriggerEnter(engine::Collider& other) {
    // Objects tagged "AIDestroyed" are recognised and, for now, left as they are.
    [[maybe_unused]] const bool destroyed = other.gameObject().CompareTag("AIDestroyed");
}

void DestroyeAIShips::Describe(engine::TypeBuilder<DestroyeAIShips>&) {}

}  // namespace game
