#pragma once

namespace app {
class ScriptRegistry;
/// build, language, platform, seed, fps, store …, preset …
void RegisterSetupCommands(ScriptRegistry& registry);
}  // namespace app
