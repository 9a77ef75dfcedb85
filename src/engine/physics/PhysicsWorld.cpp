/*
 * Sits between the components and the Bullet scene: components register here, and the world
 * forwards them to bullet_ while contacts_ gathers the touching pairs. A fixed step syncs,
 * simulates and collects contacts, and AfterFixedStep then dispatches the callbacks. Queries and
 * scripted contacts arriving between steps sync first, so they see current transforms. Each
 * component's world_ pointer records its membership and guards against double registration.
 */
#include "engine/physics/PhysicsWorld.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
Vector3 VelocityOf(const Collider& c) {
    const Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->velocity : Vector3::zero();
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactTracker>()),
      bullet_(std::make_unique<BulletScene>(engine, matrix_)) {
    matrix_.Load(engine.options().assetsDir / "config" / "layers.json", engine.layers(),
                 engine.log());
}

// Defined here because the header only forward-declares the types that the unique_ptr members must
// delete.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(Engine& engine) {
    PhysicsWorld* w = engine.service<PhysicsWorld>();
    if (!w) engine.log().Error("Physics: this engine has no physics world; bodies stay still");
    return w;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_) return;
    body.world_ = this;
    bullet_->AddBody(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    bullet_->RemoveBody(body);
    body.world_ = nullptr;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    // Every registration takes a fresh id, starting at 1. A collider with id 3 that is disabled
    // and enabled again when nextId_ is 8 comes back as 8, and so moves back in the callback
    // order.
    c.id_ = nextId_++;
    bullet_->AddCollider(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this) return;
    contacts_->Forget(c);
    bullet_->RemoveCollider(c);
    c.world_ = nullptr;
}

void PhysicsWorld::Sync() {
    // During a step this does nothing: FixedStep has already synced, and wheel simulation is
    // handed this world while stepping_ is set.
    if (!stepping_) bullet_->SyncForQuery();
}

int PhysicsWorld::bodyCount() const {
    return bullet_->bodyCount();
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    return bullet_ && bullet_->IsSleeping(body);
}

void PhysicsWorld::FixedStep(float dt) {
    bullet_->Sync();
    stepping_ = true;
    bullet_->SimulateWheels(*this, dt);
    bullet_->Step(dt, gravity_);
    bullet_->WriteBack();
    // Contacts are only gathered here; callbacks wait for AfterFixedStep, when poses are written
    // back and stepping_ is clear again.
    bullet_->CollectContacts(*contacts_);
    stepping_ = false;
}

void PhysicsWorld::AfterFixedStep() {
    contacts_->Dispatch();
}

void PhysicsWorld::SceneLoaded(Scene&) {
    // Bullet's broadphase tree, pair cache and manifold pool carry the order
    // of everything that came and went before; a race run after a restart
    // must come out as in a new process.
    std::vector<Rigidbody*> bodies = bullet_->bodies();
    std::vector<Collider*> colliders = bullet_->colliders();
    // Both lists are copies, since this assignment destroys the scene they came from. Collider ids
    // and the tracked pairs in contacts_ carry over unchanged.
    bullet_ = std::make_unique<BulletScene>(engine_, matrix_);
    for (Rigidbody* b : bodies) bullet_->AddBody(*b);
    for (Collider* c : colliders) bullet_->AddCollider(*c);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                           int32_t layerMask, bool hitTriggers, const Rigidbody* ignore,
                           const GameObject* ignoreObject) {
    Sync();
    return bullet_->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers, ignore,
                            ignoreObject);
}

bool PhysicsWorld::InjectTrigger(bool enter, Collider& other, Collider& trigger) {
    if (other.world_ != this || trigger.world_ != this) return false;
    Sync();  // a collider spawned this frame must know its body to reach it
    if (!enter) {
        contacts_->Release(other, trigger, true);
        return true;
    }
    ContactSample s;
    s.a = &other;
    s.b = &trigger;
    s.trigger = true;
    contacts_->Hold(std::move(s));
    return true;
}

bool PhysicsWorld::InjectContact(Collider& a, Collider& b, Vector3 point, Vector3 normal) {
    if (a.world_ != this || b.world_ != this) return false;
    Sync();
    ContactSample s;
    s.a = &a;
    s.b = &b;
    s.points.push_back({point, normal.normalized(), 0, &a, &b});
    // A collider without a body counts as standing still, so a wall as a and a body moving at (5,
    // 0, 0) as b give (5, 0, 0).
    s.relativeVelocity = VelocityOf(b) - VelocityOf(a);
    contacts_->Hold(std::move(s));
    return true;
}

bool PhysicsWorld::EndContact(Collider& a, Collider& b) {
    if (a.world_ != this || b.world_ != this) return false;
    // The result tells only that both colliders are in this world, not that a contact between them
    // was held.
    contacts_->Release(a, b, false);
    return true;
}

}  // namespace engine
