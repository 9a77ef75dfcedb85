/*
 * Fills a fixed table of 32 names from JSON text and looks layers up by name or by number. A file
 * that cannot be read leaves the table as it was.
 */
#include "engine/core/Layers.h"

#include <nlohmann/json.hpp>

#include "engine/device/Files.h"

namespace engine {

void Layers::Load(const std::filesystem::path& file) {
    if (auto text = Files::ReadText(file)) Parse(*text);
}

void Layers::Parse(std::string_view text) {
    // The last two arguments turn exceptions off and allow comments; a syntax error gives a
    // discarded value, which is no array.
    auto j = nlohmann::json::parse(text, nullptr, false, true);
    if (j.is_object() && j.contains("names")) j = j["names"];
    if (!j.is_array()) return;
    for (size_t i = 0; i < j.size() && i < names_.size(); ++i)
        if (j[i].is_string()) names_[i] = j[i].get<std::string>();
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match slot 3 of the
    // defaults.
    if (name.empty()) return -1;
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names_[layer] : none;
}

}  // namespace engine
