#pragma once
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class GameObject;
}

namespace game {

/// One entry of the ranking: a racer and the figures it is ordered by.
struct Ranker {
    engine::Ptr<engine::GameObject> racer;
    float raceCompletion = 0;
    float speedRecord = 0;

    /// The ranking comparison: by speed record in speed-trap races, else by completion.
    static bool Less(const Ranker& a, const Ranker& b, bool bySpeed);

    static void Describe(engine::TypeBuilder<Ranker>& c);
};

}  // namespace game
