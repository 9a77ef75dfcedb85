#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Layers;
class Log;

/// Which pairs of layers collide; every pair does unless assets/config/layers.json
/// lists it under "ignoreCollisions" (pairs of names, "*" for every layer).
class CollisionMatrix {
  public:
    CollisionMatrix() { masks_.fill(~0u); }

    /// Reads the ignore list; unknown names and malformed entries are logged and skipped.
    void Load(const std::filesystem::path& file, const Layers& names, Log& log);
    /// The same from the file's text; `file` names it in the log.
    void Parse(std::string_view text, const std::string& file, const Layers& names, Log& log);
    bool Collide(int a, int b) const;
    /// The layers `layer` collides with, as a layer mask.
    int32_t Row(int layer) const { return Valid(layer) ? static_cast<int32_t>(masks_[layer]) : ~0; }
    void SetIgnore(int a, int b, bool ignore);

  private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    std::array<uint32_t, 32> masks_;
};

}  // namespace engine
