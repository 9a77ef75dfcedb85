/*
 * Builds materials from JSON text. Load reads the file and passes its text to Parse, which hands
 * each key that is not meta to ReadKey; that either writes the value into the material or returns
 * what it expected. The first wrong key ends the parse with null and an error naming file and
 * line, so callers never get a half-read material. Keys left out keep the defaults of the fields.
 */
#include "engine/render/Material.h"

#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "engine/reflection/JsonLines.h"
#include "engine/reflection/JsonValues.h"

namespace engine {
namespace {

using json = nlohmann::json;

// One key of the description into the material; an empty result means it was fine.
std::string ReadKey(Engine& engine, Material& m, const std::string& key, const json& v) {
    float f[2];
    if (key == "color")
        return JsonValues::ReadColor(v, m.color) ? "" : "a colour [r, g, b, a] or \"#RRGGBB[AA]\"";
    if (key == "textureOffset" || key == "textureScale") {
        // The returned phrase completes "expected ..." in the message that Parse puts together.
        if (!JsonValues::ReadFloats(v, 2, 2, f)) return "a list of 2 numbers";
        (key == "textureOffset" ? m.textureOffset : m.textureScale) = {f[0], f[1]};
        return "";
    }
    if (key == "specular") {
        if (!v.is_number()) return "a number";
        m.specular = v.get<float>();
        return "";
    }
    if (key == "unlit") {
        if (!v.is_boolean()) return "true or false";
        m.unlit = v.get<bool>();
        return "";
    }
    if (key == "texture") {
        if (v.is_null()) return "";
        if (!v.is_string()) return "a picture's asset name or null";
        std::string why;
        auto asset = engine.resources().LoadAsset(typeid(Sprite), v.get<std::string>(), why);
        // A missing picture leaves the surface plain: worth an error, not a failed scene.
        if (!asset) engine.log().Error("Material: texture of " + m.assetName() + ": " + why);
        // The cast gives null for a failed load and for an asset that is not a Sprite; parsing
        // goes on either way.
        m.texture = std::dynamic_pointer_cast<Sprite>(asset);
        return "";
    }
    // Parse tests for the leading word "unknown" to leave out "expected", so the two must change
    // together.
    return "unknown key (color, texture, textureOffset, textureScale, specular, unlit)";
}

}  // namespace

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->color = color;
    // Copies the pointer only: the clone and the original share one Sprite. A new field of
    // Material needs its own line here, or clones get its default.
    copy->texture = texture;
    copy->textureOffset = textureOffset;
    copy->textureScale = textureScale;
    copy->specular = specular;
    copy->unlit = unlit;
    copy->SetAssetName(assetName());
    return copy;
}

std::shared_ptr<Material> Material::Parse(Engine& engine, std::string_view text,
                                          const std::string& file, std::string& error) {
    int line = 0;
    std::string why;
    auto doc = JsonLines::Parse(text, why, line);
    if (!doc) {
        error = file + ":" + std::to_string(line) + ": JSON syntax error: " + why;
        return nullptr;
    }
    if (!doc->is_object()) {
        error = file + ":1: a material is a JSON object";
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    m->SetAssetName(file);
    for (auto& [key, value] : doc->items()) {
        // Must come before ReadKey, which would reject a meta key as unknown.
        if (JsonLines::IsMeta(key)) continue;
        std::string wrong = ReadKey(engine, *m, key, value);
        if (wrong.empty()) continue;
        error = file + ":" + std::to_string(JsonLines::KeyLine(*doc, key)) + ": " + key + ": " +
                (wrong.starts_with("unknown") ? wrong : "expected " + wrong);
        return nullptr;
    }
    return m;
}

std::shared_ptr<Asset> Material::Load(Engine& engine, const std::filesystem::path& file,
                                      const std::string&, std::string& error) {
    auto text = Files::ReadText(file);
    if (!text) {
        error = file.string() + ": cannot be opened";
        return nullptr;
    }
    // The path serves both as the asset name and as the prefix of error messages.
    return Parse(engine, *text, file.string(), error);
}

}  // namespace engine
