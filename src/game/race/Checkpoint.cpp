/*
 * Describes the checkpoint's kind and time bonus, and adds no behaviour.
 */
#include "game/race/Checkpoint.h"

namespace game {

void Checkpoint::Describe(engine::TypeBuilder<Checkpoint>& c) {
    c.FIELD(checkpointType).FIELD(timeToAdd);
}

}  // namespace game
