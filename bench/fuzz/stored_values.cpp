// The game on any stored values: every key it reads (or writes) may hold any
// kind and any bytes; then a scene of either build starts, runs two seconds
// and the game goes back to its first scene. No crash, no sanitizer report.
#include <cstring>

#include "FuzzGame.h"
#include "engine/store/SettingsStore.h"
#include "game/state/KnownKeys.h"

namespace {

using Kind = engine::SettingsStore::Kind;

std::vector<std::string> SceneNames(engine::Engine& e) {
    std::vector<std::string> names;
    for (const auto& s : e.buildScenes()) names.push_back(s.name);
    return names;
}

void WriteValues(engine::SettingsStore& store, const std::vector<game::KnownKeys::KnownKey>& keys,
                 fuzz::InputReader& in) {
    for (int n = 0; n < 24 && !in.empty(); ++n) {
        const auto& key = keys[in.Byte() % keys.size()].key;
        const uint8_t kind = in.Byte() % 3;
        std::string_view bytes = in.Take(kind == 2 ? in.Byte() % 48 : 4);
        uint32_t bits = 0;
        std::memcpy(&bits, bytes.data(), std::min(bytes.size(), sizeof bits));
        if (kind == 0) {
            store.SetInt(key, static_cast<int32_t>(bits));
        } else if (kind == 1) {
            float f;
            std::memcpy(&f, &bits, sizeof f);
            store.SetFloat(key, f);
        } else {
            store.SetString(key, std::string(bytes));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto circuit = fuzz::MakeQuietEngine("circuit");
    static auto rings = fuzz::MakeQuietEngine("rings");
    static const auto circuitScenes = SceneNames(*circuit);
    static const auto ringScenes = SceneNames(*rings);
    static const auto keys = game::KnownKeys::All(circuitScenes);

    fuzz::InputReader in(data, size);
    const uint8_t choice = in.Byte();
    engine::Engine& e = choice % 2 == 0 ? *circuit : *rings;
    const auto& scenes = choice % 2 == 0 ? circuitScenes : ringScenes;
    if (scenes.empty()) return 0;
    e.store().DeleteAll();
    WriteValues(e.store(), keys, in);
    e.LoadScene(scenes[(choice / 2) % scenes.size()]);
    for (int f = 0; f < 120; ++f) e.Step();
    e.time().SetTimeScale(1);
    e.LoadScene(0);
    e.Step();
    e.log().Clear();
    return 0;
}
