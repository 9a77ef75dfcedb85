/*
 * Registers the fields of a race reward with the type builder.
 */
#include "game/race/RaceRewards.h"

namespace game {

void RaceRewards::Describe(engine::TypeBuilder<RaceRewards>& c) {
    c.FIELD(currency).FIELD(vehicleUnlock).FIELD(trackUnlock);
}

}  // namespace game
