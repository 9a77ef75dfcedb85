/*
 * Prepares a race, from the stored settings up to the moment the countdown can begin. Awake
 * publishes the shared instance and finds scene objects; Start reads the stored choices, lets the
 * race type adjust them, turns the route nodes and then spawns the field. SpawnRacers fills the
 * grid slots, holds every craft still, hands out names, labels and difficulty, and finally shows
 * the grid or starts the countdown. The order matters, because each step uses values that the
 * earlier ones have settled.
 */
#include "game/race/RaceManager.h"

#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/ui/Text.h"
#include "game/race/DataLoader.h"
#include "game/race/RaceLinks.h"
#include "game/race/RaceRules.h"
#include "game/race/RankManager.h"
#include "game/race/Statistics.h"
#include "game/race/WaypointCircuit.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"

// Set-up, spawning and names; the running race is in RaceManagerRace.cpp.

namespace game {
namespace {

// Race extras that the player's craft gets in special race types, by the
// names they register under when they are built.
constexpr char kTimeTrialStart[] = "TimeTrialStart";
constexpr char kGhostVehicle[] = "GhostVehicle";
constexpr char kDriftScoring[] = "DriftScoring";

engine::GameObject* FindByName(const engine::Scene& scene, std::string_view name) {
    engine::GameObject* found = nullptr;
    scene.ForEachObject([&](engine::GameObject& o) {
        // The walk goes on over the whole scene, so the test on found is what makes the first
        // match win over later objects of the same name.
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

// Every object below `root`, in hierarchy order, without `root` itself.
std::vector<RaceManager::Object> Descendants(engine::GameObject* root) {
    std::vector<RaceManager::Object> out;
    if (!root) return out;
    root->ForEachInHierarchy([&](engine::GameObject& o) {
        if (&o != root) out.emplace_back(&o);
    });
    return out;
}

}  // namespace

void RaceManager::Awake() {
    // Set in Awake so that the other components can find the manager through RaceManager::instance
    // by the time their Start runs.
    instance = this;
    if (engine::Scene* s = scene()) CheckPointsObj = FindByName(*s, "CheckPointObjects");
    if (loadRacePreferences) {
        if (auto* loader = engine().FindObjectOfType<DataLoader>())
            loader->LoadRacePreferences();
        else
            log().Warning("Add a DataLoader component to your scene to load race preferences!");
    }
    // CashText stays unset when either the object or its Text component is missing.
    if (engine::GameObject* label = engine().FindObject("Canvas/CashUIPanel/CashAddText"))
        CashText = label->GetComponent<engine::Text>();
    CashUIPanel = engine().FindObject("Canvas/CashUIPanel");
}

void RaceManager::Start() {
    // Runs DelayBannerHide by name after 1.5 seconds, a second chance to find and hold the
    // player's controller if spawning did not.
    Invoke("DelayBannerHide", 1.5f);
    store().SetInt(StoreKeys::Next, 0);
    // The stored counts are only a starting point: the race type may change them in
    // ApplyRaceConfiguration, and SpawnRacers clamps them afterwards.
    totalLaps = store().GetInt(StoreKeys::LapNoDb);
    totalRacers = store().GetInt(StoreKeys::AiRacerNoDb);
    ApplyRaceConfiguration();
    ConfigureRouteNodes();
    // A stored number that matches no preset gives no value, and the difficulty already set on
    // this component stays. It has to be settled before SpawnRacers, which passes it to the
    // opponents.
    if (auto difficulty = RaceRules::StoredDifficulty(store().GetInt(StoreKeys::DifficultyDb)))
        aiDifficulty = *difficulty;
    SpawnRacers();
    if (CashUIPanel) CashUIPanel->SetActive(false);
    engine().device().SetBusy(false);
}

void RaceManager::OnDestroy() {
    // Clears the pointer only if it still refers to this manager; if a newer one has taken over,
    // destroying the old one must not unset it.
    if (instance.get() == this) instance = nullptr;
}

void RaceManager::ApplyRaceConfiguration() {
    // The values are passed by position, so their order has to match the fields of RaceSetup.
    RaceRules::RaceSetup setup{_raceType,       timerType,          totalLaps,
                               totalRacers,     enableReplay,       showStartingGrid,
                               eliminationTime, eliminationCounter, timeLimit};
    const RaceRules::RaceSetupEffects effects =
        RaceRules::ApplyStoredRaceType(store().GetInt(StoreKeys::RaceTypeDb), setup);
    // Seven of the nine values are copied back. eliminationTime and timeLimit serve as input only,
    // so a change to them inside the rules would not reach this component.
    _raceType = setup.raceType;
    timerType = setup.timerType;
    totalLaps = setup.totalLaps;
    totalRacers = setup.totalRacers;
    enableReplay = setup.enableReplay;
    showStartingGrid = setup.showStartingGrid;
    eliminationCounter = setup.eliminationCounter;
    // This effect has three states: show, hide, or no value, which leaves the checkpoint objects
    // as the scene has them.
    if (effects.checkpointsShown && CheckPointsObj)
        CheckPointsObj->SetActive(*effects.checkpointsShown);
    // Only music set to start before the countdown is moved. Any other choice is kept, and without
    // a sound player the comparison is false.
    if (effects.musicAfterCountdown && RaceLinks::GetMusicStart() == MusicStart::BeforeCountdown)
        RaceLinks::SetMusicStart(MusicStart::AfterCountdown);
}

// Turns each node to face the next one, in hierarchy order, then takes the race distance from the
// route.
void RaceManager::ConfigureRouteNodes() {
    std::vector<Object> nodes = Descendants(pathContainer);
    for (size_t i = 0; i < nodes.size(); ++i) {
        engine::Transform& node = nodes[i]->transform();
        // The modulo closes the loop: with four nodes, node 3 faces node 0. A single node is
        // compared with itself, gets a zero vector and keeps its rotation; with no nodes the loop
        // does not run.
        const engine::Vector3 ahead =
            nodes[(i + 1) % nodes.size()]->transform().position() - node.position();
        // Two nodes on one spot have no direction between them: keep the node's own.
        if (ahead.sqrMagnitude() > 1e-12f)
            node.SetRotation(engine::Quaternion::LookRotation(ahead));
    }
    // The last cumulative distance of the route is the race distance, or 0 when the route has
    // none. Without a WaypointCircuit on the container the earlier value stays.
    if (pathContainer)
        if (auto* route = pathContainer->GetComponent<WaypointCircuit>())
            raceDistance = route->distances.empty() ? 0.0f : route->distances.back();
}

// Fills the grid and leads into the countdown. A missing player template or an empty spawn
// container ends the set-up here, before any racer is made and before the countdown is started.
void RaceManager::SpawnRacers() {
    if (!playerCar) {
        log().Error("Please add a player vehicle!");
        return;
    }
    spawnpoints = Descendants(spawnpointContainer);
    if (spawnpoints.empty()) {
        log().Error("No spawn points: add them below the race manager's spawnpointContainer!");
        return;
    }
    // Needs the number of slots, and must come before the loop below, which uses totalRacers as
    // its limit when indexing spawnpoints.
    RaceRules::ClampSettings(static_cast<int32_t>(spawnpoints.size()), totalRacers, playerStartRank,
                             totalLaps);
    // Drawn after the clamp so that the draw is based on the final number of racers.
    if (_playerSpawnPosition == PlayerSpawnPosition::Randomized)
        playerStartRank = RaceRules::RandomPlayerSlot(engine().random(), totalRacers);
    // Eight racers need seven opponents. With only five templates, taking each once would run out,
    // so the choice becomes random and templates may repeat; with seven or more, the configured
    // settings stand.
    if (static_cast<int32_t>(opponentCars.size()) < totalRacers - 1) {
        _aiSpawnType = AISpawnType::Randomized;
        allowDuplicateRacers = true;
    }
    for (int32_t i = 0; i < totalRacers; ++i) {
        const engine::GameObject* slot = spawnpoints[static_cast<size_t>(i)];
        if (!slot) continue;
        // playerStartRank counts from 1 and the slots from 0, so rank 3 puts the player in slot
        // index 2.
        if (i != playerStartRank - 1) {
            // Without opponent templates the other slots stay empty and the player races alone.
            if (!opponentCars.empty()) SpawnOpponent(*slot);
        } else {
            SpawnPlayer(*slot);
        }
    }
    // Craft accept control as they are made: every racer waits on the grid
    // until StartRace releases them all at "GO!".
    if (!raceStarted)
        for (Statistics* racer : engine().scene().FindObjectsOfType<Statistics>()) {
            if (auto* controller = racer->GetComponent<kit::VehicleController>())
                controller->canControl = false;
            RaceLinks::SetExtraControllersControllable(racer->gameObject(), false);
        }
    // The rank manager counts again only now that the whole field exists, and before the HUD
    // standings are refreshed.
    if (RankManager::instance) RankManager::instance->RefreshRacerCount();
    RaceLinks::RefreshInRaceStandings();
    // Works on the Statistics found in the scene, so it has to follow the spawning loop.
    SetRacerPreferences();
    if (showStartingGrid)
        RaceLinks::ActivateStartingGridCamera();
    else
        BeginCountdown(countdownDelay);
}

// Expects opponentCars not to be empty; SpawnRacers checks this before each call.
void RaceManager::SpawnOpponent(const engine::GameObject& spawnPoint) {
    // In Order mode the pick stays 0. Since the used template is erased below, the next one moves
    // to the front: templates A, B, C go to the opponent slots in that order.
    size_t pick = 0;
    if (_aiSpawnType == AISpawnType::Randomized)
        pick =
            static_cast<size_t>(engine().random().Range(0, static_cast<int>(opponentCars.size())));
    // Copied out of the list first, because the erase below removes the element it came from.
    TemplateRef tpl = opponentCars[pick];
    if (_aiSpawnType == AISpawnType::Order || !allowDuplicateRacers)
        opponentCars.erase(opponentCars.begin() + static_cast<std::ptrdiff_t>(pick));
    // An empty template entry still uses up its slot, which then stays without a racer.
    if (tpl)
        Instantiate(*tpl, spawnPoint.transform().position(), spawnPoint.transform().rotation());
}

void RaceManager::SpawnPlayer(const engine::GameObject& spawnPoint) {
    const engine::GameObject* at = &spawnPoint;
    // A time trial starts from its own point when one is set, and otherwise from the grid slot.
    if (_raceType == RaceType::TimeTrial && timeTrialStartPoint) at = timeTrialStartPoint;
    engine::GameObject* craft =
        Instantiate(*playerCar, at->transform().position(), at->transform().rotation());
    if (!craft) return;
    if (_raceType == RaceType::TimeTrial) {
        RaceLinks::AddExtra(*craft, kTimeTrialStart, false);
        if (enableGhostVehicle) RaceLinks::AddExtra(*craft, kGhostVehicle, false);
    } else if (_raceType == RaceType::Drift) {
        // Passes true, unlike the time-trial extras above, so a craft whose template already
        // carries the scoring component does not get a second one.
        RaceLinks::AddExtra(*craft, kDriftScoring, true);
    }
    // Hold the player's driving input from the moment the craft exists, not
    // only from the delayed lookup, so it cannot creep off the grid.
    if (!CarControllerScript) CarControllerScript = FindPlayerController();
    if (CarControllerScript && !raceStarted) CarControllerScript->raceStarted = false;
}

void RaceManager::SetRacerPreferences() {
    // Names already in the list take precedence; the text asset is read only when there are none.
    if (opponentNamesList.empty()) LoadRacerNames();
    for (Statistics* racer : engine().scene().FindObjectsOfType<Statistics>()) {
        engine::GameObject& o = racer->gameObject();
        o.SetName(RaceRules::StripClone(o.name()));
        const engine::Vector3 at = o.transform().position();
        const engine::Quaternion turn = o.transform().rotation();
        if (racer->IsPlayer()) {
            if (assignPlayerName) racer->racerDetails.racerName = playerName;
            if (showRacerPointers && playerPointer)
                if (engine::GameObject* marker = Instantiate(*playerPointer, at, turn))
                    RaceLinks::SetPointerTarget(*marker, o);
            // The player is done here: names from the list, name labels and the difficulty below
            // are for opponents only.
            continue;
        }
        // An empty name list keeps the name the opponent's template gives it.
        if (assignAiRacerNames && !opponentNamesList.empty()) {
            const int count = static_cast<int>(opponentNamesList.size());
            // With five names the valid indices are 0 to 4; the next line brings a draw of 5 back
            // to 4, so the index stays inside the list.
            int r = engine().random().Range(0, count);
            if (r > count - 1) r = count - 1;
            racer->racerDetails.racerName = opponentNamesList[static_cast<size_t>(r)];
            // Each entry is handed out once. With three names and five opponents, the list is
            // empty after the third and the last two keep their template names.
            opponentNamesList.erase(opponentNamesList.begin() + r);
        }
        if (showRacerNames && racerName)
            if (engine::GameObject* label = Instantiate(*racerName, at, turn))
                RaceLinks::SetNameLabelTarget(*label, o);
        if (showRacerPointers && opponentPointer)
            if (engine::GameObject* marker = Instantiate(*opponentPointer, at, turn))
                RaceLinks::SetPointerTarget(*marker, o);
        log().Info(o.name());
        if (RaceLinks::HasOpponentDriver(o)) RaceLinks::SetOpponentDifficulty(o, aiDifficulty);
        log().Info(o.name());
    }
}

// Reads one name per line from the RacerNames text asset into opponentNamesList.
void RaceManager::LoadRacerNames() {
    std::string error;
    // The cast gives null both when nothing was loaded and when the loaded asset is not text, so
    // one test covers both cases.
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(
        engine().resources().LoadAsset(typeid(engine::TextAsset), "resources/RacerNames", error));
    if (!text) {
        log().Info(
            "Names not found! Please add a .txt file named 'RacerNames' with a list of names to "
            "/Resources folder.");
        return;
    }
    opponentNames = text;
    // A fresh reader starts again at the first line, even if the names were read before.
    nameReader = {};
    std::string line;
    for (size_t k = 1; nameReader.ReadLine(text->text(), line); ++k)
        if (opponentNamesList.size() < k) opponentNamesList.push_back(line);
}

void RaceManager::DelayBannerHide() {
    if (!CarControllerScript) CarControllerScript = FindPlayerController();
    // After "GO!" the flag belongs to the running race.
    if (CarControllerScript && !raceStarted) CarControllerScript->raceStarted = false;
}

// Looks the player up by its tag and prefers a controller on the object itself to one on its
// children. Null without a tagged object, so callers test the result.
kit::VehicleController* RaceManager::FindPlayerController() const {
    engine::GameObject* player = engine().FindWithTag("Player");
    if (!player) return nullptr;
    if (auto* own = player->GetComponent<kit::VehicleController>()) return own;
    return player->GetComponentInChildren<kit::VehicleController>(true);
}

kit::VehicleController* RaceManager::playerController() const {
    return CarControllerScript;
}

bool RaceManager::chinese() const {
    // Only the stored value 1 counts; every other number gives false.
    return store().GetInt(StoreKeys::LanguageSet) == 1;
}

std::string RaceManager::FormatTime(float time) {
    return engine::Format::TimeText(time);
}

// DelayBannerHide has to be registered here under the same name that Start passes to Invoke.
void RaceManager::Describe(engine::TypeBuilder<RaceManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(CheckPointsObj)
        .FIELD(aiDifficulty)
        .FIELD(_raceType)
        .FIELD(_raceState)
        .FIELD(_playerSpawnPosition)
        .FIELD(_aiSpawnType)
        .FIELD(timerType)
        .FIELD(totalLaps)
        .FIELD(totalRacers)
        .FIELD(playerStartRank)
        .FIELD(countdownFrom)
        .FIELD(currentCountdownTime)
        .FIELD(raceDistance)
        .FIELD(countdownDelay)
        .FIELD(countdownTimer)
        .FIELD(initialCheckpointTime)
        .FIELD(driftTimeLimit)
        .FIELD(eliminationTime)
        .FIELD(eliminationCounter)
        .FIELD(ghostAlpha)
        .FIELD(goldDriftPoints)
        .FIELD(silverDriftPoints)
        .FIELD(bronzeDriftPoints)
        .FIELD(pathContainer)
        .FIELD(spawnpointContainer)
        .FIELD(checkpointContainer)
        .FIELD(timeTrialStartPoint)
        .FIELD(playerCar)
        .FIELD(playerPointer)
        .FIELD(opponentPointer)
        .FIELD(racerName)
        .FIELD(activeGhostCar)
        .FIELD(opponentCars)
        .FIELD(spawnpoints)
        .FIELD(raceRewards)
        .FIELD(opponentNamesList)
        .FIELD(eliminationList)
        .FIELD(opponentNames)
        .FIELD(nameReader)
        .FIELD(playerName)
        .FIELD(ghostShader)
        .FIELD(ghostMaterial)
        .FIELD(startCountdown)
        .FIELD(continueAfterFinish)
        .FIELD(showRacerNames)
        .FIELD(showRacerPointers)
        .FIELD(showRaceInfoMessages)
        .FIELD(forceWrongwayRespawn)
        .FIELD(raceStarted)
        .FIELD(raceCompleted)
        .FIELD(loadRacePreferences)
        .FIELD(allowDuplicateRacers)
        .FIELD(assignAiRacerNames)
        .FIELD(assignPlayerName)
        .FIELD(enableGhostVehicle)
        .FIELD(useGhostMaterial)
        .FIELD(enableReplay)
        .FIELD(autoStartReplay)
        .FIELD(showStartingGrid)
        .FIELD(timeTrialAutoDrive)
        .FIELD(penalties)
        .FIELD(timeLimit)
        .FIELD(CashUIPanel)
        .FIELD(CashText)
        .FIELD(LevelClearAd)
        .FIELD(LevelFailedAd)
        .FIELD(CarControllerScript)
        .METHOD(StartRace)
        .METHOD(EndRace)
        .METHOD(CalculateRaceRewards)
        .METHOD(PauseRace)
        .METHOD(KnockoutRacer)
        .METHOD(GetLastPlace)
        .METHOD(RespawnRacer)
        .METHOD(DisableRacerInput)
        .METHOD(SwitchRaceState)
        .METHOD(FormatTime)
        .METHOD(LoadRacerNames)
        .METHOD(Countdown)
        .METHOD(CanStartCountdown)
        .METHOD(BeginCountdown)
        .METHOD(EndRaceRoutine)
        .METHOD(DelayRaceCompleteUi)
        .METHOD(DelayBannerHide);
}

}  // namespace game
