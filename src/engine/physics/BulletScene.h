#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {

class CollisionMatrix;
class ContactTracker;
class Engine;
class GameObject;
class Rigidbody;
class Scene;
class WheelCollider;
struct PhysicsProxy;

/// The Bullet side of the physics world: one collision object per body
/// (a compound of its solid colliders) and one per static collider or
/// trigger, kept in step with the components and transforms.
class BulletScene {
  public:
    BulletScene(Engine& engine, const CollisionMatrix& matrix);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);

    /// Applies structure changes, field changes and moved transforms.
    void Sync();
    /// Sync, unless nothing has registered, left or moved since the last one:
    /// a query between steps then costs nothing however many bodies there are.
    void SyncForQuery();
    /// Runs every wheel of every body once, adding their forces.
    void SimulateWheels(class PhysicsWorld& world, float dt);
    /// Gravity, pending forces and drag into the velocities, then one Bullet step.
    void Step(float dt, Vector3 gravity);
    /// Writes body poses and velocities back to the objects.
    void WriteBack();
    /// Reports this step's touching collider pairs.
    void CollectContacts(ContactTracker& out) const;

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 int32_t layerMask, bool hitTriggers, const Rigidbody* ignore,
                 const GameObject* ignoreObject);
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    bool IsSleeping(const Rigidbody& body) const;
    /// What is registered, in registration order.
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }

  private:
    struct Filter;
    using Proxy = PhysicsProxy;

    void Rebuild();
    bool StructureChanged();
    void AssignOwners(std::unordered_map<Rigidbody*, std::vector<Collider*>>& solids,
                      std::unordered_map<Rigidbody*, std::vector<WheelCollider*>>& wheels);
    Rigidbody* FindOwner(const Collider& c) const;
    void SyncColliderProxy(Collider& c);
    void SyncColliderPose(Collider& c, PhysicsProxy& p);
    void StoreColliderProxy(Collider& c, std::unique_ptr<Proxy> p);
    void DropColliderProxy(Collider& c);
    std::unique_ptr<Proxy> MakeColliderProxy(Collider& c);
    void BuildCompound(Proxy& p, std::vector<Collider*> children);
    void SyncBody(Proxy& p);
    void SyncBodyPose(Proxy& p);
    void Place(Proxy& p);
    void ApplyBodyFields(Proxy& p);
    bool CompoundStale(const Proxy& p) const;
    void AddToWorld(Proxy& p);
    void RemoveFromWorld(Proxy& p);
    void Integrate(Proxy& p, float dt, Vector3 gravity);
    bool StaysAsleep(Proxy& p, bool pushed, float dt);
    void Wake(Proxy& p);
    void WakeAll();
    void WakeTouching(const btVector3& lo, const btVector3& hi);
    template <class Move>
    void MoveWaking(btCollisionObject& o, Move&& move);
    void WakeAround(Proxy& p);  // the sleeping bodies touching p's bounds
    btTransform BodyPose(const Proxy& p) const;
    Vector3 PreStepVelocity(const Proxy& p) const;

    Engine& engine_;
    const CollisionMatrix& matrix_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<Filter> filter_;

    int asleep_ = 0;                    // bodies asleep now
    Vector3 stepGravity_;               // the gravity of the last step
    std::vector<Rigidbody*> bodies_;    // registration order
    std::vector<Proxy*> bodyList_;      // bodies_' proxies, same order (no lookups per step)
    std::vector<Collider*> colliders_;  // registration order (ids ascending)
    std::unordered_map<Rigidbody*, std::unique_ptr<Proxy>> bodyProxies_;
    std::unordered_map<Collider*, std::unique_ptr<Proxy>> colliderProxies_;
    std::unordered_map<const GameObject*, Rigidbody*> bodyByObject_;
    std::vector<Collider*> followers_;  // triggers moving with a body, registration order
    struct RayObject {
        btDbvtProxy* proxy;
        btCollisionObject* object;
    };
    std::vector<RayObject> rayObjects_;  // what is in the Bullet world, in its order
    std::vector<RayObject> raySolids_;   // the same without the triggers (what most rays test)
    bool rayObjectsStale_ = true;
    bool structureDirty_ = true;
    uint64_t syncedChanges_ = 0;  // Transform::physicsChangeCount() when last in step
    uint64_t parentsSeen_ = 0;    // Transform::parentChangeCount() when owners last held
};

}  // namespace engine
