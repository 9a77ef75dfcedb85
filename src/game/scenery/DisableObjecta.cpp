#include "game/scenery/DisableObjecta.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {

constexpr float kShownFor = 2.5f;

}  // namespace

void DisableObjecta::Update() {
    // One pending hide at a time: a call a frame would pile up without bound under pause.
    if (!IsInvoking("DisableObjects")) Invoke("DisableObjects", kShownFor);
}

void DisableObjecta::DisableObjects() {
    gameObject().SetActive(false);
}

void DisableObjecta::Describe(engine::TypeBuilder<DisableObjecta>& c) {
    c.METHOD(DisableObjects);
}

}  // namespace game
