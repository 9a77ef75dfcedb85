#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace kit {

class VehicleController;

/// A scripted driver for demos, tests and benchmarks: steers the vehicle on
/// its object towards each waypoint in turn, round the list for ever, and
/// counts the laps. It drives the vehicle as a computer driver.
class WaypointDriver : public engine::Component {
  public:
    std::vector<engine::Ptr<engine::GameObject>> waypoints;
    float reachDistance = 18;  // metres: close enough to head for the next
    float gas = 1;
    float cornerGas = 0.2f;  // gas while the target is more than `slowAngle` off the nose
    float slowAngle = 20;
    float fullLockAngle = 25;  // degrees off the nose that get full steering
    int32_t current = 0;       // the waypoint driven to
    int32_t laps = 0;          // times round the whole list

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<WaypointDriver>& c);

  private:
    engine::GameObject* Target();
    void Advance();

    engine::Ptr<VehicleController> vehicle_;
    bool wasComputer_ = false;
    bool reported_ = false;
};

}  // namespace kit
