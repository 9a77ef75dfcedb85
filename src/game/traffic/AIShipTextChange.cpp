/*
 * Gives an opponent craft a random paint. Awake draws the number and Start maps it through Chosen
 * and puts the material on the listed parts, so the draw is settled before it is used.
 */
#include "game/traffic/AIShipTextChange.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {
constexpr int kDraws = 5;
}  // namespace

void AIShipTextChange::Awake() {
    rndcounter = engine().random().Range(0, kDraws);
}

const AIShipTextChange::Paint& AIShipTextChange::Chosen(int32_t draw) const {
    // Static, because the function returns a reference that must outlive the call.
    static const Paint none;
    switch (draw) {
        case 0:
            return MatObj1;
        // Two of the five draws share this paint: a 40 percent chance against 20 for each other
        // one.
        case 1:
        case 2:
            return MatObj2;
        case 3:
            return MatObj3;
        case 4:
            return MatObj4;
        default:
            return none;
    }
}

void AIShipTextChange::Start() {
    const Paint& paint = Chosen(rndcounter);
    if (!paint) return;
    for (const auto& part : ThisObjMaterials) {
        auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) return;
        renderer->SetMaterial(paint);
    }
}

void AIShipTextChange::Describe(engine::TypeBuilder<AIShipTextChange>& c) {
    c.FIELD(ThisObjMaterials)
        .FIELD(MatObj1)
        .FIELD(MatObj2)
        .FIELD(MatObj3)
        .FIELD(MatObj4)
        .FIELD(rndcounter);
}

}  // namespace game
