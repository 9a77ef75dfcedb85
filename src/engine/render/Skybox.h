#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

/// The scene's sky and air: a gradient from the horizon up to the zenith (and
/// down to the ground colour below it), the sun's disc, the ambient light and
/// the distance fog. The renderer uses the first enabled one, else these
/// defaults.
class Skybox : public Component {
  public:
    Color topColor{0.16f, 0.42f, 0.80f, 1};
    Color horizonColor{0.70f, 0.84f, 0.95f, 1};
    Color groundColor{0.36f, 0.42f, 0.46f, 1};
    Color ambientColor{0.45f, 0.50f, 0.58f, 1};
    float sunSize = 1;  // 0: no disc
    bool fog = true;
    Color fogColor{0.70f, 0.84f, 0.95f, 1};
    float fogStart = 80;
    float fogEnd = 700;

    /// The sky that the renderer uses, or null for the defaults.
    static Skybox* Of(Engine& engine);

    static void Describe(TypeBuilder<Skybox>& c);
};

}  // namespace engine
