#pragma once

namespace app {
class ScriptRegistry;
/// The registry with every module's commands and checks, built once.
const ScriptRegistry& DefaultScriptRegistry();
/// Adds every module's commands and checks: the one list a new module joins.
void RegisterScriptModules(ScriptRegistry& registry);
}  // namespace app
