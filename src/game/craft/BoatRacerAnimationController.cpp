/*
 * Drives a rider's animator and model position from one shared pose number. Button clicks and the
 * public pose methods only set that number; FixedUpdate reads it, applies it and schedules the
 * return to idle. Start puts the number at idle, and the click listeners are added after a delay.
 */
#include "game/craft/BoatRacerAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/craft/ControllerButtons.h"

namespace game {
namespace {

constexpr char kParameter[] = "AnimCounter";
constexpr float kWireDelay = 4.0f;
constexpr float kBackToIdle = 2.5f;

engine::Button* ButtonOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void BoatRacerAnimationController::Start() {
    Invoke("ClickAssigning", kWireDelay);
    // counter refers to kit::SteeringWheel::riderPose, so this sets every rider to idle, not just
    // this one.
    counter = 0;
    // Every pose once, leaving the animator at 4 until the first physics step.
    for (int32_t pose : {0, 0, 1, 2, 3, 4}) SetPose(pose);
    // Moves the idle marker to the model's starting position, so that pose 0 later brings the
    // model back there.
    if (costume && costumeorigpos)
        costumeorigpos->transform().SetPosition(costume->transform().position());
}

void BoatRacerAnimationController::ClickAssigning() {
    RaceBtn = engine().FindObject(ControllerButtons::Gas);
    // Without the gas object the brake isn't looked up or wired either.
    if (!RaceBtn) return;
    if (engine::Button* gas = ButtonOf(RaceBtn)) gas->onClick.AddListener([] { counter = 1; });
    BrakeBtn = engine().FindObject(ControllerButtons::Brake);
    if (engine::Button* brake = ButtonOf(BrakeBtn)) brake->onClick.AddListener([] { counter = 4; });
}

void BoatRacerAnimationController::SetPose(int32_t value) {
    if (anim) anim->SetInteger(kParameter, value);
}

bool BoatRacerAnimationController::MoveCostumeTo(const engine::Ptr<engine::GameObject>& place) {
    if (!costume || !place) return false;
    costume->transform().SetPosition(place->transform().position());
    return true;
}

void BoatRacerAnimationController::FixedUpdate() {
    const int32_t pose = counter;
    switch (pose) {
        case 0:
            SetPose(0);
            MoveCostumeTo(costumeorigpos);
            return;
        // These poses have no place of their own: the model stays where the previous pose left it.
        case 1:
        case 4:
            SetPose(pose);
            break;
        case 2:
            SetPose(2);
            // With no model or no left marker the animator still gets its pose, but no return to
            // idle is scheduled.
            if (!MoveCostumeTo(costumeleftpos)) return;
            break;
        case 3:
            SetPose(3);
            if (!MoveCostumeTo(costumeRightpos)) return;
            break;
        // A value outside 0 to 4 leaves the animator and the model as they were.
        default:
            return;
    }
    // Never cancelled: an earlier pose's pending calls may end a later pose early.
    Invoke("Idle_Play", kBackToIdle);
}

void BoatRacerAnimationController::Describe(engine::TypeBuilder<BoatRacerAnimationController>& c) {
    c.FIELD(anim)
        .FIELD(RaceBtn)
        .FIELD(BrakeBtn)
        .STATIC_FIELD(counter)
        .FIELD(costumeleftpos)
        .FIELD(costumeRightpos)
        .FIELD(costumeorigpos)
        .FIELD(costume)
        .METHOD(AccelerateForward_Play)
        .METHOD(Brake_Play)
        .METHOD(Left_Play)
        .METHOD(Right_Play)
        .METHOD(Idle_Play)
        .METHOD(ClickAssigning);
}

}  // namespace game
