/*
 * Checks the form of JSON values before turning them into engine types, and reports a mismatch as
 * false.
 */
#include "engine/reflection/JsonValues.h"

namespace engine {

// The caller's array needs room for maxCount floats. When an element is not a number, the ones
// before it have already been written.
bool JsonValues::ReadFloats(const nlohmann::json& v, size_t minCount, size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

bool JsonValues::ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return Color::FromHex(v.get<std::string>(), out);
    // Reading into a local array supplies alpha 1 for three numbers and leaves out untouched if
    // the list is bad.
    float f[4] = {1, 1, 1, 1};
    if (!ReadFloats(v, 3, 4, f)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine
