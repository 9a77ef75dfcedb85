/*
 * Runs as a chain of delayed calls in which each step moves the camera and schedules the next by
 * name. Start waits 1.5 s for SetPos2, which sets up SetPos3, so the last viewpoint is taken 3 s
 * after Start.
 */
#include "game/ringrace/StartCamAnimationz.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {
constexpr float kViewpointTime = 1.5f;
}

void StartCamAnimationz::Start() {
    Invoke("SetPos2", kViewpointTime);
}

void StartCamAnimationz::SetPos1() {
    MoveTo(POS1);
    Invoke("SetPos2", kViewpointTime);
}

void StartCamAnimationz::SetPos2() {
    MoveTo(POS2);
    Invoke("SetPos3", kViewpointTime);
}

void StartCamAnimationz::SetPos3() {
    MoveTo(POS3);
}

void StartCamAnimationz::MoveTo(const engine::GameObject* viewpoint) {
    // An unset viewpoint skips only the move: the calling step still schedules the next one.
    if (!viewpoint) return;
    const engine::Transform& t = viewpoint->transform();
    transform().SetPositionAndRotation(t.position(), t.rotation());
}

void StartCamAnimationz::Describe(engine::TypeBuilder<StartCamAnimationz>& c) {
    c.FIELD(POS1).FIELD(POS2).FIELD(POS3).METHOD(SetPos1).METHOD(SetPos2).METHOD(SetPos3);
}

}  // namespace game
