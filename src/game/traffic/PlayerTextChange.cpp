#include "game/traffic/PlayerTextChange.h"

#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace game {

void PlayerTextChange::Start() {
    // Read and kept; no paint follows from it.
    storedPaint = store().GetInt(StoreKeys::PlyerMatSelDB);
}

void PlayerTextChange::Describe(engine::TypeBuilder<PlayerTextChange>& c) {
    c.FIELD(ThisObjMaterials)
        .FIELD(MatObj1)
        .FIELD(MatObj2)
        .FIELD(MatObj3)
        .FIELD(MatObj4)
        .FIELD(storedPaint);
}

}  // namespace game
