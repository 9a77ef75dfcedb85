// The scene and template reader on any text: a scene file and a template file
// are refused with a message or built whole, never a crash.
#include "FuzzGame.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto engine = fuzz::MakeQuietEngine();
    const std::string_view text = fuzz::Text(data, size);
    std::string error;
    auto scene = engine::SceneLoader::LoadScene(*engine, "fuzz/scene.json", "", -1, error, text);
    if (!scene && error.empty()) __builtin_trap();  // refused without saying why
    error.clear();
    auto root = engine::SceneLoader::LoadTemplate(*engine, "fuzz/template.json", error, text);
    if (!root && error.empty()) __builtin_trap();
    engine->log().Clear();
    return 0;
}
