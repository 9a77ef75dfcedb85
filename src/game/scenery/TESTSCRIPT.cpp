/*
 * Writes one Info line when a collision begins; a collision that carries no game object is passed
 * over.
 */
#include "game/scenery/TESTSCRIPT.h"

#include "engine/core/GameObject.h"
#include "engine/device/Log.h"
#include "engine/physics/Collision.h"

namespace game {

void TESTSCRIPT::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject) log().Info(collision.gameObject->name());
}

void TESTSCRIPT::Describe(engine::TypeBuilder<TESTSCRIPT>&) {}

}  // namespace game
