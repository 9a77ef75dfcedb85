#pragma once

namespace app {
class ScriptRegistry;
/// Checks on designators: the plain `DESIGNATOR OP VALUE`, call, exists, active, activeself,
/// enabled, text and color.
void RegisterValueChecks(ScriptRegistry& registry);
}  // namespace app
