/*
 * Measures how far a racer has come along the route by moving a tracked point after it, half the
 * remaining gap per frame. Awake and Start set up the target object and share it with Statistics;
 * each Update smooths the speed, places the target ahead, corrects the distance and derives the
 * lap flag and the completion from it.
 */
#include "game/race/ProgressTracker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/race/RaceManager.h"
#include "game/race/RouteRules.h"
#include "game/race/Statistics.h"
#include "game/race/WaypointCircuit.h"

namespace game {

void ProgressTracker::Awake() {
    if (engine::Scene* s = scene()) target = s->CreateObject("pt");
    circuit = engine().FindObjectOfType<WaypointCircuit>();
    _statistics = GetComponent<Statistics>();
    if (_statistics) _statistics->target = target;
}

void ProgressTracker::Start() {
    // The statistics may have been added after the tracker.
    if (!_statistics) {
        _statistics = GetComponent<Statistics>();
        if (_statistics) _statistics->target = target;
    }
    if (target) target->SetName(gameObject().name() + " Progress Tracker");
    // Measured from where the racer stands, not from the origin: a first frame
    // from zero would read as a burst of speed and throw the target far ahead.
    lastPosition = transform().position();
}

void ProgressTracker::Update() {
    RaceManager* manager = RaceManager::instance;
    if (!manager) return;
    // A route that cannot be measured leaves the tracker idle.
    if (!circuit || circuit->pointCount() < 2 || !(circuit->RouteLength() > 0)) return;

    const engine::Vector3 position = transform().position();
    const float dt = time().deltaTime();
    // A frame without elapsed time keeps the old speed and avoids dividing by zero.
    if (dt > 0) {
        const float v = engine::Vector3::Distance(lastPosition, position) / dt;
        // Moves towards the measured speed by the fraction dt: from 20 towards 30 with dt 0.02
        // gives 20.2. The cap at 1 stops a long frame from overshooting.
        speed = speed + (v - speed) * std::min(dt, 1.0f);
    }

    if (target) {
        target->transform().SetPosition(circuit->GetRoutePosition(
            progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed));
        const RoutePoint ahead = circuit->GetRoutePoint(progressDistance + lookAheadForSpeedOffset +
                                                        lookAheadForSpeedFactor * speed);
        target->transform().SetRotation(engine::Quaternion::LookRotation(ahead.direction));
    }

    progressPoint = circuit->GetRoutePoint(progressDistance);
    const engine::Vector3 delta = progressPoint.position - position;
    const float along = engine::Vector3::Dot(delta, progressPoint.direction);
    const float step = delta.magnitude() * 0.5f;
    // A negative projection means the racer is already past the tracked point: 4 units past moves
    // it on by 2. Beyond 1 unit short it moves back, and between 0 and 1 it rests.
    if (along < 0) {
        progressDistance += step;
        lapDist += step;
    } else if (along > 1) {
        progressDistance -= step;
        lapDist -= step;
    }

    const int n = circuit->pointCount();
    if (_statistics)
        _statistics->passedAllNodes =
            lapDist >= circuit->distances[static_cast<size_t>(n - 1)] - lookAheadForSpeedOffset;

    lastPosition = position;

    // A finished racer reads 100, while a knocked-out one keeps the percentage it had reached.
    if (_statistics && _statistics->finishedRace)
        raceCompletion = 100;
    else if (!_statistics || !_statistics->knockedOut)
        raceCompletion =
            RouteRules::Completion(progressDistance, circuit->RouteLength(), manager->totalLaps);
}

void ProgressTracker::OnDestroy() {
    // The tracker created this object, so it also removes it.
    if (target) Destroy(target.get());
}

void ProgressTracker::Describe(engine::TypeBuilder<ProgressTracker>& c) {
    c.FIELD(circuit)
        .FIELD(lookAheadForTargetOffset)
        .FIELD(lookAheadForTargetFactor)
        .FIELD(lookAheadForSpeedOffset)
        .FIELD(lookAheadForSpeedFactor)
        .FIELD(target)
        .FIELD(_statistics)
        .FIELD(progressDistance)
        .FIELD(lapDist)
        .FIELD(raceCompletion)
        .FIELD(lastPosition)
        .FIELD(speed)
        .FIELD(progressPoint);
}

}  // namespace game
