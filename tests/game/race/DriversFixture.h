#pragma once
// A headless game engine on water for the player input and the computer
// driver: racers from the kit's craft templates or bare objects, a race
// manager when a test needs one, run in frames of 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "RaceTestKit.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "game/race/RaceManager.h"

namespace driverstest {

using namespace engine;
using namespace game;

class DriversTest : public racetest::RaceEngineTest {
  protected:
    DriversTest() {
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
    }

    /// Loads a test scene file at once and runs its first frame.
    void LoadFile(const std::string& name) {
        ASSERT_TRUE(engine->LoadSceneFile(WR_SOURCE_DIR "/tests/scenes/" + name));
        engine->ApplyPendingSceneLoad();
        engine->Step();
    }
    /// A square of water, its surface at height 0.
    void Water() {
        GameObject* water = engine->scene().CreateObject("Water");
        water->SetLayer(Layers::kWater);
        water->transform().SetPosition({0, -0.5f, 0});
        water->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
    }
    /// A disabled race manager: it publishes itself and sets nothing up.
    RaceManager& Manager(bool started = true) {
        GameObject* o = engine->scene().CreateObject("RaceManager");
        // Disabled before it joins the scene's life, so its set-up never runs.
        o->SetActive(false);
        auto* m = o->AddComponent<RaceManager>();
        m->SetEnabled(false);
        o->SetActive(true);
        if (!RaceManager::instance) RaceManager::instance = m;
        m->raceStarted = started;
        return *m;
    }
    /// A copy of a craft template at a spot and heading.
    GameObject* Craft(const std::string& resource, Vector3 at, float yaw = 0) {
        auto t = engine->resources().Load<Template>(resource);
        if (!t) {
            ADD_FAILURE() << "no template " << resource;
            return nullptr;
        }
        return engine->Instantiate(*t, at, Quaternion::Euler(0, yaw, 0));
    }
};

}  // namespace driverstest
