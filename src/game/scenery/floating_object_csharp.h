#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Drives its rigid body's velocity directly: a constant drift along world x,
/// a sinusoidal bobbing and a spin kick every 10 s. While the kit's
/// fast-forward flag is set it leaves the body to gravity and collisions.
class floating_object_csharp : public engine::Component {
  public:
    float sine = 0;   // phase time of the bobbing, 0..π
    int32_t sw = 0;   // 1 for the step in which the phase wraps
    float timer = 0;  // seconds since the last spin kick
    float xMovement = 0;
    float xtorque = 0, ytorque = 0, ztorque = 0;  // the spin kick, in the object's own axes
    float verticalSpeed = 1;
    float verticalDistance = 1;
    float horizontalSpeed = 1;
    float spinSpeed = 1;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<floating_object_csharp>& c);

  private:
    void Kick();

    engine::Ptr<engine::Rigidbody> body_;
};

}  // namespace game
