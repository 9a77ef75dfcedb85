#include "game/race/ProgressTracker.h"

#include "game/race/Statistics.h"
#include "game/race/WaypointCircuit.h"

namespace game {

void ProgressTracker::Awake() {}
void ProgressTracker::Start() {}
void ProgressTracker::Update() {}
void ProgressTracker::OnDestroy() {}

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
