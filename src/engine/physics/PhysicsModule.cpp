/*
 * Makes the physics components known to the global type registry by name and gives an engine its
 * PhysicsWorld service.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry& r = TypeRegistry::Global();
    r.Add<Rigidbody>("Rigidbody");
    r.Add<Collider>("Collider");
    r.Add<BoxCollider>("BoxCollider");
    r.Add<SphereCollider>("SphereCollider");
    r.Add<CapsuleCollider>("CapsuleCollider");
    r.Add<MeshCollider>("MeshCollider");
    r.Add<WheelCollider>("WheelCollider");
}

void AddPhysicsServices(Engine& engine) {
    // An engine that already has a world keeps it, so a repeated call neither replaces it nor
    // loses what is registered there.
    if (!engine.service<PhysicsWorld>()) engine.AddService(std::make_unique<PhysicsWorld>(engine));
}

}  // namespace engine
