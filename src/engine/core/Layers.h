#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The 32 layer names, from assets/config/layers.json (an array of names, or
/// an object with a "names" array); 10 is the water surface.
class Layers {
  public:
    static constexpr int kWater = 10;

    void Load(const std::filesystem::path& file);
    /// Takes the names from layers text; anything that is not a list of names changes none.
    void Parse(std::string_view text);
    /// The layer's number, or -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;

  private:
    std::array<std::string, 32> names_{
        "Default", "TransparentFX", "Ignore Raycast", "", "Water2", "UI", "", "", "IgnoreCollision",
        "",        "Water"};
};

}  // namespace engine
