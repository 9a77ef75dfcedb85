/*
 * Flips the active state of TrafficCars when a tagged collider enters, with trig blocking further
 * flips until a tagged collider leaves.
 */
#include "game/traffic/trafficcontrol.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {
constexpr const char* kCrowdController = "crowdcontroller";
}  // namespace

void trafficcontrol::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kCrowdController) || trig) return;
    // Set even when TrafficCars is null, so that entry still counts.
    trig = true;
    if (TrafficCars) TrafficCars->SetActive(!TrafficCars->activeSelf());
}

void trafficcontrol::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(kCrowdController)) trig = false;
}

void trafficcontrol::Describe(engine::TypeBuilder<trafficcontrol>& c) {
    c.FIELD(trig).FIELD(TrafficCars);
}

}  // namespace game
