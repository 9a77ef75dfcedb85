#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/craft/PLayerCol.h"

namespace game {

/// Shows the craft's spray while the kit says some craft drives fast, its
/// ripples otherwise, and neither while the craft's air time holds the spray back.
class WaterEffcetControoler : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> Speedparticles;
    engine::Ptr<engine::GameObject> Stopparticles;
    engine::Ptr<PLayerCol> PLayerColScript;

    void Start() override;
    void FixedUpdate() override;

    /// Shows the ripples.
    void Delay();

    static void Describe(engine::TypeBuilder<WaterEffcetControoler>& c);

  private:
    void Show(bool spray, bool ripples);
};

}  // namespace game
