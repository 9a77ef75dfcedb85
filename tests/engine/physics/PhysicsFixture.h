/*
 * Gives each physics test a fresh engine, with helpers to build objects and advance the
 * simulation. A test places bodies and colliders, adds an EventProbe to an object, calls Steps,
 * and reads the strings the probe collected during the callbacks. Steps drives the physics world
 * directly and not through the engine, so a test decides exactly how much time is simulated.
 */
#pragma once
// A headless engine with the physics world, and a probe that records the
// physics callbacks its object receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/TypeRegistry.h"

namespace physicstest {

using namespace engine;

/// Records "Hook:OtherObject" for every physics callback, plus the last collision.
class EventProbe : public Component {
  public:
    // Kept in order of arrival and not cleared between steps, so counts cover the whole test so
    // far.
    std::vector<std::string> events;
    Collision last;

    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }

    int Count(const std::string& e) const {
        int n = 0;
        for (auto& x : events) n += x == e;
        return n;
    }
    static void Describe(TypeBuilder<EventProbe>&) {}

  private:
    void Note(const char* what, Collider& o) {
        // Names the collider's own object, so a child collider appears under the child's name even
        // when a parent holds the body.
        events.push_back(std::string(what) + ":" + o.gameObject().name());
    }
    void Note(const char* what, const Collision& c) {
        events.push_back(std::string(what) + ":" + c.gameObject->name());
        // Enter, Stay and Exit all overwrite this, so it holds the latest of them.
        last = c;
    }
};

/// An engine per test, stepped in fixed steps of 0.02 s.
class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        // This comes before the engine is created and runs once per test, so the registry is given
        // the same type repeatedly.
        TypeRegistry::Global().Add<EventProbe>("EventProbe");
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        world = engine->service<PhysicsWorld>();
    }

    GameObject* Object(const std::string& name, Vector3 pos = {}, GameObject* parent = nullptr) {
        GameObject* g = engine->scene().CreateObject(name, parent);
        // The position is in world space even with a parent: a child placed at x -1.5 under a cart
        // at x 0 sits 1.5 to its left.
        g->transform().SetPosition(pos);
        return g;
    }
    /// A static box (ground, wall).
    GameObject* StaticBox(const std::string& name, Vector3 pos, Vector3 size) {
        GameObject* g = Object(name, pos);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
    /// A dynamic box of side 1.
    Rigidbody* Body(const std::string& name, Vector3 pos, float mass = 1) {
        GameObject* g = Object(name, pos);
        g->AddComponent<BoxCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        rb->mass = mass;
        return rb;
    }
    /// Runs whole physics steps (exactly one fixed step each).
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            world->FixedStep(Time::kFixedDeltaTime);
            world->AfterFixedStep();
        }
    }
    bool LogHas(const std::string& text) const {
        for (auto& l : engine->log().lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Engine> engine;
    // Obtained from the engine and not owned here, so it is usable only while the engine lives.
    PhysicsWorld* world = nullptr;
};

}  // namespace physicstest
