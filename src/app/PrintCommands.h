#pragma once

namespace app {
class ScriptRegistry;
/// print DESIGNATOR, print store, print tree, print log.
void RegisterPrintCommands(ScriptRegistry& registry);
}  // namespace app
