/*
 * Counts trigger contacts with objects tagged "poscheck" and, independently of that count,
 * switches a canvas on once by a timer set in Start.
 */
#include "game/ringrace/CarPositioning.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace game {

void CarPositioning::Start() {
    Invoke("CanvasShoww", 22);
}

void CarPositioning::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("poscheck")) ++i;
}

void CarPositioning::CanvasShoww() {
    if (PosCanvas) PosCanvas->SetActive(true);
}

void CarPositioning::Describe(engine::TypeBuilder<CarPositioning>& c) {
    c.FIELD(postionText).FIELD(i).FIELD(PosCanvas).METHOD(CanvasShoww);
}

}  // namespace game
