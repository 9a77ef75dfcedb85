/*
 * Exposes the Crowd reference to the type description, nothing more.
 */
#include "game/scenery/CrowdData.h"

namespace game {

void CrowdData::Describe(engine::TypeBuilder<CrowdData>& c) {
    c.FIELD(Crowd);
}

}  // namespace game
