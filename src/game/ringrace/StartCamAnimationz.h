#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// The intro camera's fly-by: from its scene placement to the second and then
/// the third viewpoint, 1.5 s apart.
class StartCamAnimationz : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> POS1, POS2, POS3;

    void Start() override;

    /// Takes the first viewpoint, then the second 1.5 s later.
    void SetPos1();
    /// Takes the second viewpoint, then the third 1.5 s later.
    void SetPos2();
    /// Takes the third viewpoint.
    void SetPos3();

    static void Describe(engine::TypeBuilder<StartCamAnimationz>& c);

  private:
    void MoveTo(const engine::GameObject* viewpoint);
};

}  // namespace game
