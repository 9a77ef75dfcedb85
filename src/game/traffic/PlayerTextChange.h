#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"

namespace game {

/// Holds the player craft's paintable parts and four paints, and at the
/// start puts the garage's choice (1 to 4) on every listed part, so the
/// craft races in the paint the player picked; any other value leaves the
/// craft as it was built.
class PlayerTextChange : public engine::Component {
  public:
    using Paint = std::shared_ptr<engine::Material>;

    std::vector<engine::Ptr<engine::GameObject>> ThisObjMaterials;
    Paint MatObj1;
    Paint MatObj2;
    Paint MatObj3;
    Paint MatObj4;
    int32_t storedPaint = 0;  // the garage's choice, 1..4

    void Start() override;

    static void Describe(engine::TypeBuilder<PlayerTextChange>& c);
};

}  // namespace game
