#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// What a collider's shape is, in its object's own axes and before scale.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Mesh, ConvexMesh };
    Kind kind = Kind::None;
    Vector3 center;
    Vector3 size;
    float radius = 0;
    float height = 0;
    int32_t direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<int32_t>* triangles = nullptr;
    uint64_t meshVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

/// Base of every collider: a shape on an object, solid or a trigger. Colliders
/// below a Rigidbody form that body's compound shape; the others are static.
class Collider : public Component {
  public:
    bool isTrigger = false;
    Vector3 center;

    /// The body this collider moves with, or null for a static one.
    Rigidbody* attachedRigidbody() const { return attached_; }
    /// The shape as the physics world should build it.
    virtual ColliderShape shape() const = 0;
    /// Wheels are rays, not shapes: the world simulates them instead.
    virtual bool isWheel() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Collider>& c);

  private:
    friend class PhysicsWorld;
    friend class BulletScene;
    friend class ContactTracker;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* attached_ = nullptr;
    uint64_t id_ = 0;  // registration order: the world's deterministic ordering key
    bool builtTrigger_ = false;
    struct PhysicsProxy* proxy_ = nullptr;  // its own Bullet object, if it has one
};

}  // namespace engine
