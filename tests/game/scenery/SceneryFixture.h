#pragma once
// A headless game engine with an empty scene for the floating objects and the
// scenery helpers: objects and bodies made in code, frames of 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/race/RaceTestKit.h"

namespace scenerytest {

using namespace engine;

class SceneryTest : public racetest::RaceEngineTest {
  protected:
    SceneryTest() { Fresh(); }

    /// A new engine with an empty scene (for each case of a table).
    void Fresh() {
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
    }
    GameObject* Object(const std::string& name, Vector3 at = {}, GameObject* parent = nullptr) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        o->transform().SetPosition(at);
        return o;
    }
    /// A ball of 1 m across with a rigid body of that mass, nothing else acting on it.
    Rigidbody* Ball(const std::string& name, Vector3 at, float mass = 1) {
        GameObject* o = Object(name, at);
        o->AddComponent<SphereCollider>();
        auto* body = o->AddComponent<Rigidbody>();
        body->mass = mass;
        body->useGravity = false;
        body->angularDrag = 0;
        return body;
    }
    /// Frames until the scaled clock reaches `t` seconds.
    void RunUntil(double t) {
        while (engine->time().time() < t) engine->Step();
    }
    double Now() const { return engine->time().time(); }
};

}  // namespace scenerytest
