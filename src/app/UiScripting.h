#pragma once

namespace app {
class ScriptRegistry;
/// Points `click`, `press` and `release` at UI objects through the UI event system.
void RegisterUiScripting(ScriptRegistry& registry);
}  // namespace app
