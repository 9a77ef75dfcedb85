/*
 * Registers the collider with the physics world on enable and takes it out on disable or destroy,
 * provided world_ is set.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Unregister(*this);
}

void Collider::Describe(TypeBuilder<Collider>& c) {
    c.FIELD(isTrigger).FIELD(center);
}

}  // namespace engine
