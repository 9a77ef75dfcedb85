/*
 * Times how long a craft has no wheel contact and spawns a short-lived effect when it lands on
 * water. FixedUpdate keeps the timer and judges the landing; Splash creates the effect.
 */
#include "game/craft/LandingSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/Time.h"

namespace game {

void LandingSplash::FixedUpdate() {
    const engine::WheelCollider* touching = nullptr;
    engine::WheelHit hit;
    // Stops at the first touching wheel, so hit still describes that wheel's contact below. Empty
    // entries are skipped.
    for (const engine::WheelCollider* w : wheels)
        if (w && w->GetGroundHit(hit)) {
            touching = w;
            break;
        }
    if (!touching) {
        airTime += time().deltaTime();
        return;
    }
    // Judged before the timer is cleared: with the default 0.4, 0.5 s in the air qualifies and 0.3
    // s doesn't.
    const bool longEnough = airTime >= minAirTime;
    airTime = 0;
    if (longEnough && hit.collider->gameObject().layer() == engine::Layers::kWater)
        Splash(hit.point);
}

void LandingSplash::Splash(engine::Vector3 point) {
    if (!splashPrefab) return;
    const float heading = transform().eulerAngles().y;
    engine::GameObject* splash =
        Instantiate(*splashPrefab, point, engine::Quaternion::Euler(0, heading, 0));
    if (splash) Destroy(splash, showTime);
}

void LandingSplash::Describe(engine::TypeBuilder<LandingSplash>& c) {
    c.FIELD(wheels).FIELD(splashPrefab).FIELD(minAirTime).FIELD(showTime).FIELD(airTime);
}

}  // namespace game
