#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A decoration that runs from target to target in a loop, half a unit a
/// frame, turning to each target's heading.
class MovingCar : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    std::vector<Object> Targets;
    Object Player;
    int32_t i = 0;

    void Update() override;

    /// Makes the next target the current one, after the last the first.
    void InrementingTarget();

    static void Describe(engine::TypeBuilder<MovingCar>& c);
};

}  // namespace game
