/*
 * Describes the zone's speed value and adds no behaviour of its own.
 */
#include "game/race/Brakezone.h"

namespace game {

void Brakezone::Describe(engine::TypeBuilder<Brakezone>& c) {
    c.FIELD(targetSpeed);
}

}  // namespace game
