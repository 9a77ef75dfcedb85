#pragma once
// A headless engine with a race HUD built in code: the HUD canvas with its
// three buttons, every screen and label the HUD writes, an "ADS" object, and
// a race manager and rank manager that stay disabled, so the tests set the
// race state and the ranking through their fields. Racers are made in code.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RaceTestKit.h"
#include "adsdk/AdNetwork.h"
#include "app/GameSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsPlugin.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceUI.h"
#include "game/race/RankManager.h"
#include "game/race/Statistics.h"
#include "kit/VehicleController.h"

namespace hudtest {

using namespace engine;
using namespace game;

class HudTest : public racetest::RaceEngineTest {
  protected:
    static constexpr int kRows = 4;

    HudTest() { engine = app::CreateGameEngine({}); }

    /// Loads a scene of the build and empties it, so the HUD built next has its index and name.
    void LoadBuildScene(int index) {
        ASSERT_TRUE(engine->LoadScene(index));
        engine->ApplyPendingSceneLoad();
        for (auto& root : engine->scene().roots()) engine->Destroy(root.get());
        engine->Step();
    }

    /// Builds the HUD; the race manager and rank manager exist unless told otherwise.
    /// The HUD starts in the next frame (Begin).
    void Build(bool withManagers = true) {
        Scene& s = engine->scene();
        GameObject* canvas = Ui("HudCanvas", nullptr);
        respawnBtn = Ui("Respawn_UI", canvas);
        pauseBtn = Ui("Pause_UI", canvas);
        cameraBtn = Ui("Camera_UI", canvas);
        adsObject = s.CreateObject("AdPlacements");
        adsObject->SetTag("ADS");
        if (withManagers) {
            manager = s.CreateObject("Race")->AddComponent<RaceManager>();
            manager->SetEnabled(false);
            ranks = s.CreateObject("Ranks")->AddComponent<RankManager>();
            ranks->SetEnabled(false);
        }

        gridPanel = Ui("StartingGridPanel", canvas);
        racePanel = Ui("RacePanel", canvas);
        controls = Ui("Controls", canvas);
        pausePanel = Ui("PausePanel", canvas);
        failPanel = Ui("FailPanel", canvas);
        completePanel = Ui("CompletePanel", canvas);
        replayPanel = Ui("ReplayPanel", canvas);

        hud = Ui("Hud", canvas)->AddComponent<RaceUI>();
        hud->fadeOnStart = false;
        hud->startingGridPanel = gridPanel;
        hud->racePanel = racePanel;
        hud->ControlsPanel = controls;
        hud->pausePanel = pausePanel;
        hud->failRacePanel = failPanel;
        hud->raceCompletePanel = completePanel;
        hud->replayPanel = replayPanel;
        hud->raceResultsPanel = Ui("Results", completePanel);

        RacingUI& r = hud->racingUI;
        r.rank = Label("Rank", racePanel);
        r.lap = Label("Lap", racePanel);
        r.currentLapTime = Label("Current", racePanel);
        r.previousLapTime = Label("Previous", racePanel);
        r.bestLapTime = Label("Best", racePanel);
        r.totalTime = Label("Total", racePanel);
        r.countdown = Label("Countdown", racePanel);
        r.raceInfo = Label("RaceInfo", racePanel);
        r.finishedText = Label("Finished", racePanel);
        r.wrongwayText = Label("WrongWay", racePanel);
        r.wrongwayImage = Ui("WrongWayImage", racePanel)->AddComponent<Image>();
        GameObject* standings = Ui("Standings", racePanel);
        GameObject* grid = Ui("Grid", gridPanel);
        for (int i = 0; i < kRows; ++i) {
            const std::string n = std::to_string(i);
            GameObject* row = Ui("Row" + n, standings);
            r.inRaceStandings.push_back({Label("Pos", row), Label("Name", row), {}, {}, {}});
            GameObject* g = Ui("Row" + n, grid);
            hud->startingGrid.push_back(
                {Label("Pos", g), Label("Name", g), Label("Vehicle", g), {}, {}});
            GameObject* res = Ui("Row" + n, hud->raceResultsPanel);
            hud->raceResults.push_back({Label("Pos", res), Label("Name", res),
                                        Label("Vehicle", res), Label("Best", res),
                                        Label("Time", res)});
        }
        hud->failTitle = Label("Title", failPanel);
        hud->failReason = Label("Reason", failPanel);
        hud->rewardTexts = {Label("Cash", completePanel), Label("Vehicle", completePanel),
                            Label("Track", completePanel)};
        hud->vehicleUI.currentSpeed = Label("Speed", racePanel);
        hud->vehicleUI.currentGear = Label("Gear", racePanel);
        hud->progressBar = Ui("Progress", replayPanel)->AddComponent<Image>();
        hud->screenFade = Ui("Fade", canvas)->AddComponent<Image>();
        hud->screenFade->color = Color::clear();
    }

    /// Runs the frame in which the HUD starts.
    void Begin() { engine->Step(); }

    /// A racer at rank position `slot` of the ranking (0 = first); the player carries a
    /// kit controller. Its components stay disabled: the tests write its figures.
    Statistics* Racer(const std::string& name, int slot, bool isPlayer = false) {
        GameObject* o = engine->scene().CreateObject(name);
        if (isPlayer) {
            o->SetTag("Player");
            o->AddComponent<kit::VehicleController>()->SetEnabled(false);
        }
        auto* stats = o->AddComponent<Statistics>();
        stats->SetEnabled(false);
        stats->racerDetails = {name, name + "Boat"};
        stats->rank = slot + 1;
        if (ranks) {
            ranks->racerRanks[static_cast<size_t>(slot)].racer = o;
            ranks->totalRacers = std::max(ranks->totalRacers, slot + 1);
            ranks->currentRacers = ranks->totalRacers;
        }
        return stats;
    }

    /// Sets the race state as the race manager does: the state, then the panel switch.
    void SwitchTo(RaceState state) {
        manager->_raceState = state;
        hud->UpdateUIPanels();
    }

    GameObject* Ui(const std::string& name, GameObject* parent) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        o->AddComponent<RectTransform>();
        return o;
    }
    Text* Label(const std::string& name, GameObject* parent) {
        return Ui(name, parent)->AddComponent<Text>();
    }

    /// The ad wrapper's calls of one operation.
    int AdCalls(const std::string& op) const {
        int n = 0;
        for (const adsdk::AdCall& c : AdsPlugin::Record(*engine)) n += c.op == op;
        return n;
    }
    AudioSystem& audio() { return *engine->service<AudioSystem>(); }
    SettingsStore& store() { return engine->store(); }

    RaceUI* hud = nullptr;
    RaceManager* manager = nullptr;
    RankManager* ranks = nullptr;
    GameObject *respawnBtn = nullptr, *pauseBtn = nullptr, *cameraBtn = nullptr;
    GameObject* adsObject = nullptr;
    GameObject *gridPanel = nullptr, *racePanel = nullptr, *controls = nullptr;
    GameObject *pausePanel = nullptr, *failPanel = nullptr, *completePanel = nullptr,
               *replayPanel = nullptr;
};

}  // namespace hudtest
