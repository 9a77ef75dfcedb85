#pragma once

namespace app {
class ScriptRegistry;
/// Checks on the game's records: store, scene, sceneindex, timescale, log, urls, vibrations,
/// saves and quit.
void RegisterRecordChecks(ScriptRegistry& registry);
}  // namespace app
