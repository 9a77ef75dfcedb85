/*
 * Drives a traffic boat along a ring of waypoints and brakes it for what its sensors see. Start
 * gathers the path; each frame Update casts the rays and sets ApplyBrakes and PlayerAhead, and
 * LateUpdate moves the boat by that result, so sensing has to come first. A collision with the
 * player sets stop, which keeps an empty view from clearing PlayerAhead until StartMoving lifts
 * it. PlayerAhead in turn decides whether the headlight routine flashes.
 */
#include "game/traffic/WaterAITraffic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

using engine::Vector3;

constexpr float kReleaseDelay = 6.0f;
constexpr float kFlash = 0.5f;
// The speed picks up fifteen times slower than it drops when braking.
constexpr float kPickUpSlowness = 15.0f;

bool TouchesPlayer(const engine::Collision& c) {
    // The body's object is asked before the collider's, so a hit on an untagged child part still
    // counts as the player.
    const engine::GameObject* other = c.rigidbody ? &c.rigidbody->gameObject() : c.gameObject;
    return other && other->CompareTag("Player");
}

bool Tagged(const engine::GameObject& o, const std::string& tag) {
    // A tag left blank matches nothing.
    return !tag.empty() && o.CompareTag(tag);
}

}  // namespace

void WaterAITraffic::Start() {
    horn = GetComponent<engine::AudioSource>();
    body_ = GetComponent<engine::Rigidbody>();
    // Without a group the path keeps the waypoints it already holds; with one, they are replaced.
    if (!PathGroup) return;
    path.clear();
    engine::GameObject* group = PathGroup;
    group->ForEachInHierarchy([&](engine::GameObject& o) {
        // The walk visits the group object too, which is only a container and must not become a
        // waypoint. Waypoints are driven in the order of this walk.
        if (&o != group) path.emplace_back(&o);
    });
}

void WaterAITraffic::Update() {
    Sensors();
}

void WaterAITraffic::LateUpdate() {
    // Moving after every component's Update lets the frame's ray casts (this
    // boat's, the other boats', the drivers') share one look at the world
    // instead of bringing it up to date after each boat.
    Move();
}

void WaterAITraffic::Sensors() {
    // Decided anew each frame, so the brake lets go by itself once no ray reports a tagged object.
    ApplyBrakes = false;
    const engine::Transform& t = transform();
    const Vector3 p = t.position(), side = t.right() * SensorOrigin;
    const Vector3 height{0, SensorHeight, 0};
    // The side origins move along the world's z axis, whatever the heading.
    MiddleRayCastposition = p + t.forward() * SensorOrigin + height;
    LeftRayCastPosition = p + side;
    LeftRayCastPosition.z -= LeftAndRightSensorAngle;
    RightRaycastPostion = p + side + height;
    RightRaycastPostion.z += LeftAndRightSensorAngle;

    // A hit on an object with neither tag falls through both branches: the brake stays off and
    // PlayerAhead keeps its value.
    engine::GameObject* seen = FirstHit();
    if (seen) {
        if (Tagged(*seen, PlayerTag)) {
            ApplyBrakes = PlayerAhead = true;
        } else if (Tagged(*seen, AITrafficTag)) {
            CancelSignals();
            ApplyBrakes = true;
            PlayerAhead = false;
        }
    } else if (!stop) {
        CancelSignals();
        PlayerAhead = false;
    }
}

engine::GameObject* WaterAITraffic::FirstHit() {
    auto* world = engine().service<engine::PhysicsWorld>();
    if (!world) return nullptr;
    const Vector3 forward = transform().forward();
    // The origins can sit inside or behind the boat's own hull: the boat never
    // sees itself, or it would brake for itself for ever.
    for (const Vector3& from : {MiddleRayCastposition, LeftRayCastPosition, RightRaycastPostion}) {
        engine::RaycastHit hit;
        // The first ray that hits decides, in the order middle, left, right: whatever the middle
        // ray meets hides what the side rays would have found.
        if (world->Raycast(from, forward, SensorLength, hit,
                           engine::PhysicsWorld::kDefaultRaycastLayers, false, body_,
                           &gameObject()))
            return &hit.collider->gameObject();
    }
    return nullptr;
}

void WaterAITraffic::CancelSignals() {
    CancelInvoke("HeadlightOn");
    CancelInvoke("HornPlay");
}

void WaterAITraffic::Move() {
    const int32_t count = static_cast<int32_t>(path.size());
    // Looks the index up at the moment of the call, so it can be asked again after the index
    // changes. An index out of range gives null, as does an empty slot.
    auto waypoint = [&]() -> engine::GameObject* {
        return currentPathObject >= 0 && currentPathObject < count ? path[currentPathObject].get()
                                                                   : nullptr;
    };
    engine::GameObject* goal = waypoint();
    if (!goal) return;
    engine::Transform& t = transform();
    Vector3 at = goal->transform().position();
    const Vector3 p = t.position();
    // Height is left out, so a waypoint above or below the water can still be reached.
    if (Vector3::Distance({p.x, 0, p.z}, {at.x, 0, at.z}) <= DistanceFromWaypoint) {
        if (++currentPathObject >= count) {
            // Past the end the boat jumps rather than sails back. With four waypoints, index 3
            // becomes 4, is replaced by RestartingPoint, and the boat is set down on that
            // waypoint.
            currentPathObject = RestartingPoint;
            if (!waypoint()) return;
            t.SetPosition(waypoint()->transform().position());
        }
        goal = waypoint();
        if (!goal) return;
        // The position must follow the new goal, or this frame would still steer for the waypoint
        // just reached.
        at = goal->transform().position();
    }

    const float dt = time().deltaTime();
    // SensorLength also sets how sharply the speed changes. With a length of 15 and a frame of
    // 0.02 s, braking takes off 0.3 of the speed, while picking up closes 0.02 of the gap to
    // carSpeed.
    currentSpeed = ApplyBrakes ? engine::Mathf::Lerp(currentSpeed, 0, dt * SensorLength)
                               : engine::Mathf::Lerp(currentSpeed, carSpeed,
                                                     dt * SensorLength / kPickUpSlowness);
    if (!BreakLight) return;
    // Switches the light only when the brake state changes, not every frame.
    if (BreakLight->activeSelf() != ApplyBrakes) BreakLight->SetActive(ApplyBrakes);

    const Vector3 here = t.position();
    // The goal takes the boat's own height, so the move stays horizontal and leaves y alone.
    t.SetPosition(Vector3::MoveTowards(here, {at.x, here.y, at.z}, currentSpeed * dt));

    const Vector3 toward = at - t.position();
    // Standing on the waypoint there is no heading to take: keep the present one.
    if (toward.x == 0 && toward.z == 0) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(toward);
    // Yaw only. Zeroing x and z leaves a shorter quaternion whenever the waypoint
    // lies above or below the boat; the turn needs a unit one.
    const engine::Quaternion yaw = engine::Quaternion(0, look.y, 0, look.w).normalized();
    t.SetRotation(engine::Quaternion::Slerp(t.rotation(), yaw, dt * damping));
}

void WaterAITraffic::OnCollisionEnter(const engine::Collision& c) {
    if (!TouchesPlayer(c)) return;
    Colliding = stop = ApplyBrakes = true;
}

void WaterAITraffic::OnCollisionExit(const engine::Collision& c) {
    if (!TouchesPlayer(c)) return;
    Colliding = false;
    // A timer already running is kept, so repeated bumps don't stack up calls.
    if (!IsInvoking("StartMoving")) Invoke("StartMoving", kReleaseDelay);
}

void WaterAITraffic::StartMoving() {
    // The player may be touching again when the timer fires. If contact ends at 0 s and resumes at
    // 4 s, the call at 6 s finds Colliding set and tries again at 12 s.
    if (Colliding) {
        Invoke("StartMoving", kReleaseDelay);
        return;
    }
    stop = false;
}

void WaterAITraffic::HeadlightOn() {
    StartRoutine("TurnOnHeadLights");
}

void WaterAITraffic::HornPlay() {
    if (horn) horn->Play();
}

engine::Routine WaterAITraffic::TurnOnHeadLights() {
    // Checked once, at the start: a sequence under way finishes even if the player leaves the
    // view.
    if (!PlayerAhead) co_return;
    for (int flash = 0; flash < 2; ++flash) {
        if (!Headlight) co_return;
        Headlight->SetActive(true);
        co_await engine::WaitSeconds{kFlash};
        // The light may have gone during the wait, so it is tested again before use.
        if (!Headlight) co_return;
        Headlight->SetActive(false);
        // The pause separates the two flashes and isn't needed after the second: on, off, on at
        // half a second each, 1.5 s in all.
        if (flash == 0) co_await engine::WaitSeconds{kFlash};
    }
}

void WaterAITraffic::Describe(engine::TypeBuilder<WaterAITraffic>& c) {
    c.FIELD(path)
        .FIELD(PathGroup)
        .FIELD(ApplyBrakes)
        .FIELD(currentPathObject)
        .FIELD(RestartingPoint)
        .FIELD(carSpeed)
        .FIELD(currentSpeed)
        .FIELD(damping)
        .FIELD(SensorOrigin)
        .FIELD(SensorHeight)
        .FIELD(SensorLength)
        .FIELD(LeftAndRightSensorAngle)
        .FIELD(PlayerTag)
        .FIELD(AITrafficTag)
        .FIELD(MiddleRayCastposition)
        .FIELD(LeftRayCastPosition)
        .FIELD(RightRaycastPostion)
        .FIELD(Colliding)
        .FIELD(stop)
        .FIELD(Headlight)
        .FIELD(BreakLight)
        .FIELD(PlayerAhead)
        .FIELD(DistanceFromWaypoint)
        .FIELD(horn)
        .METHOD(HeadlightOn)
        .METHOD(HornPlay)
        .METHOD(StartMoving)
        .METHOD(TurnOnHeadLights);
}

}  // namespace game
