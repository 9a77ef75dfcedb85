/*
 * Keeps one 32-bit row per layer, where a set bit means that the two layers collide, and clears
 * bits for the pairs a JSON list names. Load hands the file's text to Parse, which turns names
 * into layer numbers and passes each combination to SetIgnore. Parsing only clears bits, so a
 * second load adds to the first.
 */
#include "engine/physics/CollisionMatrix.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"

namespace engine {

// A layer outside 0 to 31 collides with everything.
bool CollisionMatrix::Collide(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return true;
    return (masks_[a] >> b) & 1u;
}

// Both rows change together to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of row 3
// and bit 3 of row 5.
void CollisionMatrix::SetIgnore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    } else {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    }
}

void CollisionMatrix::Load(const std::filesystem::path& file, const Layers& names, Log& log) {
    if (auto text = Files::ReadText(file)) Parse(*text, file.string(), names, log);
}

void CollisionMatrix::Parse(std::string_view text, const std::string& file, const Layers& names,
                            Log& log) {
    // These flags turn off exceptions, so bad text gives a discarded value, and allow comments in
    // the JSON.
    auto j = nlohmann::json::parse(text, nullptr, false, true);
    const std::string where = file + ": ";
    if (j.is_discarded()) {
        log.Error(where + "not valid JSON; every layer collides with every other");
        return;
    }
    if (!j.is_object() || !j.contains("ignoreCollisions")) return;
    const auto& list = j["ignoreCollisions"];
    auto layersOf = [&](const nlohmann::json& n, std::vector<int>& out) {
        if (!n.is_string()) return false;
        const std::string name = n.get<std::string>();
        if (name == "*") {
            for (int i = 0; i < 32; ++i) out.push_back(i);
            return true;
        }
        int l = names.NameToLayer(name);
        if (l >= 0) out.push_back(l);
        return l >= 0;
    };
    for (const auto& pair : list.is_array() ? list : nlohmann::json::array()) {
        std::vector<int> a, b;
        if (!pair.is_array() || pair.size() != 2 || !layersOf(pair[0], a) ||
            !layersOf(pair[1], b)) {
            log.Error(where + "ignoreCollisions entry " + pair.dump() +
                      " is not a pair of known layer names; skipped");
            continue;
        }
        // With "*" and layer 4, this clears bit 4 in every row and all of row 4, including 4
        // against itself.
        for (int x : a)
            for (int y : b) SetIgnore(x, y, true);
    }
}

}  // namespace engine
