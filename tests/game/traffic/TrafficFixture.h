#pragma once
// A headless game engine with an empty scene for the traffic boats and the
// opponents' dressing: objects and boxes made in code, frames of 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../race/RaceTestKit.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace traffictest {

using namespace engine;

class TrafficTest : public racetest::RaceEngineTest {
  protected:
    TrafficTest() { Fresh(); }

    /// A new engine with an empty scene and a fresh store (for each case of a table).
    void Fresh() {
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        world = engine->service<PhysicsWorld>();
    }

    GameObject* Object(const std::string& name, Vector3 at = {}, GameObject* parent = nullptr) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        o->transform().SetPosition(at);
        return o;
    }
    /// A solid box with a tag, standing on the water line.
    GameObject* Box(const std::string& name, Vector3 at, Vector3 size, const std::string& tag) {
        GameObject* o = Object(name, at);
        o->SetTag(tag);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    /// A box on a dynamic body without gravity, tagged "Player" (a stand-in craft).
    GameObject* PlayerBox(Vector3 at) {
        GameObject* o = Box("Player", at, {1, 2, 1}, "Player");
        o->AddComponent<Rigidbody>()->useGravity = false;
        return o;
    }
    PhysicsWorld* world = nullptr;
};

}  // namespace traffictest
