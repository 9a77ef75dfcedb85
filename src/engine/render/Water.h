#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A water surface in the plane of its object (height from its position),
/// `size` metres across: deep and shallow colours blended by the viewing
/// angle, a ripple texture scrolling at `scrollSpeed` (texture repeats per
/// second) in two crossing layers, and low waves. The waves are only drawn;
/// physics keeps the surface flat. Without a texture the renderer makes its
/// own ripples; a texture of a scene's own holds the crests' height in green
/// and their slopes in blue and alpha, as the renderer's does.
class Water : public Component {
  public:
    Vector2 size{1200, 1200};
    Color deepColor{0.03f, 0.20f, 0.33f, 1};
    Color shallowColor{0.10f, 0.45f, 0.55f, 1};
    std::shared_ptr<Sprite> texture;
    float textureScale = 0.08f;  // texture repeats per metre
    Vector2 scrollSpeed{0.015f, 0.03f};
    float waveHeight = 0.15f;
    float waveLength = 10;
    float waveSpeed = 1;

    static void Describe(TypeBuilder<Water>& c);
};

}  // namespace engine
