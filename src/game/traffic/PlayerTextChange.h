#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"

namespace game {

/// Holds the player craft's paintable parts and four paints and reads the
/// garage's paint choice; it repaints nothing (the garage's craft templates
/// already carry their paint).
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
