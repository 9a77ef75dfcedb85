/*
 * Start builds the route and picks the target; from then on Update hands the route, the counter
 * and the target to CheckpointRoute every frame. The counter is the shared state: following the
 * route and putting the craft back both work from it.
 */
#include "game/ringrace/checkpointa.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/ringrace/CheckpointRoute.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/LevelData.h"

namespace game {

void checkpointa::Start() {
    gamemanagerScript = engine().FindObjectOfType<GameManager>();
    // Only an object tagged Player takes its route from the level data; otherwise PathGroup keeps
    // the value it already has. This must come before PointsUnder, which reads PathGroup.
    if (gameObject().CompareTag("Player") && gamemanagerScript &&
        gamemanagerScript->levelDataScript)
        PathGroup = gamemanagerScript->levelDataScript->checkWaypoint;
    path = CheckpointRoute::PointsUnder(PathGroup);
    Target = CheckpointRoute::PointAt(path, counter);
}

void checkpointa::Update() {
    // The water line is world height 0: at y = -0.1 the craft is put back, at exactly 0 it is not.
    if (transform().position().y < 0) FallBack();
    CheckpointRoute::Follow(gameObject(), path, counter, Target, DstanceFromPoint);
}

void checkpointa::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Border")) FallBack();
}

void checkpointa::FallBack() {
    // The whole craft goes back, not just the part this component sits on.
    CheckpointRoute::PutBack(CheckpointRoute::CraftRoot(gameObject()), path, counter);
}

void checkpointa::Describe(engine::TypeBuilder<checkpointa>& c) {
    c.FIELD(path)
        .FIELD(PathGroup)
        .FIELD(Target)
        .FIELD(smooth)
        .FIELD(damping)
        .FIELD(counter)
        .FIELD(DstanceFromPoint)
        .FIELD(gamemanagerScript);
}

}  // namespace game
