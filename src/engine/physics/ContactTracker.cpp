/*
 * Turns contact reports into enter, stay and exit callbacks for both colliders of a pair. Report
 * gathers a step's samples in pairs_, then Dispatch compares them with what was touching before
 * and delivers the events. Hold and Release work outside that cycle: they deliver enter and exit
 * at once, and a held pair counts as touching in each Dispatch in between. Samples are stored with
 * the lower id first and turned round for the side that receives them.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The objects a collider's events reach: its own and its body's.
std::vector<Ptr<Component>> Receivers(Collider& c) {
    // Callers loop over this copy, so a callback that adds or removes components doesn't disturb
    // the iteration.
    std::vector<Ptr<Component>> out;
    auto addAll = [&](GameObject& o) {
        for (auto& comp : o.components()) out.emplace_back(comp.get());
    };
    addAll(c.gameObject());
    // A body on the collider's own object is skipped, or its components would get each event
    // twice.
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        addAll(rb->gameObject());
    return out;
}

}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    return {a.id_, b.id_};
}

// Puts the lower id in a, so a pair has one key whichever way it is reported. Directions are
// relative to a and flip with the swap: ids 7 and 3 with normal (0, 1, 0) become 3 and 7 with (0,
// -1, 0).
ContactSample ContactTracker::Ordered(ContactSample s) {
    if (s.a->id_ <= s.b->id_) return s;
    std::swap(s.a, s.b);
    for (ContactPoint& p : s.points) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
    }
    s.impulse = -s.impulse;
    s.relativeVelocity = -s.relativeVelocity;
    return s;
}

void ContactTracker::Report(ContactSample sample) {
    if (!sample.a || !sample.b || sample.a == sample.b) return;
    sample = Ordered(std::move(sample));
    Pair& p = pairs_[KeyOf(*sample.a, *sample.b)];
    if (p.seen) {
        // A compound pair can arrive in several manifolds: merge them.
        p.sample.points.insert(p.sample.points.end(), sample.points.begin(), sample.points.end());
        p.sample.impulse += sample.impulse;
        return;
    }
    // The first report since the last Dispatch replaces the old sample, so points and impulses
    // don't pile up from step to step.
    p.a = sample.a;
    p.b = sample.b;
    p.sample = std::move(sample);
    p.seen = true;
}

void ContactTracker::Dispatch() {
    // Events are queued and delivered after the loop, because a callback may reach Hold, Release
    // or Forget, and changing pairs_ midway could invalidate the iterator.
    std::vector<Event> events;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        bool now = p.seen || p.held;
        p.seen = false;
        if (now) {
            events.push_back({p.inside ? Phase::Stay : Phase::Enter, p.a, p.b, p.sample});
            p.inside = true;
            ++it;
        } else {
            // No new sample exists for a pair that has parted, so the exit carries the last one
            // stored.
            if (p.inside) events.push_back({Phase::Exit, p.a, p.b, p.sample});
            it = pairs_.erase(it);
        }
    }
    for (const Event& e : events) Deliver(e);
}

void ContactTracker::Hold(ContactSample sample) {
    if (!sample.a || !sample.b || sample.a == sample.b) return;
    sample = Ordered(std::move(sample));
    Pair& p = pairs_[KeyOf(*sample.a, *sample.b)];
    p.a = sample.a;
    p.b = sample.b;
    p.sample = sample;
    p.held = true;
    // Enter goes out right below, so marking the pair as inside makes the next Dispatch send stay
    // instead of a second enter.
    p.inside = true;
    Deliver({Phase::Enter, p.a, p.b, std::move(sample)});
}

// Delivers exit even for a pair that isn't tracked; the trigger argument counts only then, since a
// stored sample's own flag takes precedence. The pair is erased before delivery, so a later
// Dispatch doesn't send another exit for it.
void ContactTracker::Release(Collider& a, Collider& b, bool trigger) {
    ContactSample s;
    s.a = &a;
    s.b = &b;
    s.trigger = trigger;
    s = Ordered(std::move(s));
    auto it = pairs_.find(KeyOf(*s.a, *s.b));
    if (it != pairs_.end()) {
        s.trigger = it->second.sample.trigger;
        pairs_.erase(it);
    }
    s.points.clear();
    Deliver({Phase::Exit, s.a, s.b, std::move(s)});
}

// Drops every pair with this collider without sending exit events.
void ContactTracker::Forget(const Collider& c) {
    std::erase_if(pairs_, [&](const auto& kv) {
        return kv.first.first == c.id_ || kv.first.second == c.id_;
    });
}

// The sample is stored as a sees it, so b gets the negated vectors. If a rests and b falls at (0,
// -2, 0), a receives (0, -2, 0) and b receives (0, 2, 0).
Collision ContactTracker::Facing(const ContactSample& s, bool towardA) {
    Collider& self = towardA ? *s.a : *s.b;
    Collider& other = towardA ? *s.b : *s.a;
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = &other.gameObject();
    c.transform = c.rigidbody ? &c.rigidbody->transform() : &other.transform();
    c.relativeVelocity = towardA ? s.relativeVelocity : -s.relativeVelocity;
    c.impulse = towardA ? s.impulse : -s.impulse;
    for (ContactPoint p : s.points) {
        if (!towardA) p.normal = -p.normal;
        p.thisCollider = &self;
        p.otherCollider = &other;
        c.contacts.push_back(p);
    }
    return c;
}

void ContactTracker::Deliver(const Event& e) {
    if (!e.a || !e.b) return;
    Collider& a = *e.a;
    Collider& b = *e.b;
    if (e.sample.trigger) {
        DeliverTrigger(e.phase, a, b);
        if (e.a && e.b) DeliverTrigger(e.phase, b, a);
        return;
    }
    // Both views are built before any callback runs, so what a's handlers change doesn't alter
    // what b is told.
    Collision toA = Facing(e.sample, true);
    Collision toB = Facing(e.sample, false);
    DeliverCollision(e.phase, a, toA);
    // The pointers are tested again because a's callbacks may have destroyed either collider.
    if (e.a && e.b) DeliverCollision(e.phase, b, toB);
}

void ContactTracker::DeliverTrigger(Phase phase, Collider& self, Collider& other) {
    for (const Ptr<Component>& c : Receivers(self)) {
        // Checked just before each call, since an earlier callback in this loop may have destroyed
        // or disabled the component.
        if (!c || !c->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Enter:
                c->OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c->OnTriggerStay(other);
                break;
            case Phase::Exit:
                c->OnTriggerExit(other);
                break;
        }
    }
}

void ContactTracker::DeliverCollision(Phase phase, Collider& self, const Collision& col) {
    for (const Ptr<Component>& c : Receivers(self)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Enter:
                c->OnCollisionEnter(col);
                break;
            case Phase::Stay:
                c->OnCollisionStay(col);
                break;
            case Phase::Exit:
                c->OnCollisionExit(col);
                break;
        }
    }
}

}  // namespace engine
