#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/EngineService.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletScene;
class Collider;
class ContactTracker;
class Engine;
class GameObject;
class Rigidbody;

/// The Bullet bridge as an engine service: bodies and colliders register
/// themselves while enabled; each fixed step picks up moved transforms, steps
/// the simulation once, writes poses back and buffers contacts, which are
/// delivered after the step.
class PhysicsWorld : public EngineService {
  public:
    /// Every layer but "Ignore Raycast" (2).
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int32_t kAllLayers = ~0;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of an engine, or null (and a logged error) when it has none.
    static PhysicsWorld* Of(Engine& engine);

    Engine& engine() const { return engine_; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    CollisionMatrix& collisionMatrix() { return matrix_; }

    /// The nearest hit along a ray within `maxDistance`; triggers only when
    /// asked, and never the colliders of `ignore` nor those on or below `ignoreObject`.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 int32_t layerMask = kDefaultRaycastLayers, bool hitTriggers = false,
                 const Rigidbody* ignore = nullptr, const GameObject* ignoreObject = nullptr);

    // Scripted events, delivered at once as a step would deliver them.
    // Both colliders must be in this world (enabled, on active objects); false otherwise.
    /// `other` enters (or leaves) trigger `trigger`; both sides get their callbacks.
    bool InjectTrigger(bool enter, Collider& other, Collider& trigger);
    /// A contact between two colliders held until EndContact; `normal` points toward `a`.
    bool InjectContact(Collider& a, Collider& b, Vector3 point, Vector3 normal);
    bool EndContact(Collider& a, Collider& b);

    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    /// Applies registrations and moved transforms now (queries between steps do this).
    void Sync();
    int bodyCount() const;
    bool IsSleeping(const Rigidbody& body) const;

    void FixedStep(float dt) override;
    void AfterFixedStep() override;
    /// Starts the new scene on a fresh Bullet world, keeping what survived the load.
    void SceneLoaded(Scene& scene) override;

  private:
    Engine& engine_;
    Vector3 gravity_{0, -9.81f, 0};
    CollisionMatrix matrix_;
    uint64_t nextId_ = 1;
    bool stepping_ = false;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<BulletScene> bullet_;
};

}  // namespace engine
