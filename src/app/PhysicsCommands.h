#pragma once

namespace app {
class ScriptRegistry;
/// trigger enter|exit, collide, collide end, teleport, velocity.
void RegisterPhysicsCommands(ScriptRegistry& registry);
}  // namespace app
