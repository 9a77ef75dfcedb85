#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"

namespace engine {

/// Draws one procedural mesh at its object's transform with a material (a
/// plain white surface without one). Plain data: the renderer reads it.
class MeshRenderer : public Component {
  public:
    MeshShape mesh = MeshShape::Box;
    Vector3 size = Vector3::one();
    std::shared_ptr<Material> material;

    /// This renderer's own copy of its material, made on first use, so that
    /// changes (a scrolling texture offset) reach this renderer only.
    Material& OwnMaterial();
    /// Replaces the material (shared again until OwnMaterial is asked for).
    void SetMaterial(std::shared_ptr<Material> m) { material = std::move(m); }

    static void Describe(TypeBuilder<MeshRenderer>& c);

  private:
    std::shared_ptr<Material> own_;
};

}  // namespace engine
