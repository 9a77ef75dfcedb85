// The JSON settings files on any text: deployment settings, layer names and the
// collision matrix, the ad catalogue and a material. Each is read or refused
// with a message; none crashes.
#include "FuzzGame.h"
#include "adsdk/AdCatalogue.h"
#include "engine/core/Layers.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/Material.h"
#include "game/ads/DeploymentSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto engine = fuzz::MakeQuietEngine();
    const std::string_view text = fuzz::Text(data, size);
    std::string error;
    std::vector<std::string> missing;
    auto deployment = game::DeploymentSettings::Parse(text, "deployment.json", error, missing);
    if (!deployment && error.empty()) __builtin_trap();

    engine::Layers layers;
    layers.Parse(text);
    for (int i = 0; i < 32; ++i) layers.NameToLayer(layers.LayerToName(i));
    engine::CollisionMatrix matrix;
    matrix.Parse(text, "layers.json", layers, engine->log());

    error.clear();
    auto catalogue = adsdk::AdCatalogue::Parse(text, "catalogue.json", error);
    if (!catalogue && error.empty()) __builtin_trap();
    if (catalogue)
        for (auto format :
             {adsdk::AdFormat::Banner, adsdk::AdFormat::Interstitial, adsdk::AdFormat::Rewarded})
            catalogue->Next(format);

    error.clear();
    auto material = engine::Material::Parse(*engine, text, "materials/Fuzz.json", error);
    if (!material && error.empty()) __builtin_trap();
    engine->log().Clear();
    return 0;
}
