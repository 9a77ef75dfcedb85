/*
 * Deactivates its own game object on enable when the stored NosOff is 1; any other value changes
 * nothing.
 */
#include "game/craft/CheckNosBtn.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace game {

void CheckNosBtn::OnEnable() {
    if (store().GetInt(StoreKeys::NosOff) == 1) gameObject().SetActive(false);
}

void CheckNosBtn::Describe(engine::TypeBuilder<CheckNosBtn>&) {}

}  // namespace game
