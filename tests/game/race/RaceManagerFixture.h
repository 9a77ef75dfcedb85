#pragma once
// A headless engine with a race scene built in code: spawn points in a row, a
// square route, a rank manager, the cash panel and the checkpoint group, and
// racer templates (a "Player" craft and lettered opponents) that carry
// statistics, a progress tracker and a kit controller. The race manager's
// object stays inactive until Begin(), so a test sets its fields first.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RaceTestKit.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/race/ProgressTracker.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceUI.h"
#include "game/race/RankManager.h"
#include "game/race/Statistics.h"
#include "game/race/WaypointCircuit.h"
#include "kit/VehicleController.h"

namespace racemanagertest {

using namespace engine;
using namespace game;

class RaceManagerTest : public racetest::RaceEngineTest {
  protected:
    RaceManagerTest() { engine = app::CreateGameEngine({}); }

    /// Builds the scene: `spawnPoints` slots 10 apart, and `opponentTemplates`
    /// opponent templates named "OppA", "OppB", ... with the racer name "Template".
    void Build(int spawnPoints = 4, int opponentTemplates = 3) {
        Scene& s = engine->scene();
        GameObject* grid = s.CreateObject("Grid");
        for (int i = 0; i < spawnPoints; ++i) {
            GameObject* slot = s.CreateObject("Slot" + std::to_string(i + 1), grid);
            slot->transform().SetPosition({static_cast<float>(i) * 10, 0, 0});
        }
        GameObject* route = s.CreateObject("Route");
        const Vector3 corners[] = {{0, 0, 50}, {100, 0, 50}, {100, 0, 150}, {0, 0, 150}};
        auto* circuit = route->AddComponent<WaypointCircuit>();
        for (int i = 0; i < 4; ++i) {
            GameObject* node = s.CreateObject("N" + std::to_string(i), route);
            node->transform().SetPosition(corners[i]);
            circuit->waypointList.items.emplace_back(node);
        }
        circuit->CachePositionsAndDistances();
        s.CreateObject("Ranks")->AddComponent<RankManager>();
        GameObject* canvas = s.CreateObject("Canvas");
        GameObject* panel = s.CreateObject("CashUIPanel", canvas);
        s.CreateObject("CashAddText", panel)->AddComponent<Text>();
        s.CreateObject("CheckPointObjects");

        playerTemplate = MakeRacer("Boat", true);
        for (int i = 0; i < opponentTemplates; ++i)
            opponentTemplates_.push_back(MakeRacer(std::string("Opp") + char('A' + i), false));

        GameObject* race = s.CreateObject("Race");
        race->SetActive(false);
        manager = race->AddComponent<RaceManager>();
        manager->spawnpointContainer = grid;
        manager->pathContainer = route;
        manager->playerCar = playerTemplate;
        manager->opponentCars = opponentTemplates_;
        manager->enableReplay = false;
    }

    /// Activates the race manager and runs the frame in which it sets the race up.
    void Begin() {
        manager->gameObject().SetActive(true);
        engine->Step();
    }

    /// A HUD with the labels the race manager writes: countdown, finished
    /// text and the fail screen's title and reason.
    RaceUI* AddHud() {
        Scene& s = engine->scene();
        GameObject* canvas = s.CreateObject("HudCanvas");
        for (const char* button : {"Respawn_UI", "Pause_UI", "Camera_UI"})
            s.CreateObject(button, canvas);
        GameObject* hudObject = s.CreateObject("Hud");
        hudObject->SetActive(false);
        auto* hud = hudObject->AddComponent<RaceUI>();
        auto label = [&](const char* name) {
            return s.CreateObject(name, canvas)->AddComponent<Text>();
        };
        hud->racingUI.countdown = label("Countdown");
        hud->racingUI.finishedText = label("Finished");
        hud->failTitle = label("FailTitle");
        hud->failReason = label("FailReason");
        hud->fadeOnStart = false;
        hudObject->SetActive(true);
        return hud;
    }

    std::shared_ptr<Template> MakeRacer(const std::string& name, bool player) {
        auto proto = std::make_unique<GameObject>(*engine, name);
        if (player) proto->SetTag("Player");
        proto->AddComponent<Statistics>()->racerDetails.racerName = "Template";
        proto->AddComponent<ProgressTracker>();
        proto->AddComponent<kit::VehicleController>()->canControl = false;
        return std::make_shared<Template>(std::move(proto));
    }

    std::vector<Statistics*> Racers() const {
        return engine->scene().FindObjectsOfType<Statistics>();
    }
    Statistics* Player() const {
        for (Statistics* r : Racers())
            if (r->IsPlayer()) return r;
        return nullptr;
    }
    std::vector<Statistics*> Opponents() const {
        std::vector<Statistics*> out;
        for (Statistics* r : Racers())
            if (!r->IsPlayer()) out.push_back(r);
        return out;
    }
    static kit::VehicleController* Controller(Statistics* racer) {
        return racer ? racer->GetComponent<kit::VehicleController>() : nullptr;
    }

    /// Runs frames until the race has started or `seconds` pass; false on time-out.
    bool RunUntilStarted(float seconds = 15) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !manager->raceStarted; ++i)
            engine->Step();
        return manager->raceStarted;
    }

    int LogCount(const std::string& text) const {
        int n = 0;
        for (auto& l : engine->log().lines())
            if (l.text == text) ++n;
        return n;
    }
    bool LogHas(const std::string& text) const {
        for (auto& l : engine->log().lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    SettingsStore& store() { return engine->store(); }

    RaceManager* manager = nullptr;
    std::shared_ptr<Template> playerTemplate;
    std::vector<std::shared_ptr<Template>> opponentTemplates_;
};

}  // namespace racemanagertest
