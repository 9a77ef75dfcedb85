/*
 * Places the camera from a yaw and a height that it keeps between frames and eases towards the
 * target's. LateUpdate snaps on the first frame with a target, then blends from the values Place
 * last stored, so a move made outside Place is lost on the next frame.
 */
#include "kit/FollowCamera.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace kit {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

bool FollowCamera::FindTarget() {
    if (!target && !targetTag.empty()) target = engine().FindWithTag(targetTag, true);
    return target != nullptr;
}

void FollowCamera::Place(float yaw, float y) {
    const engine::Transform& t = target->transform();
    // Only yaw turns the offset, so the target's pitch and roll do not swing the camera; its
    // height comes in separately as y.
    Vector3 back = Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
    Vector3 p = t.position() - back;
    p.y = y;
    transform().SetPosition(p);
    transform().LookAt(t.position() + Vector3::up() * lookAtHeight);
    yaw_ = yaw;
    y_ = y;
    placed_ = true;
}

void FollowCamera::Snap() {
    if (!FindTarget()) return;
    const engine::Transform& t = target->transform();
    Place(t.eulerAngles().y, t.position().y + height);
}

void FollowCamera::LateUpdate() {
    if (!FindTarget()) return;
    if (!placed_) {
        Snap();
        return;
    }
    const engine::Transform& t = target->transform();
    float dt = time().deltaTime();
    // LerpAngle takes the short way round, so going from 350 to 10 degrees turns 20, not 340.
    Place(Mathf::LerpAngle(yaw_, t.eulerAngles().y, rotationDamping * dt),
          Mathf::Lerp(y_, t.position().y + height, heightDamping * dt));
}

void FollowCamera::Describe(engine::TypeBuilder<FollowCamera>& c) {
    c.FIELD(target)
        .FIELD(targetTag)
        .FIELD(distance)
        .FIELD(height)
        .FIELD(lookAtHeight)
        .FIELD(heightDamping)
        .FIELD(rotationDamping)
        .METHOD(Snap);
}

}  // namespace kit
