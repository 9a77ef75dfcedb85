#pragma once

namespace app {
class ScriptRegistry;
/// sounds clear, and the checks sounds, sounds count, audiopause and volume.
void RegisterAudioChecks(ScriptRegistry& registry);
}  // namespace app
