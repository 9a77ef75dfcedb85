#pragma once
// A headless engine with the square test route (four waypoints 100 apart), a
// disabled race manager that the tests steer through its fields, a rank
// manager, checkpoints and a finish line; racers are made in code.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "RaceTestKit.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/race/ProgressTracker.h"
#include "game/race/RaceManager.h"
#include "game/race/RankManager.h"
#include "game/race/Statistics.h"
#include "game/race/WaypointCircuit.h"

namespace routetest {

using namespace engine;
using namespace game;

class RouteTest : public racetest::RaceEngineTest {
  protected:
    RouteTest() {
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
    }

    /// Loads the square route scene and runs its first frame.
    void LoadSquare() {
        ASSERT_TRUE(engine->LoadSceneFile(WR_SOURCE_DIR "/tests/scenes/race_route_square.json"));
        engine->ApplyPendingSceneLoad();
        manager = engine->FindObjectOfType<RaceManager>();
        ASSERT_NE(manager, nullptr);
        route = engine->FindObjectOfType<WaypointCircuit>();
        engine->Step();
    }

    /// A racer root at a route distance, facing along the route; "Player" for the player.
    GameObject* Racer(const std::string& name, float distance, bool player = false,
                      bool tracker = true) {
        GameObject* o = engine->scene().CreateObject(name);
        if (player) o->SetTag("Player");
        Place(o, distance);
        o->AddComponent<Statistics>();
        if (tracker) o->AddComponent<ProgressTracker>()->progressDistance = distance;
        return o;
    }
    /// Puts a racer on the route at a distance, facing along it.
    void Place(GameObject* racer, float distance) {
        RoutePoint p = route->GetRoutePoint(distance);
        racer->transform().SetPositionAndRotation(p.position,
                                                  Quaternion::LookRotation(p.direction));
    }

    static Statistics& Stats(GameObject* o) { return *o->GetComponent<Statistics>(); }
    static ProgressTracker& Tracker(GameObject* o) { return *o->GetComponent<ProgressTracker>(); }
    Collider& TriggerOf(const std::string& path) {
        return *engine->FindObject(path)->GetComponent<Collider>();
    }

    RaceManager* manager = nullptr;
    WaypointCircuit* route = nullptr;
};

}  // namespace routetest
