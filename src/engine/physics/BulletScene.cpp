#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ManifoldReader.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Vector3 Wr(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion Wr(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

btTransform Pose(Vector3 p, Quaternion q) {
    return btTransform(Bt(q), Bt(p));
}

// A collider's world pose with its centre offset applied.
btTransform ColliderPose(const Collider& c, const ColliderShape& spec) {
    const Transform& t = c.transform();
    return Pose(t.TransformPoint(spec.center), t.rotation());
}

// Bullet sweeps a fast body against what lies ahead (continuous collision)
// only when the body's own shape is convex: a body of one collider centred
// on its centre of mass collides as that shape, not as a compound of one.
// Mass properties still come from the compound, so nothing else changes.
btCollisionShape* SweepableShape(btCompoundShape& compound) {
    if (compound.getNumChildShapes() != 1) return &compound;
    btCollisionShape* only = compound.getChildShape(0);
    const btTransform& at = compound.getChildTransform(0);
    const btQuaternion turn = at.getRotation();
    constexpr btScalar kTiny = 1e-12f;  // squared: float noise of a collider on the body's object
    bool centred = at.getOrigin().length2() < kTiny &&
                   btVector3(turn.x(), turn.y(), turn.z()).length2() < kTiny;
    return only->isConvex() && centred ? only : &compound;
}

btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

}  // namespace

// Pairs worth a narrow-phase test: something moves, the layers collide, and
// the two are not parts of one body.
struct BulletScene::Filter : btOverlapFilterCallback {
    explicit Filter(const CollisionMatrix& m) : matrix(m) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        PhysicsProxy* pa = ProxyOf(a);
        PhysicsProxy* pb = ProxyOf(b);
        if (!pa || !pb) return false;
        if (pa->body && pa->body == pb->body) return false;
        bool trigger =
            pa->role == PhysicsProxy::Role::Trigger || pb->role == PhysicsProxy::Role::Trigger;
        bool moving = pa->dynamic() || pb->dynamic() || (trigger && (pa->body || pb->body));
        return moving && matrix.Collide(pa->layer, pb->layer);
    }
    const CollisionMatrix& matrix;
};

BulletScene::BulletScene(Engine& engine, const CollisionMatrix& matrix)
    : engine_(engine), matrix_(matrix) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get());
    // Gravity and drag are integrated by us, with the game engine's formula.
    world_->setGravity(btVector3(0, 0, 0));
    // Bullet would refresh every object's bounds each step, the still ones too, and so keep
    // them all in its tree of moving things. Awake bodies are refreshed by the step, a sleeping
    // one does not move; a collider without a body is refreshed when game code moves it
    // (SyncColliderPose).
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<Filter>(matrix_);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

BulletScene::~BulletScene() {
    for (auto& [c, p] : colliderProxies_) RemoveFromWorld(*p);
    for (auto& [b, p] : bodyProxies_) RemoveFromWorld(*p);
}

// --- registration ----------------------------------------------------------

void BulletScene::AddBody(Rigidbody& body) {
    body.transform().WatchForPhysics();
    auto p = std::make_unique<PhysicsProxy>();
    p->role = PhysicsProxy::Role::Body;
    p->body = &body;
    p->shape = p->shapes.MakeCompound();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, p->shape, btVector3(1, 1, 1));
    auto rigid = std::make_unique<btRigidBody>(info);
    p->rigid = rigid.get();
    p->object = std::move(rigid);
    p->object->setUserPointer(p.get());
    // Sleep is decided here (StaysAsleep), never by Bullet's own thresholds.
    p->object->setActivationState(DISABLE_DEACTIVATION);
    p->rigid->setFlags(p->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    p->rigid->setDamping(0, 0);
    bodies_.push_back(&body);
    bodyList_.push_back(p.get());
    bodyByObject_.try_emplace(&body.gameObject(), &body);
    bodyProxies_[&body] = std::move(p);
    structureDirty_ = true;
}

void BulletScene::RemoveBody(Rigidbody& body) {
    auto it = bodyProxies_.find(&body);
    if (it == bodyProxies_.end()) return;
    WakeAll();  // what rested on it falls
    RemoveFromWorld(*it->second);
    for (Collider* c : it->second->children)
        if (c) c->attached_ = nullptr;
    for (WheelCollider* w : it->second->wheels) w->attached_ = nullptr;
    bodyProxies_.erase(it);
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i] == &body) {
            bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(i));
            bodyList_.erase(bodyList_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (auto o = bodyByObject_.find(&body.gameObject());
        o != bodyByObject_.end() && o->second == &body) {
        bodyByObject_.erase(o);
        for (Rigidbody* other : bodies_)
            if (&other->gameObject() == &body.gameObject())
                bodyByObject_[&body.gameObject()] = other;
    }
    for (auto& [c, p] : colliderProxies_)
        if (p->body == &body) p->body = nullptr;
    structureDirty_ = true;
}

void BulletScene::AddCollider(Collider& c) {
    c.transform().WatchForPhysics();
    colliders_.push_back(&c);
    c.proxy_ = nullptr;
    structureDirty_ = true;
}

void BulletScene::RemoveCollider(Collider& c) {
    std::erase(colliders_, &c);
    std::erase(followers_, &c);
    if (c.proxy_) {
        RemoveFromWorld(*c.proxy_);
        DropColliderProxy(c);
    }
    // Keep compound indices valid until the rebuild; a null entry reports nothing.
    for (auto& [b, p] : bodyProxies_) {
        std::replace(p->compound.begin(), p->compound.end(), &c, static_cast<Collider*>(nullptr));
        std::replace(p->children.begin(), p->children.end(), &c, static_cast<Collider*>(nullptr));
        // Compare as colliders: &c need not be a wheel at all.
        std::erase_if(p->wheels, [&](WheelCollider* w) { return static_cast<Collider*>(w) == &c; });
    }
    c.attached_ = nullptr;
    structureDirty_ = true;
}

// --- structure -------------------------------------------------------------

bool BulletScene::StructureChanged() {
    if (structureDirty_) return true;
    // Reparenting can move a collider to another body; walking the few parent
    // links per collider is cheaper than rebuilding, and needless while no
    // object has changed parent.
    const bool reparented = parentsSeen_ != Transform::parentChangeCount();
    for (const Collider* c : colliders_)
        if (c->isTrigger != c->builtTrigger_ || (reparented && FindOwner(*c) != c->attached_))
            return true;
    parentsSeen_ = Transform::parentChangeCount();
    return false;
}

void BulletScene::StoreColliderProxy(Collider& c, std::unique_ptr<Proxy> p) {
    c.proxy_ = p.get();
    colliderProxies_[&c] = std::move(p);
}

void BulletScene::DropColliderProxy(Collider& c) {
    colliderProxies_.erase(&c);
    c.proxy_ = nullptr;
}

Rigidbody* BulletScene::FindOwner(const Collider& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (auto it = bodyByObject_.find(o); it != bodyByObject_.end()) return it->second;
    return nullptr;
}

void BulletScene::AssignOwners(
    std::unordered_map<Rigidbody*, std::vector<Collider*>>& solids,
    std::unordered_map<Rigidbody*, std::vector<WheelCollider*>>& wheels) {
    for (Collider* c : colliders_) {
        c->attached_ = FindOwner(*c);
        c->builtTrigger_ = c->isTrigger;
        if (!c->attached_) continue;
        if (c->isWheel())
            wheels[c->attached_].push_back(static_cast<WheelCollider*>(c));
        else if (!c->isTrigger)
            solids[c->attached_].push_back(c);
    }
}

void BulletScene::Rebuild() {
    std::unordered_map<Rigidbody*, std::vector<Collider*>> solids;
    std::unordered_map<Rigidbody*, std::vector<WheelCollider*>> wheels;
    parentsSeen_ = Transform::parentChangeCount();
    AssignOwners(solids, wheels);
    for (Rigidbody* b : bodies_) {
        PhysicsProxy& p = *bodyProxies_[b];
        p.wheels = wheels[b];
        if (solids[b] != p.children || !p.inWorld) BuildCompound(p, solids[b]);
    }
    for (Collider* c : colliders_) {
        bool own = !c->isWheel() && (c->isTrigger || !c->attached_);
        PhysicsProxy* had = c->proxy_;
        bool fits = had && had->body == c->attached_ &&
                    (had->role == PhysicsProxy::Role::Trigger) == c->isTrigger;
        if (had && (!own || !fits)) {
            RemoveFromWorld(*had);
            DropColliderProxy(*c);
        }
        if (own && !fits) {
            auto p = MakeColliderProxy(*c);
            if (p) StoreColliderProxy(*c, std::move(p));
        }
    }
    followers_.clear();
    for (Collider* c : colliders_)
        if (c->proxy_ && c->proxy_->body) followers_.push_back(c);
    structureDirty_ = false;
}

std::unique_ptr<PhysicsProxy> BulletScene::MakeColliderProxy(Collider& c) {
    auto p = std::make_unique<PhysicsProxy>();
    p->role = c.isTrigger ? PhysicsProxy::Role::Trigger : PhysicsProxy::Role::Static;
    p->collider = &c;
    p->body = c.attached_;
    p->spec = c.shape();
    p->scale = c.transform().lossyScale();
    std::string error;
    p->shape = p->shapes.Make(p->spec, p->scale, error);
    if (!p->shape) {
        if (!error.empty())
            engine_.log().Error("Collider on '" + c.gameObject().path() + "': " + error);
        return nullptr;
    }
    p->object = std::make_unique<btCollisionObject>();
    p->object->setCollisionShape(p->shape);
    p->object->setUserPointer(p.get());
    // A collider moving with a body stays awake; one on its own rests until it is moved.
    p->object->setActivationState(p->body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    int flags =
        p->body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p->object->setCollisionFlags(flags);
    p->object->setWorldTransform(ColliderPose(c, p->spec));
    p->seenVersion = c.transform().version();
    p->layer = c.gameObject().layer();
    AddToWorld(*p);
    return p;
}

void BulletScene::BuildCompound(PhysicsProxy& p, std::vector<Collider*> children) {
    RemoveFromWorld(p);
    p.shapes.Clear();
    auto* compound = p.shapes.MakeCompound();
    p.shape = compound;
    p.children = std::move(children);
    p.compound.clear();
    p.childRel.clear();
    p.childSpecs.clear();
    p.childScales.clear();
    const Transform& bt = p.body->transform();
    p.com = p.body->centerOfMass;
    Quaternion inv = Quaternion::Inverse(bt.rotation());
    bool dynamicBody = !p.body->isKinematic;
    for (Collider* c : p.children) {
        ColliderShape spec = c->shape();
        Vector3 scale = c->transform().lossyScale();
        p.childRel.push_back(c->transform().version() - bt.version());
        p.childSpecs.push_back(spec);
        p.childScales.push_back(scale);
        std::string error;
        if (spec.kind == ColliderShape::Kind::Mesh && dynamicBody)
            error = "a triangle mesh cannot move with a body; mark it convex";
        btCollisionShape* s = error.empty() ? p.shapes.Make(spec, scale, error) : nullptr;
        if (!s) {
            if (!error.empty())
                engine_.log().Error("Collider on '" + c->gameObject().path() + "': " + error);
            continue;
        }
        Vector3 rel = inv * (c->transform().TransformPoint(spec.center) - bt.position()) - p.com;
        Quaternion relRot = inv * c->transform().rotation();
        compound->addChildShape(Pose(rel, relRot), s);
        p.compound.push_back(c);
    }
    p.rigid->setCollisionShape(SweepableShape(*compound));
    p.mass = -1;  // forces the mass properties to be recomputed for the new shape
    ApplyBodyFields(p);
    Place(p);
    p.seenVersion = bt.version();
    AddToWorld(p);
}

bool BulletScene::CompoundStale(const PhysicsProxy& p) const {
    const Transform& bt = p.body->transform();
    if (p.com != p.body->centerOfMass) return true;
    for (size_t i = 0; i < p.children.size(); ++i) {
        const Collider* c = p.children[i];
        if (!c) return true;
        if (c->transform().version() - bt.version() != p.childRel[i]) return true;
        if (!(c->shape() == p.childSpecs[i])) return true;
    }
    return false;
}

// --- per-step sync ---------------------------------------------------------

void BulletScene::Sync() {
    if (StructureChanged()) Rebuild();
    for (Proxy* p : bodyList_) SyncBody(*p);
    for (Collider* c : colliders_) SyncColliderProxy(*c);
    syncedChanges_ = Transform::physicsChangeCount();
}

void BulletScene::SyncForQuery() {
    if (structureDirty_) return Sync();
    if (syncedChanges_ == Transform::physicsChangeCount()) return;
    if (StructureChanged()) return Sync();
    // Between steps only poses are brought up to date: a query follows what moved, while
    // edited fields (sizes, layers, masses) reach the world at the next step, as they do
    // when nothing moved at all.
    for (Proxy* p : bodyList_) SyncBodyPose(*p);
    for (Collider* c : colliders_)
        if (c->proxy_) SyncColliderPose(*c, *c->proxy_);
    syncedChanges_ = Transform::physicsChangeCount();
}

void BulletScene::SyncColliderProxy(Collider& c) {
    if (!c.proxy_) return;
    PhysicsProxy& p = *c.proxy_;
    ColliderShape spec = c.shape();
    if (!(spec == p.spec) || c.transform().lossyScale() != p.scale) {
        RemoveFromWorld(p);
        DropColliderProxy(c);
        if (auto fresh = MakeColliderProxy(c)) StoreColliderProxy(c, std::move(fresh));
        return;
    }
    if (c.gameObject().layer() != p.layer) {
        RemoveFromWorld(p);
        p.layer = c.gameObject().layer();
        AddToWorld(p);
    }
    SyncColliderPose(c, p);
}

// What an object leaves or comes to may be a sleeping body: a body taken
// from under one leaves it without support, one put against it pushes it.
template <class Move>
void BulletScene::MoveWaking(btCollisionObject& o, Move&& move) {
    const bool anyAsleep = asleep_ > 0;
    btVector3 lo, hi;
    if (anyAsleep) o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    move();
    world_->updateSingleAabb(&o);
    if (!anyAsleep) return;
    WakeTouching(lo, hi);
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    WakeTouching(lo, hi);
}

void BulletScene::SyncColliderPose(Collider& c, PhysicsProxy& p) {
    uint64_t v = c.transform().version();
    if (v != p.seenVersion) {
        MoveWaking(*p.object, [&] { p.object->setWorldTransform(ColliderPose(c, p.spec)); });
        p.seenVersion = v;
    }
}

btTransform BulletScene::BodyPose(const PhysicsProxy& p) const {
    const Transform& t = p.body->transform();
    Quaternion r = t.rotation();
    return Pose(t.position() + r * p.com, r);
}

void BulletScene::ApplyBodyFields(PhysicsProxy& p) {
    Rigidbody& rb = *p.body;
    Wake(p);
    bool refilter = rb.isKinematic != p.kinematic || rb.gameObject().layer() != p.layer;
    if (refilter) RemoveFromWorld(p);
    if (rb.isKinematic != p.kinematic || p.mass != rb.mass) {
        p.kinematic = rb.isKinematic;
        p.mass = rb.mass;
        if (rb.mass <= 0)
            engine_.log().Error("Rigidbody on '" + rb.gameObject().path() +
                                "': mass must be above 0, got " + std::to_string(rb.mass));
        float m = rb.mass > 1e-7f ? rb.mass : 1e-7f;
        btVector3 inertia(0, 0, 0);
        if (p.shape && static_cast<btCompoundShape*>(p.shape)->getNumChildShapes() > 0)
            p.shape->calculateLocalInertia(m, inertia);
        // A body without colliders turns like a unit cube.
        for (int i = 0; i < 3; ++i)
            if (!(inertia[i] > 0)) inertia[i] = m / 6.0f;
        int flags = p.rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (p.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        p.rigid->setCollisionFlags(flags);
        p.rigid->setMassProps(p.kinematic ? 0 : m, p.kinematic ? btVector3(0, 0, 0) : inertia);
        p.rigid->updateInertiaTensor();
        btVector3 half;
        btScalar radius;
        p.shape->getBoundingSphere(half, radius);
        p.rigid->setCcdMotionThreshold(radius * 0.5f);
        p.rigid->setCcdSweptSphereRadius(radius * 0.4f);
    }
    using C = RigidbodyConstraints;
    p.constraints = rb.constraints;
    p.rigid->setLinearFactor(
        Factor(rb.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    p.rigid->setAngularFactor(
        Factor(rb.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    p.layer = rb.gameObject().layer();
    if (refilter) AddToWorld(p);
}

void BulletScene::SyncBody(PhysicsProxy& p) {
    if (CompoundStale(p)) BuildCompound(p, p.children);
    if (p.body->mass != p.mass || p.body->isKinematic != p.kinematic ||
        p.body->constraints != p.constraints || p.body->gameObject().layer() != p.layer)
        ApplyBodyFields(p);
    SyncBodyPose(p);
}

void BulletScene::SyncBodyPose(PhysicsProxy& p) {
    uint64_t v = p.body->transform().version();
    if (v != p.seenVersion) {
        // Moved by game code. A kinematic body last moved by MovePosition or
        // MoveRotation is swept: Bullet gives it the move over the step as
        // velocity. Anything else is placed, keeping its velocity.
        MoveWaking(*p.rigid, [&] {
            if (p.kinematic && p.body->sweptVersion_ == v)
                p.rigid->setWorldTransform(BodyPose(p));
            else
                Place(p);
        });
        p.seenVersion = v;
    }
}

void BulletScene::Place(PhysicsProxy& p) {
    Wake(p);
    btTransform pose = BodyPose(p);
    p.rigid->setCenterOfMassTransform(pose);
    // Bullet takes a kinematic body's velocity from where the last step left
    // it to where it is now: a placement starts both at the new pose.
    p.rigid->setInterpolationWorldTransform(pose);
}

void BulletScene::AddToWorld(PhysicsProxy& p) {
    if (p.inWorld || !p.object) return;
    if (p.role != PhysicsProxy::Role::Body) WakeAll();
    if (p.rigid)
        world_->addRigidBody(p.rigid, 1, -1);
    else
        world_->addCollisionObject(p.object.get(), 1, -1);
    p.inWorld = true;
    rayObjectsStale_ = true;
    if (p.role == PhysicsProxy::Role::Body) WakeAround(p);
}

void BulletScene::RemoveFromWorld(PhysicsProxy& p) {
    if (!p.inWorld) return;
    if (p.role != PhysicsProxy::Role::Body) WakeAll();
    // A body leaving the world, or coming back with another shape or layer,
    // may have held up a sleeping one.
    if (p.role == PhysicsProxy::Role::Body) WakeAround(p);
    if (p.rigid)
        world_->removeRigidBody(p.rigid);
    else
        world_->removeCollisionObject(p.object.get());
    p.inWorld = false;
    rayObjectsStale_ = true;
}

// --- stepping --------------------------------------------------------------

void BulletScene::SimulateWheels(PhysicsWorld& world, float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        PhysicsProxy& p = *bodyList_[i];
        if (p.kinematic || p.wheels.empty()) continue;
        int n = static_cast<int>(p.wheels.size());
        for (WheelCollider* w : p.wheels)
            if (w && w->isActiveAndEnabled()) w->Simulate(world, *b, dt, n);
    }
}

namespace {
// A body slower than these for kSleepAfter seconds, with nothing pushing it,
// sleeps: out of the collision and solver work (a crate at rest on the
// shore costs as much as a racing craft otherwise). About the game engines'
// own sleep energy.
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepSpin = 0.1f;
constexpr float kSleepAfter = 1.0f;

bool Pushed(const Rigidbody::Pending& f) {
    const Vector3 z = Vector3::zero();
    return f.acceleration != z || f.deltaVelocity != z || f.torque != z || f.angularAccel != z ||
           f.angularImpulse != z || f.deltaAngular != z;
}
}  // namespace

void BulletScene::Integrate(PhysicsProxy& p, float dt, Vector3 gravity) {
    Rigidbody& rb = *p.body;
    Rigidbody::Pending f = rb.TakePending();
    if (p.kinematic || StaysAsleep(p, Pushed(f), dt)) return;
    p.rigid->updateInertiaTensor();
    const btMatrix3x3& invI = p.rigid->getInvInertiaTensorWorld();
    Vector3 v = rb.velocity;
    Vector3 w = rb.angularVelocity;
    if (rb.useGravity) v += gravity * dt;
    v += f.acceleration * dt + f.deltaVelocity;
    w += Wr(invI * Bt(f.torque)) * dt + f.angularAccel * dt + Wr(invI * Bt(f.angularImpulse)) +
         f.deltaAngular;
    // The game engines' drag: a share drag × dt of the speed goes each step,
    // after gravity and forces; a drag at or above 1 / dt stops the body.
    v *= std::max(1.0f - dt * std::max(rb.drag, 0.0f), 0.0f);
    w *= std::max(1.0f - dt * std::max(rb.angularDrag, 0.0f), 0.0f);
    v = Vector3::Scale(v, Wr(p.rigid->getLinearFactor()));
    w = Vector3::Scale(w, Wr(p.rigid->getAngularFactor()));
    if (rb.maxAngularVelocity > 0) w = Vector3::ClampMagnitude(w, rb.maxAngularVelocity);
    p.rigid->setLinearVelocity(Bt(v));
    p.rigid->setAngularVelocity(Bt(w));
    p.preVelocity = v;
}

bool BulletScene::StaysAsleep(PhysicsProxy& p, bool pushed, float dt) {
    Rigidbody& rb = *p.body;
    if (p.asleep) {
        // Bullet wakes a sleeping body that an awake one touches; game code
        // wakes it by pushing it or setting its velocity.
        if (!pushed && rb.velocity == Vector3::zero() && rb.angularVelocity == Vector3::zero() &&
            rb.useGravity == p.sleptWithGravity && p.rigid->getActivationState() == ISLAND_SLEEPING)
            return true;
        Wake(p);
        return false;
    }
    const bool still = rb.velocity.sqrMagnitude() < kSleepSpeed * kSleepSpeed &&
                       rb.angularVelocity.sqrMagnitude() < kSleepSpin * kSleepSpin;
    p.stillFor = still && !pushed ? p.stillFor + dt : 0;
    if (p.stillFor < kSleepAfter) return false;
    p.asleep = true;
    p.sleptWithGravity = rb.useGravity;
    ++asleep_;
    rb.velocity = rb.angularVelocity = Vector3::zero();
    p.rigid->setLinearVelocity(btVector3(0, 0, 0));
    p.rigid->setAngularVelocity(btVector3(0, 0, 0));
    p.rigid->forceActivationState(ISLAND_SLEEPING);
    p.preVelocity = Vector3::zero();
    return true;
}

bool BulletScene::IsSleeping(const Rigidbody& body) const {
    auto it = bodyProxies_.find(const_cast<Rigidbody*>(&body));
    return it != bodyProxies_.end() && it->second->asleep;
}

void BulletScene::Wake(PhysicsProxy& p) {
    p.stillFor = 0;
    if (!p.asleep) return;
    p.asleep = false;
    --asleep_;
    p.rigid->forceActivationState(DISABLE_DEACTIVATION);
}

void BulletScene::WakeAll() {
    if (asleep_ == 0) return;
    for (Proxy* p : bodyList_) Wake(*p);
}

void BulletScene::WakeAround(PhysicsProxy& p) {
    if (asleep_ == 0 || !p.rigid) return;
    btVector3 lo, hi;
    p.rigid->getAabb(lo, hi);
    WakeTouching(lo, hi);
}

void BulletScene::WakeTouching(const btVector3& lo, const btVector3& hi) {
    for (Proxy* p : bodyList_) {
        if (!p->asleep) continue;
        btVector3 blo, bhi;
        p->rigid->getAabb(blo, bhi);
        if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) Wake(*p);
    }
}

void BulletScene::Step(float dt, Vector3 gravity) {
    // A body at rest under one gravity need not be at rest under another.
    if (gravity != stepGravity_) {
        WakeAll();
        stepGravity_ = gravity;
    }
    for (Proxy* p : bodyList_) Integrate(*p, dt, gravity);
    world_->stepSimulation(dt, 0);
    // A kinematic body meets others at the speed of its sweep this step (none
    // when placed), not at what it had before it was frozen.
    for (Proxy* p : bodyList_)
        if (p->kinematic) p->preVelocity = Wr(p->rigid->getLinearVelocity());
}

void BulletScene::WriteBack() {
    const bool inStep = syncedChanges_ == Transform::physicsChangeCount();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        PhysicsProxy& p = *bodyList_[i];
        if (p.kinematic || p.asleep) continue;
        const btTransform& t = p.rigid->getCenterOfMassTransform();
        Quaternion r = Wr(t.getRotation());
        b->transform().SetPositionAndRotation(Wr(t.getOrigin()) - r * p.com, r);
        b->velocity = Wr(p.rigid->getLinearVelocity());
        b->angularVelocity = Wr(p.rigid->getAngularVelocity());
        p.seenVersion = b->transform().version();
    }
    // Triggers riding on the bodies follow them now, so that the world is
    // still in step with every transform after the step.
    for (Collider* c : followers_) SyncColliderProxy(*c);
    // A body carried by one just written back (a kinematic child) has moved
    // under Bullet's feet: the next query must sync it.
    bool carried = false;
    for (size_t i = 0; i < bodies_.size() && !carried; ++i)
        carried = bodies_[i]->transform().version() != bodyList_[i]->seenVersion;
    if (inStep && !carried) syncedChanges_ = Transform::physicsChangeCount();
}

Vector3 BulletScene::PreStepVelocity(const PhysicsProxy& p) const {
    if (p.role == PhysicsProxy::Role::Body) return p.preVelocity;
    if (p.body) {
        auto it = bodyProxies_.find(p.body);
        if (it != bodyProxies_.end()) return it->second->preVelocity;
    }
    return {};
}

void BulletScene::CollectContacts(ContactTracker& out) const {
    ManifoldReader::Report(
        *dispatcher_, [this](const PhysicsProxy& p) { return PreStepVelocity(p); }, out);
}

bool BulletScene::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                          int32_t layerMask, bool hitTriggers, const Rigidbody* ignore,
                          const GameObject* ignoreObject) {
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
    maxDistance = std::min(maxDistance, 1.0e5f);
    btVector3 from = Bt(origin);
    btVector3 to = Bt(origin + dir * maxDistance);
    RayQuery cb(from, to, layerMask, hitTriggers, ignore, ignoreObject);
    // The world holds a few dozen objects, one of them the water box spanning
    // everything: testing each leaf's bounds in turn is cheaper than walking
    // Bullet's trees, and culls exactly as its broadphase does (same bounds,
    // same slab test), so the same objects reach the narrow phase; only their
    // order differs, which matters for exact ties alone. The bounds come
    // first: most objects fail them, and they are the cheapest test.
    btVector3 d = to - from;
    d.normalize();
    btVector3 inv;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inv[i] = d[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / d[i];
        signs[i] = inv[i] < btScalar(0);
    }
    const btScalar lambdaMax = d.dot(to - from);
    btTransform fromT(btMatrix3x3::getIdentity(), from), toT(btMatrix3x3::getIdentity(), to);
    if (rayObjectsStale_) {
        const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
        rayObjects_.clear();
        raySolids_.clear();
        for (int i = 0; i < objects.size(); ++i) {
            btBroadphaseProxy* bp = objects[i]->getBroadphaseHandle();
            if (!bp) continue;
            rayObjects_.push_back({static_cast<btDbvtProxy*>(bp), objects[i]});
            const PhysicsProxy* p = ProxyOf(objects[i]);
            if (p && p->role != PhysicsProxy::Role::Trigger)
                raySolids_.push_back(rayObjects_.back());
        }
        rayObjectsStale_ = false;
    }
    // Most rays are short (wheels, sensors): the segment's own box rules out
    // nearly every object with a few comparisons before the slab test.
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    // A level holds many trigger volumes that a ray which ignores triggers need not look at.
    for (const RayObject& r : hitTriggers ? rayObjects_ : raySolids_) {
        // The leaf itself may be replaced as the broadphase moves a proxy between its trees.
        const btDbvtVolume& v = r.proxy->leaf->volume;
        if (!Intersect(v, btDbvtVolume::FromMM(lo, hi))) continue;
        const btVector3 bounds[2] = {v.Mins(), v.Maxs()};
        btScalar tmin = 1;
        if (!btRayAabb2(from, inv, signs, bounds, tmin, 0, lambdaMax)) continue;
        if (cb.needsCollision(r.proxy))
            btCollisionWorld::rayTestSingle(fromT, toT, r.object, r.object->getCollisionShape(),
                                            r.object->getWorldTransform(), cb);
    }
    if (!cb.hasHit() || !cb.collider) return false;
    hit.point = Wr(cb.m_hitPointWorld);
    hit.normal = Wr(cb.m_hitNormalWorld).normalized();
    hit.distance = cb.m_closestHitFraction * maxDistance;
    hit.collider = cb.collider;
    hit.rigidbody = cb.collider->attachedRigidbody();
    hit.transform = &cb.collider->transform();
    return true;
}

}  // namespace engine
