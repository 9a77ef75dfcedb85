#include "game/race/RaceResume.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/state/StoreKeys.h"

namespace game::RaceResume {

void RestoreListenerVolume(engine::Engine& e) {
    auto* audio = e.service<engine::AudioSystem>();
    if (!audio) return;
    engine::SettingsStore& store = e.store();
    audio->SetListenerVolume(
        store.HasKey(StoreKeys::MasterVolume) ? store.GetFloat(StoreKeys::MasterVolume) : 1.0f);
}

void ResumeWorld(engine::Engine& e) {
    e.time().SetTimeScale(1);
    if (auto* audio = e.service<engine::AudioSystem>()) audio->SetPaused(false);
    RestoreListenerVolume(e);
}

}  // namespace game::RaceResume
