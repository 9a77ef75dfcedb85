/*
 * Drives a computer racer by sensing once per frame and steering once per physics step. Update
 * casts the rays and watches for being stuck; FixedUpdate reads the speeds from the fitted
 * controller, works out the wanted speed, throttle and steering, and writes them back. The two
 * halves meet in shared fields: the ray flags, avoidanceSteer, racerClose_ and racerCloseSpeed_
 * are written by Sensors and used later by NavigateAI, FeedInput and CheckIfStuck. The formulas
 * live in DriverRules, while the overtaking and reversing routines steer this code through
 * aiState, avoidOffset and reverse.
 */
#include "game/race/OpponentControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/DriverRules.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceRules.h"
#include "game/race/ReflectedParts.h"
#include "game/race/Statistics.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"

// Sensing, stuck watching and driving; overtakes, reversing, nitro and the
// trigger and contact events are in OpponentControlRoutines.cpp.

namespace game {
namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float kRespawnIgnoreCollisionTime = 3.0f;
constexpr float kSideSteer = 0.5f;
constexpr float kSideRayAngle = 90.0f;
constexpr float kAngleRayAngle = 30.0f;
// A racer hit by a forward ray this close is followed at its speed rather than rammed.
constexpr float kCloseRacer = 5.0f;

}  // namespace

// Going to the root means that a ray or contact on any child part counts as the whole racer.
// Scenery has no Statistics at its root and gives null.
engine::GameObject* OpponentControl::RacerOf(engine::Transform* t) {
    if (!t) return nullptr;
    engine::GameObject& root = t->root().gameObject();
    return root.GetComponent<Statistics>() ? &root : nullptr;
}

void OpponentControl::Awake() {
    stats = GetComponent<Statistics>();
    car_controller = ReflectedParts::OnObject(gameObject(), "Car_Controller");
    bike_controller = ReflectedParts::OnObject(gameObject(), "Motorbike_Controller");
    vehicle_controller = GetComponent<kit::VehicleController>();
    body_ = GetComponent<engine::Rigidbody>();
    // NavigateAI uses this as the second noise coordinate. Each driver draws its own, so drivers
    // reading the same clock do not wander in step.
    randomValue = engine().random().value() * 100;
}

void OpponentControl::OnEnable() {
    // The kit vehicle stops reading the player's controls while this driver has it.
    if (!vehicle_controller) return;
    // The flag is saved only on the first take. Saving it again while this driver holds the
    // controller would record the driver's own true as the earlier value.
    if (!tookController_) aiBefore_ = vehicle_controller->aiControlled;
    tookController_ = true;
    vehicle_controller->aiControlled = true;
}

void OpponentControl::OnDisable() {
    if (!vehicle_controller || !tookController_) return;
    tookController_ = false;
    vehicle_controller->aiControlled = aiBefore_;
    // The last commands would otherwise stay in the controller after the driver lets go of it.
    vehicle_controller->gasInput = vehicle_controller->brakeInput = 0;
    vehicle_controller->handbrakeInput = vehicle_controller->steerInput = 0;
}

void OpponentControl::Start() {
    // A stored value that maps to no difficulty keeps the one set on the component.
    if (auto stored = RaceRules::StoredDifficulty(store().GetInt(StoreKeys::DifficultyDb)))
        difficulty = *stored;
    SetDifficulty(difficulty);
    RandomizeAIBehaviour();
}

void OpponentControl::SetDifficulty(AiDifficulty _difficulty) {
    auto values = DriverRules::DrawDifficulty(_difficulty, engine().random());
    if (!values) return;  // Custom: the designer's values stay
    difficulty = _difficulty;
    accelerationSensitivity = values->accelerationSensitivity;
    brakeSensitivity = values->brakeSensitivity;
    accelerationWander = values->accelerationWander;
    nitroProbability = values->nitroProbability;
}

void OpponentControl::RandomizeAIBehaviour() {
    if (!randomBehaviour) return;
    // The rate scales the clock fed to the noise: at 0.01 one noise unit lasts 100 seconds, at
    // 0.25 it lasts 4, so a higher rate weaves faster.
    wanderRate = engine().random().Range(0.01f, 0.25f);
    accelerationFluctationRate = engine().random().Range(0.1f, 1.0f);
}

void OpponentControl::Update() {
    // Sensing comes first because the stuck check uses this frame's somethingFront.
    Sensors();
    CheckIfStuck();
}

void OpponentControl::FixedUpdate() {
    if (!stats) return;
    // NavigateAI works from topSpeed and currentSpeed, so both must be fresh before it runs.
    ReadSpeeds();
    NavigateAI();
}

void OpponentControl::Sensors() {
    // Each pass starts from nothing, so a racer that has moved away stops affecting the steering
    // and speed. Without a physics world everything stays cleared.
    avoidanceSteer = 0;
    somethingFront = somethingLeft = somethingRight = false;
    racerClose_ = false;
    engine::PhysicsWorld* world = engine().service<engine::PhysicsWorld>();
    if (!world) return;

    const engine::Transform& t = transform();
    const Vector3 origin = t.position() + Vector3::up() * sensorHeight;
    const Vector3 forward = t.forward(), right = t.right(), up = t.up();
    // The water carries the craft: it is no obstacle. The craft's own body is skipped.
    const int32_t mask =
        engine::PhysicsWorld::kDefaultRaycastLayers & ~(1 << engine::Layers::kWater);
    const int ignoreLayer = engine().layers().NameToLayer("IgnoreCollision");
    struct Seen {
        engine::GameObject* racer = nullptr;
        float distance = 0;
    };
    // Raises the flag on any hit; returns the racer hit, if it is one.
    auto cast = [&](Vector3 from, Vector3 dir, float length, bool& flag) -> Seen {
        engine::RaycastHit hit;
        // A length of 0 or less switches a ray off.
        if (length <= 0 || !world->Raycast(from, dir, length, hit, mask, false, body_)) return {};
        flag = true;
        // The flag is already raised here, so such a hit still counts as something in the way, but
        // it is not treated as a racer to follow, dodge or overtake.
        if (hit.collider && hit.collider->gameObject().layer() == ignoreLayer) return {};
        return {RacerOf(hit.transform), hit.distance};
    };
    auto ahead = [&](const Seen& seen) {
        if (!seen.racer || seen.distance > kCloseRacer) return;
        const auto* other = seen.racer->GetComponent<kit::VehicleController>();
        const float speed = other ? other->currentSpeed : 0;
        // The slowest close racer sets the pace: speeds of 30 and 20 leave 20. The first one found
        // in a pass replaces the value left from the previous pass.
        racerCloseSpeed_ = racerClose_ ? std::min(racerCloseSpeed_, speed) : speed;
        racerClose_ = true;
    };
    auto turned = [&](float degrees) {
        return engine::Quaternion::AngleAxis(degrees, up) * forward;
    };

    const Seen centre = cast(origin, forward, forwardDistance, somethingFront);
    ahead(centre);
    // Only the centre ray starts an overtake; the two parallel rays beside it just slow the driver
    // down.
    if (centre.racer) StartOvertake(*centre.racer);
    ahead(cast(origin + right * forwardLateralDistance, forward, forwardDistance, somethingFront));
    ahead(cast(origin - right * forwardLateralDistance, forward, forwardDistance, somethingFront));
    // With the default sensitivity of 0.1 the push is 0.05. Only racers cause it, since walls
    // raise the flags without steering.
    const float side = kSideSteer * avoidanceSensitivity;
    // Negative steers left, away from a racer on the right. The four rays overwrite each other
    // rather than add up, so the last hit wins: with racers on both sides, the left side ray
    // leaves a push to the right.
    if (cast(origin, turned(kAngleRayAngle), angleDistance, somethingRight).racer)
        avoidanceSteer = -side;
    if (cast(origin, turned(-kAngleRayAngle), angleDistance, somethingLeft).racer)
        avoidanceSteer = side;
    if (cast(origin, turned(kSideRayAngle), sidewayDistance, somethingRight).racer)
        avoidanceSteer = -side;
    if (cast(origin, turned(-kSideRayAngle), sidewayDistance, somethingLeft).racer)
        avoidanceSteer = side;
}

void OpponentControl::CheckIfStuck() {
    RaceManager* manager = RaceManager::instance;
    // Standing still before the start, after finishing or when knocked out must not count as being
    // stuck.
    if (!manager || !manager->raceStarted || !stats || stats->finishedRace || stats->knockedOut)
        return;
    const DriverRules::StuckStep step = DriverRules::WatchStuck(
        stuckTimer, currentSpeed, time().deltaTime(), reverse, somethingFront, respawnTime);
    if (step.startReverse) StartRoutine("Reverse");
    if (step.respawn) RespawnRacer();
}

void OpponentControl::ReadSpeeds() {
    // In a brake zone or once knocked out, brakeSpeed replaces the controller's top speed. It is
    // 50 by default and afterwards keeps the target of the last zone entered.
    const bool capped = brakezone || (stats && stats->knockedOut);
    if (car_controller) {
        currentSpeed = ReflectedParts::GetFloat(car_controller, "currentSpeed");
        topSpeed = capped ? brakeSpeed : ReflectedParts::GetFloat(car_controller, "topSpeed");
    }
    if (bike_controller) {
        currentSpeed = ReflectedParts::GetFloat(bike_controller, "currentSpeed");
        topSpeed = capped ? brakeSpeed : ReflectedParts::GetFloat(bike_controller, "topSpeed");
    }
    // If several controllers are present, the later block wins, so the kit vehicle's speeds take
    // precedence.
    if (vehicle_controller) {
        currentSpeed = vehicle_controller->currentSpeed;
        topSpeed = capped ? brakeSpeed : vehicle_controller->maxSpeed;
    }
}

void OpponentControl::NavigateAI() {
    // Leaving here or for want of a target writes no input, so the controller keeps what it was
    // last given.
    if (vehicle_controller && !vehicle_controller->canControl) return;
    target = stats ? stats->target : nullptr;
    if (!target) return;
    const engine::Transform& t = transform();
    const engine::Transform& goal = target->transform();

    requiredSpeed = topSpeed;
    // This compares the target's facing with the racer's, not the direction towards it, so it
    // grows when the route turns ahead.
    aproachingAngle = Vector3::Angle(goal.forward(), t.forward());
    // Scales the spin to a size comparable with an angle: 1.5 radians per second times the default
    // 30 gives 45.
    spinningAngle = (body_ ? body_->angularVelocity.magnitude() : 0) * cautionAmount;
    cautionRequired = DriverRules::Caution(spinningAngle, aproachingAngle, cautionAngle);
    requiredSpeed = DriverRules::RequiredSpeed(topSpeed, cautionSpeed, cautionRequired);
    // A close racer can only lower the wanted speed, never raise it.
    if (racerClose_) requiredSpeed = std::min(requiredSpeed, racerCloseSpeed_);

    const float now = static_cast<float>(time().time());
    // Noise around 0 to 1 is stretched to -1 to 1 and scaled: 0.75 with a wander distance of 3
    // aims 1.5 to the target's right. While overtaking, the routine's avoidOffset replaces the
    // wandering.
    const float offset =
        aiState == AiState::Overtaking
            ? avoidOffset
            : maxWanderDistance * (2 * Mathf::PerlinNoise(now * wanderRate, randomValue) - 1);
    offsetTargetPos = goal.position() + goal.right() * offset;

    // The sensitivity has to be worked out first, as the throttle formula takes it in.
    throttleSensitvity = DriverRules::ThrottleSensitivity(
        requiredSpeed, currentSpeed, accelerationSensitivity, brakeSensitivity);
    throttle =
        DriverRules::Throttle(requiredSpeed, currentSpeed, throttleSensitvity, accelerationWander,
                              Mathf::PerlinNoise(now * accelerationFluctationRate, randomValue));

    steerVector = t.InverseTransformPoint(offsetTargetPos);
    // In the racer's own space x is to the right and z ahead, so a point 5 right and 5 ahead gives
    // 45 degrees, and points to the left give negative angles.
    targetAngle = std::atan2(steerVector.x, steerVector.z) * Mathf::Rad2Deg;
    newSteer = DriverRules::Steer(targetAngle, steerSensitivity, currentSpeed);
    // One throttle value goes in as both motor and brake; DriverRules::Feed turns it into separate
    // inputs.
    FeedInput(throttle, throttle, newSteer);
}

void OpponentControl::FeedInput(float motor, float brake, float steer) {
    // The side push from Sensors and the flag held by the Reverse routine join the steering here,
    // so both affect every controller alike.
    const DriverRules::FedInput in =
        DriverRules::Feed(motor, brake, steer, avoidanceSteer, reverse);
    if (car_controller) {
        // This controller is held as a plain component, so its fields are reached by name and the
        // strings must match the names it exposes.
        ReflectedParts::SetFloat(car_controller, "motorInput", in.motor);
        ReflectedParts::SetFloat(car_controller, "brakeInput", in.brake);
        ReflectedParts::SetFloat(car_controller, "handbrakeInput", 0);
        ReflectedParts::SetFloat(car_controller, "steerInput", in.steer);
    }
    if (bike_controller) {
        ReflectedParts::SetFloat(bike_controller, "motorInput", in.motor);
        ReflectedParts::SetFloat(bike_controller, "brakeInput", in.brake);
        ReflectedParts::SetFloat(bike_controller, "steerInput", in.steer);
    }
    if (vehicle_controller) {
        vehicle_controller->gasInput = in.motor;
        vehicle_controller->brakeInput = in.brake;
        vehicle_controller->handbrakeInput = 0;
        vehicle_controller->steerInput = in.steer;
    }
}

void OpponentControl::RespawnRacer() {
    // Cleared first so that the wait starts afresh and the next frame does not ask for another
    // respawn.
    stuckTimer = 0;
    if (RaceManager* manager = RaceManager::instance)
        manager->RespawnRacer(&gameObject(), stats ? stats->lastPassedNode.get() : nullptr,
                              kRespawnIgnoreCollisionTime);
}

float OpponentControl::PositionDifference(Vector3 lastPos, Vector3 currPos) {
    return Vector3::Distance(lastPos, currPos);
}

// The strings "Reverse" and "AttemptOvertake" given to StartRoutine match methods listed here;
// keep both in step when renaming.
void OpponentControl::Describe(engine::TypeBuilder<OpponentControl>& c) {
    c.FIELD(difficulty)
        .FIELD(aiState)
        .FIELD(stats)
        .FIELD(car_controller)
        .FIELD(bike_controller)
        .FIELD(vehicle_controller)
        .FIELD(accelerationSensitivity)
        .FIELD(accelerationWander)
        .FIELD(accelerationFluctationRate)
        .FIELD(brakeSensitivity)
        .FIELD(steerSensitivity)
        .FIELD(avoidanceSensitivity)
        .FIELD(maxWanderDistance)
        .FIELD(wanderRate)
        .FIELD(cautionSpeed)
        .FIELD(overtakeStrength)
        .FIELD(nitroProbability)
        .FIELD(cautionAngle)
        .FIELD(cautionAmount)
        .FIELD(maxOvertakeTime)
        .FIELD(randomBehaviour)
        .FIELD(forwardDistance)
        .FIELD(forwardLateralDistance)
        .FIELD(sidewayDistance)
        .FIELD(angleDistance)
        .FIELD(sensorHeight)
        .FIELD(respawnTime)
        .FIELD(target)
        .FIELD(overtakeTarget)
        .FIELD(offsetTargetPos)
        .FIELD(steerVector)
        .FIELD(newSteer)
        .FIELD(avoidanceSteer)
        .FIELD(avoidOffset)
        .FIELD(randomValue)
        .FIELD(requiredSpeed)
        .FIELD(aproachingAngle)
        .FIELD(spinningAngle)
        .FIELD(cautionRequired)
        .FIELD(throttleSensitvity)
        .FIELD(throttle)
        .FIELD(targetAngle)
        .FIELD(stuckTimer)
        .FIELD(reverseTimer)
        .FIELD(topSpeed)
        .FIELD(currentSpeed)
        .FIELD(brakeSpeed)
        .FIELD(overtakeCounter)
        .FIELD(overtakeNow)
        .FIELD(reverse)
        .FIELD(somethingFront)
        .FIELD(somethingLeft)
        .FIELD(somethingRight)
        .FIELD(brakezone)
        .METHOD(SetDifficulty)
        .METHOD(RandomizeAIBehaviour)
        .METHOD(Sensors)
        .METHOD(CheckIfStuck)
        .METHOD(NavigateAI)
        .METHOD(FeedInput)
        .METHOD(RespawnRacer)
        .METHOD(PositionDifference)
        .METHOD(EndOvertake)
        .METHOD(AttemptOvertake)
        .METHOD(Reverse)
        .METHOD(UseNitro);
}

}  // namespace game
