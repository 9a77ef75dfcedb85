/*
 * Activates the Shark object when a collider tagged Player enters; nothing here hides it again,
 * and an unset Shark is ignored.
 */
#include "game/scenery/shrkAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void shrkAnimationScript::OnTriggerEnter(engine::Collider& other) {
    if (Shark && other.gameObject().CompareTag("Player")) Shark->SetActive(true);
}

void shrkAnimationScript::Describe(engine::TypeBuilder<shrkAnimationScript>& c) {
    c.FIELD(Shark);
}

}  // namespace game
