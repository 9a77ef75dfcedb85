#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

/// A background boat on a loop of waypoints: it sets its own position and
/// heading each frame, brakes for the player and other traffic seen by three
/// forward rays, and can sound its horn and flash its headlight.
class WaterAITraffic : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    std::vector<Object> path;
    Object PathGroup;
    bool ApplyBrakes = false;
    int32_t currentPathObject = 0;
    int32_t RestartingPoint = 0;
    float carSpeed = 0.3f;
    float currentSpeed = 0;
    float damping = 1;
    float SensorOrigin = 0;
    float SensorHeight = 1;
    float SensorLength = 6;
    float LeftAndRightSensorAngle = 1.7f;
    std::string PlayerTag;
    std::string AITrafficTag;
    engine::Vector3 MiddleRayCastposition;
    engine::Vector3 LeftRayCastPosition;
    engine::Vector3 RightRaycastPostion;
    bool Colliding = false;
    bool stop = false;
    Object Headlight;
    Object BreakLight;
    bool PlayerAhead = false;
    float DistanceFromWaypoint = 1;
    engine::Ptr<engine::AudioSource> horn;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;

    /// Flashes the headlight twice when the player is ahead.
    void HeadlightOn();
    /// Sounds the horn from its start.
    void HornPlay();
    /// Lets the boat go on after a contact with the player, once it is clear.
    void StartMoving();
    /// Headlight on and off twice, half a second each.
    engine::Routine TurnOnHeadLights();

    static void Describe(engine::TypeBuilder<WaterAITraffic>& c);

  private:
    void Sensors();
    void Move();
    // Casts the three rays in order; the first hit's object, or null.
    engine::GameObject* FirstHit();
    void CancelSignals();

    engine::Ptr<engine::Rigidbody> body_;
};

}  // namespace game
