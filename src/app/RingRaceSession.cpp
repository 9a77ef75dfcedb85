#include "app/RingRaceSession.h"

#include <iomanip>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/LevelData.h"
#include "game/ringrace/gamefinishscript.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"
#include "kit/WaypointDriver.h"

namespace app {
namespace {

namespace Keys = game::StoreKeys;

// The rings build begins with the splash and the menu; every scene after them is a level.
constexpr size_t kFirstRingLevel = 2;

// The player's computer driver: the opponents' handling, on the level's route.
constexpr float kReach = 9, kCornerGas = 0.45f, kSlowAngle = 24, kFullLock = 30;

class Fnv {
  public:
    void Add(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    void Add(float v) { Add(&v, sizeof v); }
    void Add(int32_t v) { Add(&v, sizeof v); }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 14695981039346656037ull;
};

game::GameManager* Manager(engine::Engine& engine) {
    return engine.scene().FindObjectOfType<game::GameManager>();
}

bool Shown(const engine::Ptr<engine::GameObject>& screen) {
    return screen && screen->activeInHierarchy();
}

// The route's points in the order a craft meets them: every active object below it.
std::vector<engine::Ptr<engine::GameObject>> RoutePoints(engine::GameObject& route) {
    std::vector<engine::Ptr<engine::GameObject>> points;
    route.ForEachInHierarchy([&](engine::GameObject& o) {
        if (&o != &route && o.activeInHierarchy()) points.emplace_back(&o);
    });
    return points;
}

// Whether the craft has reached the finish line: at most a craft's length short of it
// (the frame the line takes it in, it may not be through yet).
bool AtFinish(const engine::GameObject& craft, const engine::GameObject& finish) {
    constexpr float kCraftLength = 5;
    return finish.transform().InverseTransformPoint(craft.transform().position()).z > -kCraftLength;
}

std::string PlaceText(int place, int racers) {
    if (place <= 0) return "-";
    return std::to_string(place) + " of " + std::to_string(racers);
}

}  // namespace

void RingRaceResult::Print(std::ostream& out) const {
    auto row = [&](const char* key, const std::string& value) {
        out << std::left << std::setw(9) << key << value << "\n";
    };
    row("Level", level);
    row("Outcome",
        outcome.empty() ? "none" : outcome + (finishTitle.empty() ? "" : " (" + finishTitle + ")"));
    row("Place", PlaceText(place, racers));
    row("Rings", std::to_string(rings) + " of " + std::to_string(ringCount));
    row("Score", std::to_string(score) + " (stored total " + std::to_string(storedScore) + ")");
    row("Clock", clock.empty() ? "-" : clock);
}

std::vector<std::string> RingRaceSession::LevelNames() {
    engine::EngineOptions options;
    options.build = "rings";
    auto engine = CreateGameEngine(options);
    std::vector<std::string> names;
    const auto& scenes = engine->buildScenes();
    for (size_t i = kFirstRingLevel; i < scenes.size(); ++i) names.push_back(scenes[i].name);
    return names;
}

bool RingRaceSession::Prepare(engine::Engine& engine, std::ostream& err) {
    // The engine may have run races before this one (a soak runs many in one process).
    startTime_ = engine.time().time();
    engine.store().SetInt(Keys::selectcar, options_.craft - 1);
    result_.level = options_.level;
    if (!engine.LoadScene(options_.level)) {
        err << "wakerace race: " << options_.level << " is not in the rings build\n";
        return false;
    }
    engine.ApplyPendingSceneLoad();
    game::GameManager* manager = Manager(engine);
    if (!manager) {
        err << "wakerace race: " << engine.scene().name() << " has no ring-race manager\n";
        return false;
    }
    result_.ringCount = static_cast<int>(manager->arrayRings.size());
    result_.racers = 1 + (manager->levelDataScript
                              ? static_cast<int>(manager->levelDataScript->Shipscontrol.size())
                              : 0);
    HandOverPlayer(engine);
    return true;
}

// The driver waits, switched off, until GO. It is added while the craft is inactive so
// that it wakes with its route already given.
void RingRaceSession::HandOverPlayer(engine::Engine& engine) {
    game::GameManager* manager = Manager(engine);
    engine::GameObject* craft = manager ? manager->CurrentPlayerVehicle.get() : nullptr;
    game::LevelData* level = manager ? manager->levelDataScript.get() : nullptr;
    if (!craft || !level || !level->checkWaypoint || !craft->GetComponent<kit::VehicleController>())
        return;
    craft->SetActive(false);
    auto* driver = craft->AddComponent<kit::WaypointDriver>();
    driver->waypoints = RoutePoints(*level->checkWaypoint);
    driver->reachDistance = kReach;
    driver->cornerGas = kCornerGas;
    driver->slowAngle = kSlowAngle;
    driver->fullLockAngle = kFullLock;
    driver->SetEnabled(false);
    craft->SetActive(true);
}

bool RingRaceSession::AfterFrame(engine::Engine& engine, std::ostream& progress) {
    simulated_ = engine.time().time() - startTime_;
    game::GameManager* manager = Manager(engine);
    if (!manager) {
        // The scene changed under us (a restart or the menu): nothing more to watch.
        timedOut_ = true;
        return false;
    }
    if (manager->CountTime && !handedOver_) {
        if (engine::GameObject* craft = manager->CurrentPlayerVehicle.get())
            if (auto* driver = craft->GetComponent<kit::WaypointDriver>()) driver->SetEnabled(true);
        handedOver_ = true;
    }
    result_.rings = manager->intRingsCount;
    if (options_.progress) ReportRing(progress);
    const bool complete = Shown(manager->GameObjLevelcomplete);
    if (complete || Shown(manager->GameObjLevelFailed)) {
        result_.outcome = complete ? "complete" : "failed";
        reachedResults_ = true;
        Collect(engine);
        return false;
    }
    if (simulated_ >= options_.timeLimit) {
        timedOut_ = true;
        Collect(engine);
        return false;
    }
    return true;
}

void RingRaceSession::ReportRing(std::ostream& progress) {
    if (result_.rings == reportedRings_) return;
    reportedRings_ = result_.rings;
    progress << "  ring " << result_.rings << "/" << result_.ringCount << " at " << std::fixed
             << std::setprecision(1) << simulated_ << " s\n";
    progress.unsetf(std::ios::floatfield);
    progress.flush();
}

void RingRaceSession::Collect(engine::Engine& engine) {
    game::GameManager* manager = Manager(engine);
    if (!manager) return;
    result_.rings = manager->intRingsCount;
    result_.score = static_cast<int>(manager->CurrentScore);
    result_.storedScore = engine.store().GetInt(Keys::Score);
    result_.clock = manager->TimeShow ? manager->TimeShow->text : "";
    engine::GameObject* craft = manager->CurrentPlayerVehicle.get();
    if (auto* finish = engine.scene().FindObjectOfType<game::gamefinishscript>()) {
        // The finish counts what crosses it, so its count is the player's place when the
        // player is there.
        if (craft && AtFinish(*craft, finish->gameObject())) result_.place = finish->count;
        if (finish->finishtitle) result_.finishTitle = finish->finishtitle->text;
    }
    Fnv hash;
    for (kit::VehicleController* v : engine.scene().FindObjectsOfType<kit::VehicleController>()) {
        const engine::Vector3 p = v->transform().position();
        hash.Add(p.x);
        hash.Add(p.y);
        hash.Add(p.z);
    }
    hash.Add(result_.rings);
    hash.Add(result_.place);
    hash.Add(manager->timer);
    hash_ = hash.value();
}

}  // namespace app
