#include "engine/physics/PhysicsModule.h"

namespace engine {
void RegisterPhysicsTypes() {}
void AddPhysicsServices(Engine&) {}
}  // namespace engine
