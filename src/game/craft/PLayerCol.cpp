/*
 * Trigger callbacks switch the rigidbody to airborne settings and raise one flag per kind of air
 * time. The physics step reads those flags, turns the craft and schedules the reset that belongs
 * to each flag; the resets restore the body and clear the flag. WaterParticleDisableBool outlasts
 * the flags by the spray delay and is the state WaterEffcetControoler reads. Delayed calls are
 * given as strings, so each must match a method registered in Describe. Crate hits run apart from
 * this cycle.
 */
#include "game/craft/PLayerCol.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

constexpr char kJumpTag[] = "inAir";
constexpr char kShortJumpTag[] = "inAirShort";
constexpr char kRollRightTag[] = "RightinAir";
constexpr char kRollLeftTag[] = "LeftinAir";
constexpr char kSteeringTag[] = "playerdirectionRight";
constexpr char kCrateTag[] = "crate";

constexpr float kNormalDrag = 0.05f;
// Both air drags are multiples of the normal 0.05: ten times for jumps, eight times for rolls.
constexpr float kJumpDrag = 0.5f;
constexpr float kRollDrag = 0.4f;
constexpr float kResetDelay = 2.5f;
constexpr float kSprayDelay = 2.0f;
constexpr float kEaseRate = 2.0f;    // slerp factor per second
constexpr float kRollRate = 100.0f;  // degrees per second
constexpr float kCratePush = 50.0f;
constexpr float kSparksLifetime = 0.45f;

}  // namespace

void PLayerCol::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    // A short jump starts on entering its trigger, while the jump and roll tags act on leaving
    // theirs, so each tag is handled in just one of the two callbacks.
    if (o.CompareTag(kShortJumpTag)) {
        TakeOff(kJumpDrag);
        InAirShortBool = true;
        log().Info("I am called");
        PlayAirSound();
    } else if (o.CompareTag(kSteeringTag)) {
        // Takes the trigger's rotation in one step, without easing, flag or drag change.
        transform().SetRotation(o.transform().rotation());
    }
}

void PLayerCol::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.CompareTag(kJumpTag)) {
        TakeOff(kJumpDrag);
        InAirBool = true;
    } else if (o.CompareTag(kRollRightTag)) {
        TakeOff(kRollDrag);
        RightBool = true;
    } else if (o.CompareTag(kRollLeftTag)) {
        TakeOff(kRollDrag);
        LeftBool = true;
    } else {
        // Returning here keeps the air sound for real take-offs; leaving a short-jump trigger ends
        // here too, as its sound was played on entry.
        return;
    }
    PlayAirSound();
}

void PLayerCol::FixedUpdate() {
    // Each step schedules another reset and none is ever cancelled: the first
    // comes 2.5 s after take-off, the others follow over the next 2.5 s.
    if (InAirBool) {
        EaseLevel(true);
        Invoke("DelayBoolFalses", kResetDelay);
    }
    if (InAirShortBool) {
        EaseLevel(true);
        Invoke("DelayInAirShortBoolFalses", kResetDelay);
    }
    if (RightBool) {
        // Right rolls turn negatively about z and left rolls positively; at 100 degrees a second
        // the 2.5 s before the first reset make about 250 degrees.
        transform().Rotate({0, 0, -kRollRate * time().deltaTime()});
        Invoke("DelayRightBoolFalses", kResetDelay);
    }
    if (LeftBool) {
        transform().Rotate({0, 0, kRollRate * time().deltaTime()});
        Invoke("DelayLeftBoolFalses", kResetDelay);
    }
}

void PLayerCol::DelayBoolFalses() {
    Land();
    InAirBool = false;
}

void PLayerCol::DelayInAirShortBoolFalses() {
    Land();
    InAirShortBool = false;
}

void PLayerCol::DelayRightBoolFalses() {
    // FixedUpdate does not level a rolling craft, so the roll resets take this one slerp step
    // themselves, with a target roll of 0.
    EaseLevel(false);
    Land();
    RightBool = false;
}

void PLayerCol::DelayLeftBoolFalses() {
    EaseLevel(false);
    Land();
    LeftBool = false;
}

void PLayerCol::DelayWaterParticleActive() { WaterParticleDisableBool = false; }

void PLayerCol::OnCollisionEnter(const engine::Collision& c) {
    engine::Rigidbody* crate = c.rigidbody;
    // The tag may sit on the object that was hit or on the one that owns the body, which covers a
    // collider placed on a child of the crate.
    const bool tagged = (c.gameObject && c.gameObject->CompareTag(kCrateTag)) ||
                        (crate && crate->gameObject().CompareTag(kCrateTag));
    // A crate without a body stays where it is, unbroken.
    if (!tagged || !crate) return;
    crate->AddForce(engine::Vector3::up() * kCratePush);
    // The crate's position and straight up stand in when the collision reports no contact point,
    // so the sparks still have a place and a direction.
    engine::Vector3 point = crate->transform().position();
    engine::Vector3 normal = engine::Vector3::up();
    if (c.contactCount() > 0) {
        point = c.GetContact(0).point;
        normal = c.GetContact(0).normal;
    }
    Destroy(&crate->gameObject());
    if (Metal_effectPrefab) {
        // Turns the effect's up axis onto the contact normal; a normal pointing straight up leaves
        // it unrotated.
        engine::GameObject* sparks = Instantiate(
            *Metal_effectPrefab, point, engine::Quaternion::FromToRotation(engine::Vector3::up(), normal));
        if (sparks) Destroy(sparks, kSparksLifetime);
    }
    if (store().GetString(StoreKeys::Vibration) == StoreKeys::TextTrue) engine().device().Vibrate();
}

void PLayerCol::TakeOff(float drag) {
    if (Player) {
        // With rotation frozen, physics torques no longer turn the body, and the turning is left
        // to the transform changes made in FixedUpdate.
        Player->drag = drag;
        Player->constraints = engine::RigidbodyConstraints::FreezeRotation;
    }
    WaterParticleDisableBool = true;
}

void PLayerCol::Land() {
    if (Player) {
        Player->drag = kNormalDrag;
        Player->constraints = engine::RigidbodyConstraints::None;
    }
    Invoke("DelayWaterParticleActive", kSprayDelay);
}

void PLayerCol::EaseLevel(bool keepRoll) {
    if (!PlayerObj) return;
    const engine::Vector3 craft = PlayerObj->transform().eulerAngles();
    // Pitch is zero and yaw comes from PlayerObj, while the slerp starts from this object's own
    // rotation. A step of 0.02 s gives a factor of 0.04, so 4 % of the remaining angle is closed
    // per step.
    const engine::Quaternion level = engine::Quaternion::Euler(0, craft.y, keepRoll ? craft.z : 0);
    transform().SetRotation(engine::Quaternion::Slerp(transform().localRotation(), level,
                                                      kEaseRate * time().deltaTime()));
}

void PLayerCol::PlayAirSound() {
    RndSoundPlay = engine().random().Range(0, 2);
    // Only a draw of 1 picks AirSound2; any other value falls to AirSound1.
    const auto& clip = RndSoundPlay == 1 ? AirSound2 : AirSound1;
    auto* source = GetComponent<engine::AudioSource>();
    if (source && clip) source->PlayOneShot(clip, 1.0f);
}

void PLayerCol::Describe(engine::TypeBuilder<PLayerCol>& c) {
    c.FIELD(Metal_effectPrefab)
        .FIELD(AirSound1)
        .FIELD(AirSound2)
        .FIELD(RndSoundPlay)
        .FIELD(Player)
        .FIELD(InAirBool)
        .FIELD(PlayerObj)
        .FIELD(RightBool)
        .FIELD(LeftBool)
        .FIELD(InAirShortBool)
        .FIELD(WaterParticleDisableBool)
        .METHOD(DelayBoolFalses)
        .METHOD(DelayInAirShortBoolFalses)
        .METHOD(DelayRightBoolFalses)
        .METHOD(DelayLeftBoolFalses)
        .METHOD(DelayWaterParticleActive);
}

}  // namespace game
