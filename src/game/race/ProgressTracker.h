#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/race/RoutePoint.h"

namespace game {

class Statistics;
class WaypointCircuit;

/// Follows one racer along the route: its running route distance, the
/// look-ahead target in front of it and its completion of the race in percent.
class ProgressTracker : public engine::Component {
  private:
    engine::Ptr<WaypointCircuit> circuit;

  public:
    float lookAheadForTargetOffset = 20.0f;

  private:
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20.0f;
    float lookAheadForSpeedFactor = 0.5f;

  public:
    engine::Ptr<engine::GameObject> target;

  private:
    engine::Ptr<Statistics> _statistics;

  public:
    float progressDistance = 0;
    float lapDist = 0;
    float raceCompletion = 0;

  private:
    engine::Vector3 lastPosition;
    float speed = 0;
    RoutePoint progressPoint;

  public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The route this tracker measures on (null when the scene has none).
    WaypointCircuit* route() const { return circuit; }
    /// The racer's statistics (null when the racer has none).
    Statistics* statistics() const { return _statistics; }

    static void Describe(engine::TypeBuilder<ProgressTracker>& c);
};

}  // namespace game
