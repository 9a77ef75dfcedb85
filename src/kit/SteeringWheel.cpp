/*
 * Turns pointer drags into a wheel angle and a steering input. Pointer down stores the centre and
 * starting angle, and each drag adds the change since the last event. Update then applies a
 * script's hold, or the return to centre, before deriving the input, from which LateUpdate sets
 * the pose shared by all wheels.
 */
#include "kit/SteeringWheel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "kit/KitControls.h"

namespace kit {

using engine::Mathf;

void SteeringWheel::OnEnable() {
    if (KitControls* k = KitControls::Of(engine())) k->Add(*this);
}

void SteeringWheel::OnDisable() {
    pressing = false;
    wheelAngle = 0;
    input = 0;
    riderPose = 0;
    if (KitControls* k = KitControls::Of(engine())) k->Remove(*this);
}

float SteeringWheel::PointerAngle(engine::Vector2 screen) const {
    engine::Vector2 d = screen - centre_;
    return std::atan2(d.y, d.x) * Mathf::Rad2Deg;
}

void SteeringWheel::OnPointerDown(const engine::PointerEventData& e) {
    pressing = true;
    auto* events = engine().service<engine::EventSystem>();
    // Without an event system the press point itself becomes the centre, so the starting angle is
    // atan2(0, 0), which is 0.
    centre_ = events ? events->ScreenCenterOf(gameObject()) : e.position;
    lastPointerAngle_ = PointerAngle(e.position);
}

void SteeringWheel::OnDrag(const engine::PointerEventData& e) {
    if (!pressing) return;
    float a = PointerAngle(e.position);
    // Screen angles grow anticlockwise; turning right is clockwise.
    wheelAngle = Mathf::Clamp(wheelAngle - Mathf::DeltaAngle(lastPointerAngle_, a),
                              -maximumSteeringAngle, maximumSteeringAngle);
    // Stored even when the wheel is at its stop, so dragging back turns it at once instead of
    // first undoing the overshoot.
    lastPointerAngle_ = a;
}

void SteeringWheel::OnPointerUp(const engine::PointerEventData&) {
    pressing = false;
}

void SteeringWheel::Update() {
    KitControls* k = KitControls::Of(engine());
    float limit = maximumSteeringAngle > 0 ? maximumSteeringAngle : 1;
    if (k && k->steerHold())
        wheelAngle = Mathf::Clamp(*k->steerHold(), -1.0f, 1.0f) * limit;
    else if (!pressing)
        wheelAngle = Mathf::MoveTowards(wheelAngle, 0, wheelReleasedSpeed * time().deltaTime());
    // With a maximum of 200 degrees, a wheel at -50 gives -0.25; a maximum of 0 is replaced by a
    // limit of 1, so this does not divide by zero.
    input = Mathf::Clamp(wheelAngle / limit, -1.0f, 1.0f);
    transform().SetLocalEulerAngles({0, 0, -wheelAngle});
}

void SteeringWheel::LateUpdate() {
    // After the frame's delayed calls: a rider's pending return to idle must not undo the
    // lean of a wheel still turned, or each physics step would find the rider idle.
    if (input > 0)
        riderPose = 3;
    else if (input < 0)
        riderPose = 2;
}

void SteeringWheel::Describe(engine::TypeBuilder<SteeringWheel>& c) {
    c.STATIC_FIELD(riderPose)
        .FIELD(maximumSteeringAngle)
        .FIELD(wheelReleasedSpeed)
        .FIELD(wheelAngle)
        .FIELD(input)
        .FIELD(pressing);
}

}  // namespace kit
