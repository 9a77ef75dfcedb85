/*
 * Reads the stored paint choice once in Start and applies the matching material to the listed
 * parts that have a mesh renderer.
 */
#include "game/traffic/PlayerTextChange.h"

#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace game {

void PlayerTextChange::Start() {
    storedPaint = store().GetInt(StoreKeys::PlyerMatSelDB);
    const Paint* paints[] = {&MatObj1, &MatObj2, &MatObj3, &MatObj4};
    // The range test must come first, as a stored 0 would index paints[-1]. An unassigned paint
    // also leaves the craft unchanged.
    if (storedPaint < 1 || storedPaint > 4 || !*paints[storedPaint - 1]) return;
    for (const auto& part : ThisObjMaterials)
        if (auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr)
            renderer->SetMaterial(*paints[storedPaint - 1]);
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
