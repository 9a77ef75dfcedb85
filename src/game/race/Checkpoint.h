#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/race/RaceEnums.h"

namespace game {

/// A trigger that racers pass: a speed trap, or a time checkpoint that adds
/// `timeToAdd` seconds to a racer's clock.
class Checkpoint : public engine::Component {
  public:
    CheckpointType checkpointType = CheckpointType::Speedtrap;
    float timeToAdd = 10.0f;

    static void Describe(engine::TypeBuilder<Checkpoint>& c);
};

}  // namespace game
