/*
 * Implements script commands that move objects and feed contacts to the physics world by hand.
 * Each handler checks its argument count, resolves designators to objects and then acts on a
 * collider, transform or Rigidbody found from them. Trigger and contact commands go through
 * ColliderOf to pick one collider per object, and through Require to turn a refused delivery into
 * a script error. Bad input is reported by throwing, so a handler changes nothing until its
 * arguments have been read.
 */
#include "app/PhysicsCommands.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace app {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;

engine::PhysicsWorld& World(ScriptSession& s) {
    auto* w = s.engine().service<engine::PhysicsWorld>();
    if (!w) throw ScriptError("this build has no physics world");
    return *w;
}

void Require(bool delivered, const GameObject& a, const GameObject& b) {
    if (!delivered)
        throw ScriptError("the colliders of " + a.path() + " and " + b.path() +
                          " must both be enabled on active objects");
}

// The object's own enabled collider (a trigger first when asked), else one
// below it: craft carry their colliders on child objects.
Collider& ColliderOf(GameObject& o, bool preferTrigger) {
    // Wheel colliders are never chosen, and neither are disabled ones or those on inactive
    // objects.
    auto usable = [](const Collider* c) { return !c->isWheel() && c->isActiveAndEnabled(); };
    Collider* found = nullptr;
    for (Collider* c : o.GetComponents<Collider>()) {
        if (!usable(c)) continue;
        // The first usable collider is kept unless a trigger is preferred and the one held is
        // solid. With a solid, a trigger and a second trigger in that order, the first trigger is
        // returned.
        if (!found || (preferTrigger && c->isTrigger && !found->isTrigger)) found = c;
    }
    // Descendants are searched only when the object itself offers nothing usable. The trigger
    // preference does not apply here: the first usable collider ends the search.
    if (!found)
        for (Collider* c : o.GetComponentsInChildren<Collider>())
            if (usable(c)) {
                found = c;
                break;
            }
    if (!found) throw ScriptError(o.path() + " has no enabled collider");
    return *found;
}

Vector3 VectorWord(ScriptSession& s, const ScriptArgs& a, size_t i) {
    std::istringstream in(s.ValueOf(a[i]));
    Vector3 v;
    std::string rest;
    // The extra read into rest must fail, which rejects trailing text: "1 2 3" passes, while "1 2"
    // and "1 2 3 4" do not.
    if (!(in >> v.x >> v.y >> v.z) || (in >> rest))
        a.Fail("\"" + a.text(i) + "\" is not \"X Y Z\"");
    return v;
}

float Number(const ScriptArgs& a, size_t i) {
    auto v = engine::Format::ParseDouble(a.text(i));
    // The range is tested as a double because converting a value beyond float's limits is
    // undefined. The code after this relies on Fail not returning, since it dereferences v.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max())
        a.Fail("expected a number, got \"" + a.text(i) + "\"");
    return static_cast<float>(*v);
}

void Trigger(ScriptSession& s, const ScriptArgs& a, bool enter) {
    a.RequireCount(2);
    GameObject& first = s.RequireObject(a[0]);
    GameObject& second = s.RequireObject(a[1]);
    // Only the second object prefers a trigger, so by convention the first designator is the one
    // entering or leaving and the second is the zone.
    Require(World(s).InjectTrigger(enter, ColliderOf(first, false), ColliderOf(second, true)),
            first, second);
}

void Collide(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(2);
    GameObject& first = s.RequireObject(a[0]);
    GameObject& second = s.RequireObject(a[1]);
    Vector3 p1 = first.transform().position(), p2 = second.transform().position();
    // Defaults when no options are given: the midpoint of the two positions, and a unit normal
    // pointing from the second object to the first. For positions (0, 2, 0) and (0, 0, 0) the
    // point is (0, 1, 0) and the normal (0, 1, 0).
    Vector3 point = (p1 + p2) * 0.5f;
    Vector3 normal = (p1 - p2).normalized();
    // Objects at the same position give no direction, so up stands in for the zero vector.
    if (normal == Vector3::zero()) normal = Vector3::up();
    // Options come as keyword and value pairs in either order, and either may be left out. A
    // repeated keyword overrides the earlier one, and a keyword at the end without a value is
    // refused before a[i + 1] is read.
    for (size_t i = 2; i < a.size(); i += 2) {
        if (i + 1 >= a.size()) a.Fail("\"" + a.text(i) + "\" needs a value");
        if (a.text(i) == "at")
            point = VectorWord(s, a, i + 1);
        else if (a.text(i) == "normal")
            normal = VectorWord(s, a, i + 1).normalized();
        else
            a.Fail("unexpected \"" + a.text(i) + "\"");
    }
    Require(
        World(s).InjectContact(ColliderOf(first, false), ColliderOf(second, false), point, normal),
        first, second);
}

void CollideEnd(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    GameObject& first = s.RequireObject(a[0]);
    GameObject& second = s.RequireObject(a[1]);
    Require(World(s).EndContact(ColliderOf(first, false), ColliderOf(second, false)), first,
            second);
}

void Place(GameObject& o, Vector3 p, engine::Quaternion q) {
    o.transform().SetPositionAndRotation(p, q);
    // Motion is stopped after the move so that a body does not carry its old velocity on from the
    // new place. Only a Rigidbody on the object itself is affected, not one on a parent.
    if (auto* rb = o.GetComponent<engine::Rigidbody>()) rb->StopMotion();
}

void Teleport(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    GameObject& o = s.RequireObject(a[0]);
    if (a.text(1) == "to") {
        a.RequireCount(3);
        GameObject& to = s.RequireObject(a[2]);
        Place(o, to.transform().position(), to.transform().rotation());
        return;
    }
    if (a.size() != 4 && a.size() != 5) a.Fail("expected X Y Z [YAW] or to DESIGNATOR");
    Vector3 p{Number(a, 1), Number(a, 2), Number(a, 3)};
    // Without YAW the current rotation is kept. With it the whole rotation is replaced, so any
    // pitch or roll is lost: a yaw of 90 gives Euler angles (0, 90, 0).
    Place(o, p,
          a.size() == 5 ? engine::Quaternion::Euler(0, Number(a, 4), 0) : o.transform().rotation());
}

void Velocity(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(4);
    GameObject& o = s.RequireObject(a[0]);
    auto* rb = o.GetComponent<engine::Rigidbody>();
    // A child of a moving body may be named too: the nearest Rigidbody found through its parents
    // then gets the velocity.
    if (!rb) rb = o.GetComponentInParent<engine::Rigidbody>();
    if (!rb) throw ScriptError(o.path() + " has no Rigidbody");
    rb->velocity = {Number(a, 1), Number(a, 2), Number(a, 3)};
}

}  // namespace

void RegisterPhysicsCommands(ScriptRegistry& r) {
    r.AddCommand("trigger enter", "trigger enter DESIGNATOR1 DESIGNATOR2",
                 [](ScriptSession& s, const ScriptArgs& a) { Trigger(s, a, true); });
    r.AddCommand("trigger exit", "trigger exit DESIGNATOR1 DESIGNATOR2",
                 [](ScriptSession& s, const ScriptArgs& a) { Trigger(s, a, false); });
    r.AddCommand("collide", "collide DESIGNATOR1 DESIGNATOR2 [at \"X Y Z\" normal \"X Y Z\"]",
                 Collide);
    r.AddCommand("collide end", "collide end DESIGNATOR1 DESIGNATOR2", CollideEnd);
    r.AddCommand("teleport", "teleport DESIGNATOR X Y Z [YAW] | teleport DESIGNATOR to DESIGNATOR2",
                 Teleport);
    r.AddCommand("velocity", "velocity DESIGNATOR X Y Z", Velocity);
}

}  // namespace app
