#pragma once

namespace engine {
class Engine;
}
namespace kit {
/// Registers the vehicle kit's component types.
void RegisterKitTypes();
/// Adds the kit's controls service; a new engine is a new run, so the kit's
/// process-wide settings and flags start from their defaults again.
void AddKitServices(engine::Engine& engine);
/// The kit's process-wide state back to a fresh run's: steering flags, speed
/// unit, fast-forward flag and its hold, rider pose.
void ResetKitState();
}  // namespace kit
