#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

/// The sun: parallel light shining along its object's forward axis. The
/// renderer uses the first enabled one; without one, a default sun stands
/// high in the south-west.
class Light : public Component {
  public:
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;

    /// The light that the renderer uses, or null.
    static Light* Sun(Engine& engine);
    /// The unit direction the light travels in.
    Vector3 direction() const;

    static void Describe(TypeBuilder<Light>& c);
};

}  // namespace engine
