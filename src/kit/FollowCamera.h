#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace kit {

/// Keeps its object behind and above a target, easing into the target's
/// heading; without a target it follows the first object tagged `targetTag`.
class FollowCamera : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> target;
    std::string targetTag = "Player";
    float distance = 7;
    float height = 2.5f;
    float lookAtHeight = 1;
    float heightDamping = 2;
    float rotationDamping = 3;

    void LateUpdate() override;
    /// Jumps straight to the resting place behind the target (after spawns and respawns).
    void Snap();

    static void Describe(engine::TypeBuilder<FollowCamera>& c);

  private:
    bool FindTarget();
    void Place(float yaw, float y);

    float yaw_ = 0;
    float y_ = 0;
    bool placed_ = false;
};

}  // namespace kit
