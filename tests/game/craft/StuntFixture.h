#pragma once
// A headless game engine on water with a bare player craft: a body with a hull, an audio
// source and the air-time component, and the ramp triggers and crates it meets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../race/RaceTestKit.h"
#include "app/GameSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/craft/PLayerCol.h"
#include "kit/VehicleController.h"

namespace stunttest {

using namespace engine;
using namespace game;

class StuntTest : public racetest::RaceEngineTest {
  protected:
    StuntTest() {
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        GameObject* water = engine->scene().CreateObject("Water");
        water->SetLayer(Layers::kWater);
        water->transform().SetPosition({0, -0.5f, 0});
        water->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
    }
    ~StuntTest() override { kit::VehicleController::HoldFastForward(std::nullopt); }

    /// The player's craft resting on the water at `at`, facing +z.
    PLayerCol& Craft(Vector3 at = {0, 0.35f, 0}) {
        GameObject* o = engine->scene().CreateObject("Player");
        o->SetTag("Player");
        o->transform().SetPosition(at);
        body = o->AddComponent<Rigidbody>();
        body->mass = 400;
        body->drag = 0.05f;
        GameObject* h = engine->scene().CreateObject("Hull", o);
        h->SetTag("Player");
        hull = h->AddComponent<BoxCollider>();
        hull->size = {1.6f, 0.7f, 3.6f};
        o->AddComponent<AudioSource>()->playOnAwake = false;
        auto* pc = o->AddComponent<PLayerCol>();
        pc->Player = body;
        pc->PlayerObj = o;
        pc->AirSound1 = engine->resources().Get<AudioClip>("audio/air_whoosh");
        pc->AirSound2 = engine->resources().Get<AudioClip>("audio/air_swoop");
        return *pc;
    }
    /// A trigger volume with a tag, away from the craft (events are delivered by hand).
    Collider& Trigger(const std::string& tag, Quaternion rotation = Quaternion::identity()) {
        GameObject* o = engine->scene().CreateObject("Ramp " + tag);
        o->SetTag(tag);
        o->transform().SetPositionAndRotation({0, 1, -300}, rotation);
        auto* box = o->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {10, 4, 2};
        return *box;
    }
    void Enter(Collider& trigger) { World().InjectTrigger(true, *hull, trigger); }
    void Leave(Collider& trigger) { World().InjectTrigger(false, *hull, trigger); }
    PhysicsWorld& World() { return *engine->service<PhysicsWorld>(); }
    const std::vector<std::string>& Sounds() { return engine->service<AudioSystem>()->startedClips(); }

    Rigidbody* body = nullptr;
    BoxCollider* hull = nullptr;
};

}  // namespace stunttest
