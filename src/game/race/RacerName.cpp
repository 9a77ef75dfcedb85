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
    if (!label) label = GetComponentInChildren<engine::TextMesh>();
    if (label) {
        // Read each frame: a racer may be renamed after its plate was made.
        if (const auto* stats = target->GetComponent<Statistics>())
            label->text = stats->racerDetails.racerName;
        label->SetEnabled(target->activeInHierarchy());
    }
    if (backing) backing->SetActive(target->activeInHierarchy());
    transform().SetPosition(target->transform().position() + offset);
    if (faceCamera)
        if (engine::Camera* cam = engine::Camera::Active(engine()))
            // Text lies in the plate's x-y plane: turned like the camera, it reads left to right.
            transform().SetRotation(cam->transform().rotation());
}

void RacerName::Describe(engine::TypeBuilder<RacerName>& c) {
    c.FIELD(target).FIELD(offset).FIELD(faceCamera).FIELD(label).FIELD(backing).METHOD(Initialize);
}

}  // namespace game
