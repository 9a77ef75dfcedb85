#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class GameManager;

/// The player's craft on the level's checkpoint route: tracks the last route
/// point reached and puts the craft back there when it sinks below the water
/// line or touches a border.
class checkpointa : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    std::vector<Object> path;
    Object PathGroup;
    Object Target;
    bool smooth = true;
    float damping = 6;
    int32_t counter = 0;
    float DstanceFromPoint = 1;
    engine::Ptr<GameManager> gamemanagerScript;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<checkpointa>& c);

  private:
    void FallBack();
};

}  // namespace game
