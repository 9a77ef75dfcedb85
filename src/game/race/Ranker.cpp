/*
 * Compares two ranking entries by a single figure and registers their fields; equal figures give
 * false both ways round.
 */
#include "game/race/Ranker.h"

#include "engine/core/GameObject.h"

namespace game {

bool Ranker::Less(const Ranker& a, const Ranker& b, bool bySpeed) {
    return bySpeed ? a.speedRecord < b.speedRecord : a.raceCompletion < b.raceCompletion;
}

void Ranker::Describe(engine::TypeBuilder<Ranker>& c) {
    c.FIELD(racer).FIELD(raceCompletion).FIELD(speedRecord);
}

}  // namespace game
