#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Engine;

/// How a surface looks: a colour, an optional texture placed by offset and
/// scale, the strength of the sun's highlight, and whether light matters at
/// all. Read from JSON under assets/materials/; renderers share one asset
/// until one asks for its own copy.
class Material : public Asset {
  public:
    Color color = Color::white();
    std::shared_ptr<Sprite> texture;
    Vector2 textureOffset;
    Vector2 textureScale{1, 1};
    float specular = 0.2f;  // 0 matte .. 1 glossy
    bool unlit = false;     // signs and glows: the colour as it is, fog only

    /// Drawn blended, after every opaque surface.
    bool transparent() const { return color.a < 0.999f; }
    /// A copy with the same asset name, so records still name the original.
    std::shared_ptr<Material> Clone() const;

    /// Reads a material description; null with "FILE:LINE: reason" in `error`.
    static std::shared_ptr<Material> Parse(Engine& engine, std::string_view text,
                                           const std::string& file, std::string& error);
    /// The JSON loader for Resources.
    static std::shared_ptr<Asset> Load(Engine& engine, const std::filesystem::path& file,
                                       const std::string& name, std::string& error);
};

}  // namespace engine
