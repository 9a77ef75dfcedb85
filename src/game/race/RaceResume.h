#pragma once

namespace engine {
class Engine;
}

/// Bringing a paused race world back: shared by the pause toggle's resume
/// and by leaving the race, so neither leaves the next scene frozen or mute.
namespace game::RaceResume {

/// The listener volume as the player set it: the stored master volume, or 1.
void RestoreListenerVolume(engine::Engine& e);
/// Time scale 1, the audio pause cleared and the listener volume restored.
void ResumeWorld(engine::Engine& e);

}  // namespace game::RaceResume
