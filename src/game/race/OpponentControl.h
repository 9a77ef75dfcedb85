#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "game/race/RaceEnums.h"

namespace engine {
class Rigidbody;
}
namespace kit {
class VehicleController;
}

namespace game {

class Statistics;

/// The computer driver of a racer: follows the route target at its
/// difficulty, watches seven sensor rays, overtakes, slows for turns, spins
/// and brake zones, takes nitro triggers and recovers when stuck.
class OpponentControl : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;
    using ComponentRef = engine::Ptr<engine::Component>;

    AiDifficulty difficulty = AiDifficulty::Meduim;
    AiState aiState = AiState::FollowingPath;
    engine::Ptr<Statistics> stats;
    ComponentRef car_controller;   // a Car_Controller on this racer, when built
    ComponentRef bike_controller;  // a Motorbike_Controller on this racer, when built
    engine::Ptr<kit::VehicleController> vehicle_controller;
    float accelerationSensitivity = 1.0f;
    float accelerationWander = 0.1f;
    float accelerationFluctationRate = 0.5f;
    float brakeSensitivity = 1.0f;
    float steerSensitivity = 0.01f;
    float avoidanceSensitivity = 0.1f;
    float maxWanderDistance = 3.0f;
    float wanderRate = 0.1f;
    float cautionSpeed = 0.3f;
    float overtakeStrength = 1.5f;
    float nitroProbability = 0.5f;
    float cautionAngle = 45;
    float cautionAmount = 30;
    float maxOvertakeTime = 5;
    bool randomBehaviour = true;
    float forwardDistance = 18;
    float forwardLateralDistance = 1.5f;
    float sidewayDistance = 2.5f;
    float angleDistance = 8;
    float sensorHeight = 0;
    float respawnTime = 10;
    Object target;
    Object overtakeTarget;
    engine::Vector3 offsetTargetPos;
    engine::Vector3 steerVector;
    float newSteer = 0;
    float avoidanceSteer = 0;
    float avoidOffset = 0;
    float randomValue = 0;
    float requiredSpeed = 0;
    float aproachingAngle = 0;
    float spinningAngle = 0;
    float cautionRequired = 0;
    float throttleSensitvity = 0;
    float throttle = 0;
    float targetAngle = 0;
    float stuckTimer = 0;
    float reverseTimer = 0;
    float topSpeed = 0;
    float currentSpeed = 0;
    float brakeSpeed = 50;
    float overtakeCounter = 0;
    bool overtakeNow = false;
    bool reverse = false;
    bool somethingFront = false;
    bool somethingLeft = false;
    bool somethingRight = false;
    bool brakezone = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Applies a difficulty preset; Custom keeps the designer's values.
    void SetDifficulty(AiDifficulty _difficulty);
    /// Draws a wander rate and throttle fluctuation rate (with randomBehaviour).
    void RandomizeAIBehaviour();
    /// Casts the seven sensor rays: flags, side avoidance and overtakes.
    void Sensors();
    /// Counts slow time: reverses after 3 s against something, respawns at respawnTime.
    void CheckIfStuck();
    /// Aims beside the route target, sets the wanted speed and feeds the controller.
    void NavigateAI();
    /// Writes motor, brake and steer into every controller of the racer.
    void FeedInput(float motor, float brake, float steer);
    /// Puts the racer back at its last passed route node.
    void RespawnRacer();
    /// The distance between two points.
    float PositionDifference(engine::Vector3 lastPos, engine::Vector3 currPos);
    /// Ends the current overtake.
    void EndOvertake();

    /// Passes the overtake target on its far side until passed, gone or timed out.
    engine::Routine AttemptOvertake();
    /// Backs off for 3 s.
    engine::Routine Reverse();
    /// Boosts a wheeled controller's nitro for `time` seconds.
    engine::Routine UseNitro(float time);

    static void Describe(engine::TypeBuilder<OpponentControl>& c);

  private:
    // The racer a collider belongs to: its root, when that carries racer statistics.
    static engine::GameObject* RacerOf(engine::Transform* t);
    void StartOvertake(engine::GameObject& racer);
    void ReadSpeeds();

    engine::Ptr<engine::Rigidbody> body_;
    bool aiBefore_ = false;        // the kit controller's own flag before this driver took it
    bool tookController_ = false;  // this driver set the kit controller's flag
    uint32_t overtakeRun_ = 0;     // the running overtake; older routines stop
    bool racerClose_ = false;      // a forward ray met a racer within 5
    float racerCloseSpeed_ = 0;    // that racer's speed
};

}  // namespace game
