#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class MeshRenderer;
}
namespace kit {
class VehicleController;
}

namespace game {

/// One wheel of the craft: on the water it shows the water models and, at
/// speed, the wheel's spray; on anything else the land wheel models.
class DetectingCollisionWithGround : public engine::Component {
  public:
    engine::WheelHit hit;
    engine::Ptr<engine::WheelCollider> wc;  // this object's, when left empty
    std::vector<engine::Ptr<engine::GameObject>> WaterParticles;
    engine::Ptr<kit::VehicleController> vehicle;  // the craft's, when left empty
    /// 0..3 the land wheel models, 4..7 the water models.
    std::vector<engine::Ptr<engine::MeshRenderer>> Tyres;

    void Start() override;
    void Update() override;

    /// The speed above which a wheel on the water sprays.
    static constexpr float kSprayAboveSpeed = 10.0f;

    static void Describe(engine::TypeBuilder<DetectingCollisionWithGround>& c);

  private:
    void ShowSpray(bool on);
    void ShowTyres(bool onWater);
};

}  // namespace game
