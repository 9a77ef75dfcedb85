#pragma once

namespace app {
class ScriptRegistry;
/// The `expect` and `until` commands, which run any registered check.
void RegisterCheckCommands(ScriptRegistry& registry);
}  // namespace app
