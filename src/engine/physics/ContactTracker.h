#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {

/// One collider pair touching in a step (or held by a script). `a` has the
/// lower registration id; normals and impulse point toward `a`.
struct ContactSample {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> points;
    Vector3 impulse;
    Vector3 relativeVelocity;  // b's velocity minus a's
};

/// Turns the pairs seen in each step into enter, stay and exit callbacks on
/// both sides, in a fixed order (by registration ids), after the step.
class ContactTracker {
  public:
    /// A pair seen in the current step; samples of the same pair merge.
    void Report(ContactSample sample);
    /// Delivers this step's enters and stays and the exits of pairs not seen again.
    void Dispatch();
    /// Starts (or restarts) a scripted pair at once; it stays until Release.
    void Hold(ContactSample sample);
    /// Ends a pair at once, with exit callbacks on both sides.
    void Release(Collider& a, Collider& b, bool trigger);
    /// Drops every pair of a collider that leaves the world (no callbacks).
    void Forget(const Collider& c);

  private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ptr<Collider> a, b;
        ContactSample sample;
        bool seen = false;
        bool held = false;
        bool inside = false;
    };
    struct Event {
        Phase phase;
        Ptr<Collider> a, b;
        ContactSample sample;
    };
    using Key = std::pair<uint64_t, uint64_t>;

    static Key KeyOf(const Collider& a, const Collider& b);
    static ContactSample Ordered(ContactSample s);
    static void Deliver(const Event& e);
    static void DeliverTrigger(Phase phase, Collider& self, Collider& other);
    static void DeliverCollision(Phase phase, Collider& self, const Collision& c);
    static Collision Facing(const ContactSample& s, bool towardA);

    std::map<Key, Pair> pairs_;
};

}  // namespace engine
