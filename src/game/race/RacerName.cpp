#include "game/race/RacerName.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextMesh.h"
#include "game/race/Statistics.h"

namespace game {

void RacerName::Initialize() {
    if (!label) label = GetComponentInChildren<engine::TextMesh>();
    if (!target) return;
    hadTarget_ = true;
    LateUpdate();
}

void RacerName::LateUpdate() {
    // A plate made for a racer goes with it; one still waiting for its racer stays.
    if (!target || target->destroyPending()) {
        if (hadTarget_) Destroy(&gameObject());
        return;
    }
    hadTarget_ = true;
    transform().SetPosition(target->transform().position() + offset);
    engine::Camera* cam = engine::Camera::Active(engine());
    const bool shown = target->activeInHierarchy() && InView(cam);
    if (!label) label = GetComponentInChildren<engine::TextMesh>();
    if (label) {
        // Read each frame: a racer may be renamed after its plate was made.
        if (const auto* stats = target->GetComponent<Statistics>())
            label->text = stats->racerDetails.racerName;
        label->SetEnabled(shown);
    }
    if (backing) backing->SetActive(shown);
    if (faceCamera && cam)
        // Text lies in the plate's x-y plane: turned like the camera, it reads left to right.
        transform().SetRotation(cam->transform().rotation());
}

bool RacerName::InView(const engine::Camera* cam) const {
    if (!cam) return true;
    const engine::Transform& view = cam->transform();
    const engine::Vector3 toPlate = transform().position() - view.position();
    return engine::Vector3::Dot(toPlate, view.forward()) > 0 && toPlate.magnitude() >= hideWithin;
}

void RacerName::Describe(engine::TypeBuilder<RacerName>& c) {
    c.FIELD(target)
        .FIELD(offset)
        .FIELD(faceCamera)
        .FIELD(label)
        .FIELD(backing)
        .FIELD(hideWithin)
        .METHOD(Initialize);
}

}  // namespace game
