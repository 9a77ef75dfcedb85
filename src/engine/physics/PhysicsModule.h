#pragma once

namespace engine {
class Engine;
/// Registers the physics component types and adds the physics service to an engine.
void RegisterPhysicsTypes();
void AddPhysicsServices(Engine& engine);
}  // namespace engine
