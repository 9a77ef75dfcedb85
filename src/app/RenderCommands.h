#pragma once

namespace app {
class ScriptRegistry;
/// Adds `screenshot FILE.png` and the renderer that `--render` gives each script.
void RegisterRenderCommands(ScriptRegistry& registry);
}  // namespace app
