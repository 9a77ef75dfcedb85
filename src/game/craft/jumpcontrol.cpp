/*
 * Stores the object's yaw once at the start and exposes it for reflection.
 */
#include "game/craft/jumpcontrol.h"

#include "engine/core/Transform.h"

namespace game {

void jumpcontrol::Start() { startHeading = transform().eulerAngles().y; }

void jumpcontrol::Describe(engine::TypeBuilder<jumpcontrol>& c) { c.FIELD(startHeading); }

}  // namespace game
