#pragma once

namespace app {
class ScriptRegistry;
/// load, frames, wait, keep, call, set, activate, enable and the record resets (… clear).
void RegisterRunCommands(ScriptRegistry& registry);
}  // namespace app
