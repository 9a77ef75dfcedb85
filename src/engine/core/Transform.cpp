/*
 * Treats the local values as the truth and derives world values from them on demand, caching them
 * until something above changes. Local setters store a value and call Touch, which raises the
 * counters and marks the subtree stale; world setters first convert through the parent. World
 * getters recompute only when stale. The hierarchy itself is held by the owning game objects, so
 * walks up and down go through them.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    return owner_->parent() ? &owner_->parent()->transform() : nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return *t;
}

int Transform::childCount() const {
    return static_cast<int>(owner_->children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& ch = owner_->children();
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return &ch[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* o = owner_->Find(path);
    return o ? &o->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The world pose is read before the move, because afterwards the same local values give a
    // different one.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    owner_->engine().Reparent(*owner_, parent ? &parent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPositionAndRotation(p, r);
        // The new local scale is the old world scale divided by the new parent's, axis by axis: 6
        // under a parent of 2 becomes 3. Where the parent's axis is 0, the world value is kept
        // undivided.
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
    }
    // Needed also when the local values were kept, so that the counters still show a change.
    Touch();
}

// Descendants keep their own counters here; version() finds this change by adding up the chain.
void Transform::Touch() {
    ++version_;
    ++changes_;
    if (physicsWatched_) ++physicsChanges_;
    MarkWorldStale(false);
}

void Transform::WatchForPhysics() {
    // Stops at the first watched transform, since the ones above it were marked by an earlier
    // walk.
    for (Transform* t = this; t && !t->physicsWatched_; t = t->parent()) t->physicsWatched_ = true;
}

void Transform::ParentChanged() {
    ++parentChanges_;
    // The version sums the chain of parents: under new parents it must not
    // come out as it was (a parent touched less often would give it back).
    version_ += uint64_t{1} << 32;
    if (physicsWatched_) {
        ++physicsChanges_;
        // The new parents carry it now: their moves move it.
        if (Transform* p = parent()) p->WatchForPhysics();
    }
    MarkWorldStale(true);
}

void Transform::MarkWorldStale(bool wholeSubtree) const {
    // The early stop holds because ComputeWorld refreshes parents first, so no child turns fresh
    // under a stale parent. A change of parent passes true and walks on regardless.
    if (worldStale_ && !wholeSubtree) return;
    worldStale_ = true;
    for (auto& child : owner_->children()) child->transform().MarkWorldStale(wholeSubtree);
}

// The same arithmetic, in the same order, as deriving each value through the
// parent chain every time.
void Transform::ComputeWorld() const {
    Transform* p = parent();
    if (!p) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        // Recurses up to the nearest fresh ancestor or the root, after which the parent's cached
        // fields can be read directly.
        p->UpdateWorld();
        worldRotation_ = p->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(p->worldScale_, localScale_);
        // The offset is scaled, then rotated, then moved: under an unrotated parent at (10, 0, 0)
        // with scale 2, local (1, 0, 0) lands at (12, 0, 0).
        worldPosition_ =
            p->worldPosition_ + p->worldRotation_ * Vector3::Scale(p->worldScale_, localPosition_);
    }
    worldStale_ = false;
}

uint64_t Transform::version() const {
    // With 3 here and 5 in the parent the result is 8; moving the parent makes it 9 though this
    // counter stays put.
    uint64_t v = version_;
    for (Transform* p = parent(); p; p = p->parent()) v += p->version_;
    return v;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    // Kept at unit length, so rounding in repeated products does not build up.
    localRotation_ = Quaternion::Normalize(q);
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse must stand on the left.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // Both conversions use only the parent, so setting the rotation next does not disturb this
    // position.
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order: with position 10 and scale 2 on an axis, world 12
    // gives 1. An axis of scale 0 has no inverse and gives 0.
    Vector3 d = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
    // Multiplying on the left turns about world axes, on the right about the transform's own.
    Quaternion q = Quaternion::Euler(euler);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is swung by q, then the same turn is applied to the facing.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    // A target at the current position gives no direction, so the rotation is kept.
    if (d.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(d, up));
}

}  // namespace engine
