#pragma once

namespace app {
class ScriptRegistry;
/// click, press, release, key down|up|tap, type.
void RegisterInputCommands(ScriptRegistry& registry);
}  // namespace app
