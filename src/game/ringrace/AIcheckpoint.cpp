/*
 * Reads the level's checkpoint route once at start, then each frame moves a counter on when the
 * object comes near its target. The trigger handler uses the same counter to choose where the
 * player's craft goes back to, so counter and path belong together.
 */
#include "game/ringrace/AIcheckpoint.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/ringrace/CheckpointRoute.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/LevelData.h"

namespace game {

void AIcheckpoint::Start() {
    log().Info("start");
    auto* manager = engine().FindObjectOfType<GameManager>();
    // Without a manager or level data the group is null, which gives an empty path and no target,
    // and Follow then returns at once.
    PathGroup =
        manager && manager->levelDataScript ? manager->levelDataScript->checkWaypoint : nullptr;
    path = CheckpointRoute::PointsUnder(PathGroup);
    Target = CheckpointRoute::PointAt(path, counter);
}

void AIcheckpoint::Update() {
    log().Info("check");
    CheckpointRoute::Follow(gameObject(), path, counter, Target, DstanceFromPoint);
}

void AIcheckpoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // The player's whole craft goes back, not just the collider that touched.
    CheckpointRoute::PutBack(CheckpointRoute::CraftOf(other), path, counter);
}

void AIcheckpoint::Describe(engine::TypeBuilder<AIcheckpoint>& c) {
    c.FIELD(path).FIELD(PathGroup).FIELD(Target).FIELD(smooth);
    c.FIELD(damping).FIELD(counter).FIELD(DstanceFromPoint);
}

}  // namespace game
