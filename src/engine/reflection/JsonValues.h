#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace engine {

/// Engine values out of JSON, shared by the file readers (scenes, materials).
struct JsonValues {
    /// A list of `minCount` to `maxCount` numbers into `out`; false for anything else.
    static bool ReadFloats(const nlohmann::json& v, size_t minCount, size_t maxCount, float* out);
    /// A colour as [r, g, b] or [r, g, b, a] (alpha 1 when left out) or "#RRGGBB[AA]".
    static bool ReadColor(const nlohmann::json& v, Color& out);
};

}  // namespace engine
