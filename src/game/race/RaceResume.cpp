/*
 * Undoes what a pause did to time and sound; the volume step also works alone, for callers that
 * reset the time scale themselves.
 */
#include "game/race/RaceResume.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/state/StoreKeys.h"

namespace game::RaceResume {

// NaN as the default tells a missing value from a stored 0, which stays silent.
void RestoreListenerVolume(engine::Engine& e) {
    auto* audio = e.service<engine::AudioSystem>();
    if (!audio) return;
    // Absent, stored as another kind or not a number: full volume.
    const float stored =
        e.store().GetFloat(StoreKeys::MasterVolume, std::numeric_limits<float>::quiet_NaN());
    audio->SetListenerVolume(std::isfinite(stored) ? stored : 1.0f);
}

void ResumeWorld(engine::Engine& e) {
    e.time().SetTimeScale(1);
    if (auto* audio = e.service<engine::AudioSystem>()) audio->SetPaused(false);
    RestoreListenerVolume(e);
}

}  // namespace game::RaceResume
