#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Template.h"

namespace engine {
class WheelCollider;
}

namespace game {

/// Throws up a splash where a craft comes down on the water: once all its
/// wheels have been off the ground for `minAirTime` seconds, the first step
/// one of them touches the water again spawns `splashPrefab` at that wheel's
/// contact point, turned with the craft's heading, and removes it `showTime`
/// seconds later. Touching anything but the water ends the air time quietly.
class LandingSplash : public engine::Component {
  public:
    std::vector<engine::Ptr<engine::WheelCollider>> wheels;
    std::shared_ptr<engine::Template> splashPrefab;
    float minAirTime = 0.4f;
    float showTime = 0.8f;
    float airTime = 0;  // seconds every wheel has been in the air

    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<LandingSplash>& c);

  private:
    /// Spawns the splash at that point, the craft's heading kept and its tilt left out.
    void Splash(engine::Vector3 point);
};

}  // namespace game
