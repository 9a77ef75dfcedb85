#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class CarPositioning;

/// Ranks every craft of a ring-race level by the position gates it passed,
/// after each frame, and writes their labels once the start reached GO.
class RaceRankShow : public engine::Component {
  public:
    std::vector<engine::Ptr<CarPositioning>> CarPositioningScript;
    int32_t Position = 0;
    bool calculatePositions = false;
    std::vector<engine::Ptr<engine::GameObject>> Carpositions;
    int32_t TotalAIVehcles = 1;

    void Start() override;
    void LateUpdate() override;

    /// Delayed (3.5 s): takes every craft of the scene into the ranking.
    void InitialisedPos();

    static void Describe(engine::TypeBuilder<RaceRankShow>& c);
};

}  // namespace game
