#pragma once
#include <cstdint>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of an object, local to its parent; world
/// values are derived through the parent chain.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    Transform& root();
    int childCount() const;
    Transform* GetChild(int index) const;
    /// The descendant at a relative path ("Body/Wheel"), or null.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    /// Rotates by Euler angles, in local space by default or in world space.
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Translate(Vector3 delta, bool worldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

    /// Grows on every change of this transform or an ancestor's, so that
    /// physics and rendering can tell when to pick up new values.
    uint64_t version() const;
    /// Grows on every change of any transform in the process: a query can
    /// tell in one comparison that nothing has moved since it last looked.
    static uint64_t changeCount() { return changes_; }
    /// Grows on every change of a transform physics watches (a collider's or
    /// a body's, or one above them): between steps, queries re-read the
    /// world only when this moved, not for every tracker or label moved.
    static uint64_t physicsChangeCount() { return physicsChanges_; }
    /// Physics watches this transform, and every one above it, from now on.
    void WatchForPhysics();
    /// The object moved to another parent: every world value below is stale.
    void ParentChanged();
    /// Grows whenever any object changes parent (what physics owns can change).
    static uint64_t parentChangeCount() { return parentChanges_; }

  private:
    void Touch();
    // World values are kept until this or an ancestor changes. A stale
    // transform has only stale descendants, so marking stops at one.
    void MarkWorldStale(bool wholeSubtree) const;
    void UpdateWorld() const {
        if (worldStale_) ComputeWorld();
    }
    void ComputeWorld() const;

    static inline uint64_t changes_ = 0;
    static inline uint64_t parentChanges_ = 0;
    static inline uint64_t physicsChanges_ = 0;

    GameObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint64_t version_ = 1;
    mutable bool worldStale_ = true;
    bool physicsWatched_ = false;  // so are all above it
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
};

}  // namespace engine
