/*
 * Adds a fixed step per Update, so a full turn takes 18 frames.
 */
#include "game/scenery/RotatingTyres.h"

#include "engine/core/Transform.h"

namespace game {
namespace {

constexpr float kDegreesPerFrame = 20;

}  // namespace

void RotatingTyres::Update() {
    transform().Rotate({kDegreesPerFrame, 0, 0});
}

void RotatingTyres::Describe(engine::TypeBuilder<RotatingTyres>&) {}

}  // namespace game
