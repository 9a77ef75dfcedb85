/*
 * Adds the consent component to the global type registry under its class name.
 */
#include "game/state/StateTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/state/UserConsentManager.h"

namespace game {

void RegisterStateTypes() {
    engine::TypeRegistry::Global().Add<UserConsentManager>("UserConsentManager");
}

}  // namespace game
