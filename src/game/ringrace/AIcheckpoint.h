#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// An opponent on the level's checkpoint route: tracks the last route point
/// it reached, and puts the player's craft back there when it touches it.
class AIcheckpoint : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    std::vector<Object> path;
    Object PathGroup;
    Object Target;
    bool smooth = true;
    float damping = 6;
    int32_t counter = 0;
    float DstanceFromPoint = 1;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<AIcheckpoint>& c);
};

}  // namespace game
