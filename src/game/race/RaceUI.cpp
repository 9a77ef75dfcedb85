/*
 * Fills the race HUD each frame from the player's Statistics, the RaceManager's type and state,
 * and the RankManager's racer order. Start clears labels and rows first and then shows those the
 * race needs. Until a player is found, Update only searches for one; after that it writes the
 * labels, runs the step belonging to the race state and ends with the gauges. Race info messages
 * run apart from Update, in a routine that holds the label while raceInfos collects what arrives
 * meanwhile.
 */
#include "game/race/RaceUI.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/race/HudRules.h"
#include "game/race/RaceManager.h"
#include "game/race/RankManager.h"
#include "game/race/ReflectedParts.h"
#include "game/race/ReplayManager.h"
#include "game/race/Statistics.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"
#include "kit/VehicleSettings.h"

// Creation, the frame's read-outs and race info messages; the screens, pause,
// restart and exit are in RaceUIPanels.cpp.

namespace game {
namespace {

// The drift scorer is not part of this build: it is reached by its registered
// name and skipped until it is built.
constexpr char kDriftScoring[] = "DriftScoring";

// Accepts a null label, so a scene may leave out a label without the callers having to check for
// it.
void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Gives null for an index outside the rank list, an entry without a racer object, or a racer
// without Statistics. The negative test comes before the cast to size_t, which would turn -1 into
// a huge index. Callers stop filling rows at the first null.
Statistics* StatsOfRank(const RankManager& ranks, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= ranks.racerRanks.size()) return nullptr;
    engine::GameObject* racer = ranks.racerRanks[static_cast<size_t>(i)].racer;
    return racer ? racer->GetComponent<Statistics>() : nullptr;
}

}  // namespace

void RaceUI::Awake() {
    // A later HUD overwrites this, so the newest one is the shared instance.
    instance = this;
    RespawnBtn = engine().FindObject("HudCanvas/Respawn_UI");
    PauseBtn = engine().FindObject("HudCanvas/Pause_UI");
    CameraBtn = engine().FindObject("HudCanvas/Camera_UI");
    AdCallerObject = engine().FindWithTag("ADS");
}

void RaceUI::Start() {
    // The fade image is optional; without it the race simply starts unfaded.
    if (fadeOnStart && screenFade) StartRoutine(ScreenFadeOut(fadeSpeed));
    ClearUI();
    // The race manager may have spawned the racers (and shown their rows)
    // before this first enabling cleared them.
    RefreshInRaceStandings();
    // Panels depend on the race type, which is read once here; a type changed later would not
    // switch them.
    ConfigureForRaceType();
    UpdateUIPanels();
    // Must follow UpdateUIPanels, which may have switched this button on together with the respawn
    // and pause buttons.
    if (CameraBtn) CameraBtn->SetActive(false);
}

void RaceUI::OnDestroy() {
    // Clears the pointer only if it still names this HUD, so that destroying an old HUD does not
    // wipe out a newer one that has already taken its place.
    if (instance.get() == this) instance = nullptr;
}

// The setting is read from the store on each call, so a language change shows the next time a text
// is written. Any value other than 1 counts as not Chinese.
bool RaceUI::chinese() const {
    return store().GetInt(StoreKeys::LanguageSet) == 1;
}

void RaceUI::ClearUI() {
    for (RacerInfoUI& row : startingGrid) {
        SetText(row.position, "");
        SetText(row.name, "");
        SetText(row.vehicleName, "");
    }
    for (size_t i = 0; i < racingUI.inRaceStandings.size(); ++i) {
        engine::Text* position = racingUI.inRaceStandings[i].position;
        if (!position) continue;
        // The place number is set here, row 0 getting "1". UpdateStandings later changes only the
        // name and the colours, so this text has to be right from the start.
        position->text = std::to_string(i + 1);
        // The row is the parent object of its position label. Hiding it hides the name as well,
        // provided that sits under the same parent; RefreshInRaceStandings uses the same parent to
        // show the row again.
        if (engine::GameObject* row = position->gameObject().parent()) row->SetActive(false);
    }
    for (RacerInfoUI& row : raceResults) {
        SetText(row.position, "");
        SetText(row.name, "");
        SetText(row.totalTime, "");
        SetText(row.vehicleName, "");
        SetText(row.bestLapTime, "");
    }
    SetText(racingUI.raceInfo, "");
    SetText(racingUI.countdown, "");
    SetText(racingUI.finishedText, "");
    SetText(rewardTexts.rewardCurrency, "");
    SetText(rewardTexts.rewardVehicle, "");
    SetText(rewardTexts.rewardTrack, "");
}

void RaceUI::ConfigureForRaceType() {
    RaceManager* manager = RaceManager::instance;
    if (!manager) return;
    // The normal and the drift results panel exclude each other: one is shown exactly when the
    // other is hidden. The drift targets are fixed for the race, so they are written once here and
    // not each frame.
    const bool drift = manager->_raceType == RaceType::Drift;
    if (driftUI.driftPanel) driftUI.driftPanel->SetActive(drift);
    if (raceResultsPanel) raceResultsPanel->SetActive(!drift);
    if (driftResultsPanel) driftResultsPanel->SetActive(drift);
    if (!drift) return;
    SetText(driftUI.goldPoints, HudRules::DriftTargetText(manager->goldDriftPoints));
    SetText(driftUI.silverPoints, HudRules::DriftTargetText(manager->silverDriftPoints));
    SetText(driftUI.bronzePoints, HudRules::DriftTargetText(manager->bronzeDriftPoints));
}

void RaceUI::Update() {
    // Every step below dereferences player, so nothing runs without one. The return also applies
    // in the frame that finds the player; the first texts are written one frame later.
    if (!player) {
        FindPlayer();
        return;
    }
    if (RaceManager* manager = RaceManager::instance) {
        if (manager->_raceType == RaceType::Drift) WriteDriftTexts(*manager);
        WriteRaceTypeTexts(*manager);
        // Only the current state's table is refreshed; the others keep their last contents. Paused
        // and KnockedOut have no table, but the race texts above and the gauges below still
        // update.
        switch (manager->_raceState) {
            case RaceState::StartingGrid:
                UpdateStartingGrid();
                break;
            case RaceState::Racing:
                UpdateStandings(*manager);
                UpdateWrongway();
                break;
            case RaceState::Complete:
                if (manager->_raceType == RaceType::Drift)
                    UpdateDriftResults();
                else
                    UpdateRaceResults(*manager);
                break;
            case RaceState::Replay:
                UpdateReplayProgress(*manager);
                break;
            case RaceState::Paused:
            case RaceState::KnockedOut:
                break;
        }
    }
    // Stands outside the manager check, so speed and gear work even in a scene without a race
    // manager.
    UpdateGauges();
}

void RaceUI::FindPlayer() {
    engine::GameObject* craft = engine().FindWithTag("Player");
    if (!craft) return;
    player = craft->GetComponent<Statistics>();
    // The scorer is looked up once, together with the player. If the tagged object has no
    // Statistics, player stays null and the whole search is repeated next frame.
    if (player) driftpointcontroller = ReflectedParts::OnObject(*craft, kDriftScoring);
}

void RaceUI::WriteRaceTypeTexts(const RaceManager& manager) {
    HudRules::RaceFigures f;
    f.raceType = manager._raceType;
    f.rank = player->rank;
    // Counts the racers still in the race, unlike the tables, which size themselves by
    // totalRacers. Without a RankManager it is 0.
    f.racers = RankManager::instance ? RankManager::instance->currentRacers : 0;
    f.lap = player->lap;
    f.totalLaps = manager.totalLaps;
    f.checkpoint = player->checkpoint;
    f.checkpointCount = static_cast<int32_t>(player->checkpoints.size());
    f.currentLapTime = player->currentLapTime;
    f.totalRaceTime = player->totalRaceTime;
    f.prevLapTime = player->prevLapTime;
    const std::string bestKey = StoreKeys::BestTimeKey(engine().scene().name());
    // The best time is kept per scene, under a key built from the scene's name. With no stored
    // time the field keeps its default, so RaceTypeLabels can tell that case apart from a real
    // time.
    if (store().HasKey(bestKey)) f.storedBestTime = store().GetString(bestKey);
    f.eliminationCounter = manager.eliminationCounter;

    const HudRules::RaceTypeTexts t = HudRules::RaceTypeLabels(f, chinese());
    SetText(racingUI.rank, t.rank);
    SetText(racingUI.lap, t.lap);
    SetText(racingUI.currentLapTime, t.currentLapTime);
    SetText(racingUI.totalTime, t.totalTime);
    SetText(racingUI.previousLapTime, t.previousLapTime);
    SetText(racingUI.bestLapTime, t.bestLapTime);
}

void RaceUI::WriteDriftTexts(const RaceManager&) {
    // The drift scorer's figures, under the names of the drift labels.
    engine::Component* scorer = driftpointcontroller;
    // Each figure is fetched by name and written only if it is found, so an absent scorer or field
    // leaves that label as it was.
    if (auto total = ReflectedParts::FindFloat(scorer, "totalDriftPoints"))
        SetText(driftUI.totalDriftPoints, HudRules::DriftTotalText(*total));
    if (auto current = ReflectedParts::FindFloat(scorer, "currentDriftPoints"))
        SetText(driftUI.currentDriftPoints, HudRules::DriftCurrentText(*current));
    if (auto multiplier = ReflectedParts::FindFloat(scorer, "driftMultiplier"))
        SetText(driftUI.driftMultiplier, HudRules::DriftMultiplierText(*multiplier));
}

void RaceUI::UpdateDriftResults() {
    engine::Component* scorer = driftpointcontroller;
    if (auto total = ReflectedParts::FindFloat(scorer, "totalDriftPoints"))
        SetText(driftResults.totalPoints, HudRules::DriftTotalText(*total));
    // This time comes from the player's Statistics and not from the scorer, so it is written even
    // when no drift figures are available.
    SetText(driftResults.driftRaceTime, player->totalRaceTime);
    if (auto best = ReflectedParts::FindFloat(scorer, "bestDrift"))
        SetText(driftResults.bestDrift, HudRules::DriftTotalText(*best));
    if (auto longest = ReflectedParts::FindFloat(scorer, "longestDrift"))
        SetText(driftResults.longestDrift, engine::Format::Fixed(*longest, 2));
}

void RaceUI::RefreshInRaceStandings() {
    RankManager* ranks = RankManager::instance;
    // A lone racer gets no standings. The test also keeps a negative count from reaching the cast
    // to size_t below, where it would become huge.
    if (!ranks || ranks->totalRacers < 2) return;
    const size_t rows =
        std::min(racingUI.inRaceStandings.size(), static_cast<size_t>(ranks->totalRacers));
    // This only shows rows and never hides any; ClearUI must have hidden them first. With 6 rows
    // and 4 racers, rows 0 to 3 appear and 4 and 5 stay hidden.
    for (size_t i = 0; i < rows; ++i)
        if (engine::Text* position = racingUI.inRaceStandings[i].position)
            if (engine::GameObject* row = position->gameObject().parent()) row->SetActive(true);
}

void RaceUI::UpdateStandings(const RaceManager& manager) {
    RankManager* ranks = RankManager::instance;
    std::vector<RacerInfoUI>& rows = racingUI.inRaceStandings;
    if (rows.empty() || !ranks || ranks->totalRacers < 2) return;
    const int32_t count = std::min<int32_t>(ranks->totalRacers, static_cast<int32_t>(rows.size()));
    for (int32_t i = 0; i < count; ++i) {
        Statistics* racer = StatsOfRank(*ranks, i);
        // Racers sit in rank order without gaps that could be skipped, so a missing one ends the
        // update. The rows from here on keep the text of the previous frame.
        if (!racer) return;
        RacerInfoUI& row = rows[static_cast<size_t>(i)];
        SetText(row.name,
                HudRules::RacerNameText(racer->racerDetails.racerName, manager._raceType,
                                        racer->speedRecord, kit::VehicleSettings::SpeedUnitName()));
        // Both colours are assigned every frame because the player moves between rows; otherwise a
        // row the player has left would keep the highlight.
        const engine::Color colour =
            racer == player.get() ? racingUI.playerColor : racingUI.normalColor;
        if (row.position) row.position->color = colour;
        if (row.name) row.name->color = colour;
    }
}

void RaceUI::UpdateStartingGrid() {
    RankManager* ranks = RankManager::instance;
    if (startingGrid.empty() || !ranks) return;
    // Unlike the standings, the grid is also filled for a single racer.
    const int32_t count =
        std::min<int32_t>(ranks->totalRacers, static_cast<int32_t>(startingGrid.size()));
    for (int32_t i = 0; i < count; ++i) {
        Statistics* racer = StatsOfRank(*ranks, i);
        if (!racer) return;
        RacerInfoUI& row = startingGrid[static_cast<size_t>(i)];
        // Shows the racer's own rank rather than the row index, so the number follows Statistics
        // even if the list order differs for a moment.
        SetText(row.position, std::to_string(racer->rank));
        SetText(row.name, racer->racerDetails.racerName);
        SetText(row.vehicleName, racer->racerDetails.vehicleName);
    }
}

void RaceUI::UpdateReplayProgress(const RaceManager& manager) {
    if (!progressBar) return;
    // A ReplayManager on the race manager's own object takes precedence; the shared instance is
    // only the fallback.
    ReplayManager* replay = manager.GetComponent<ReplayManager>();
    if (!replay) replay = ReplayManager::instance;
    if (replay) progressBar->SetFillAmount(engine::Mathf::Clamp01(replay->GetReplayPercentage()));
}

void RaceUI::UpdateWrongway() {
    const bool wrong = player->goingWrongway;
    // Runs every frame of the race, so text and image also go away by themselves once the player
    // turns round.
    SetText(racingUI.wrongwayText, HudRules::WrongwayText(wrong, chinese()));
    if (engine::Image* image = racingUI.wrongwayImage) image->SetEnabled(wrong);
}

void RaceUI::UpdateGauges() {
    engine::GameObject& craft = player->gameObject();
    kit::VehicleController* controller = craft.GetComponent<kit::VehicleController>();
    // The controller may sit on the player object itself or on a child of it, and the object
    // itself is tried first.
    if (!controller) controller = craft.GetComponentInChildren<kit::VehicleController>(true);
    if (!controller) return;

    const std::string speed =
        HudRules::SpeedText(controller->currentSpeed, kit::VehicleSettings::SpeedUnitName());
    const std::string gear = std::to_string(controller->currentGear);
    SetText(vehicleUI.currentSpeed, speed);
    SetText(vehicleUI.currentGear, gear);
    if (engine::RectTransform* needle = vehicleUI.needle) {
        vehicleUI.needleRotation =
            HudRules::NeedleRotation(controller->currentSpeed, vehicleUI.minNeedleAngle,
                                     vehicleUI.maxNeedleAngle, vehicleUI.rotationMultiplier);
        engine::Vector3 angles = needle->transform().localEulerAngles();
        // needleRotation keeps the positive angle, while the transform gets its negative around z.
        // The x and y angles are read back first so the needle keeps the tilt it was given in the
        // scene.
        angles.z = -vehicleUI.needleRotation;
        needle->transform().SetLocalEulerAngles(angles);
    }
    if (!vehicleUI.speedText3D || !vehicleUI.gearText3D) Find3DTexts();
    if (engine::TextMesh* mesh = vehicleUI.speedText3D) mesh->text = speed;
    if (engine::TextMesh* mesh = vehicleUI.gearText3D) mesh->text = gear;
}

void RaceUI::Find3DTexts() {
    // One walk of the scene for both, as it runs every frame while one is missing.
    engine().scene().ForEachObject([&](engine::GameObject& o) {
        // Each pointer is filled only while it is null. An object with the right name but no
        // TextMesh leaves it null, so a later object of that name still gets its chance.
        if (!vehicleUI.speedText3D && o.name() == "3DSpeedText")
            vehicleUI.speedText3D = o.GetComponent<engine::TextMesh>();
        else if (!vehicleUI.gearText3D && o.name() == "3DGearText")
            vehicleUI.gearText3D = o.GetComponent<engine::TextMesh>();
    });
}

void RaceUI::SetCountDownText(std::string text) {
    SetText(racingUI.countdown, text);
}

void RaceUI::ShowRaceInfo(std::string info, float time, engine::Color colour) {
    // RaceInfo itself decides whether to show or queue the message, so callers may call this at
    // any time.
    StartRoutine(RaceInfo(std::move(info), time, colour));
}

void RaceUI::ShowDriftRaceInfo(std::string info, engine::Color colour) {
    // Replaces the status at once; unlike ShowRaceInfo it has no queue and no time limit.
    if (engine::Text* status = driftUI.driftStatus) {
        status->text = std::move(info);
        status->color = colour;
    }
}

// A non-empty label means another RaceInfo routine is showing a message, so a new one just queues
// its text and ends. The routine that owns the label then works through the queue, which keeps two
// routines from writing to it at once.
engine::Routine RaceUI::RaceInfo(std::string info, float time, engine::Color colour) {
    for (;;) {
        engine::Text* label = racingUI.raceInfo;
        if (!label) co_return;
        if (!label->text.empty()) {
            // Only the text is queued. The time and colour passed with it are dropped, and the
            // message later appears in white for 2 seconds.
            raceInfos.push_back(std::move(info));
            co_return;
        }
        engine::Color shown = colour;
        // The caller's alpha is ignored, since the fade below has to start from fully opaque.
        shown.a = 1;
        label->text = info;
        label->color = shown;
        co_await engine::WaitSeconds{time};
        for (;;) {
            // The label is read again after each wait, because it may have been destroyed in the
            // meantime.
            label = racingUI.raceInfo;
            if (!label) co_return;
            // Alpha falls by 2 per second, so the fade lasts about half a second on top of the
            // requested time.
            shown.a -= 2 * this->time().deltaTime();
            label->color = shown;
            if (shown.a <= 0) break;
            co_await engine::NextFrame{};
        }
        // Emptying the text releases the label. There is no wait between this and the next pass of
        // the outer loop, so no other message can slip in before the queued one.
        label->text.clear();
        if (raceInfos.empty()) co_return;
        // Newest first: the message queued last comes out next.
        info = std::move(raceInfos.back());
        raceInfos.pop_back();
        time = 2.0f;
        colour = engine::Color::white();
    }
}

void RaceUI::Describe(engine::TypeBuilder<RaceUI>& c) {
    // raceInfos and AdCallerObject are private, and only a member such as this one may name them
    // for the registration.
    c.STATIC_FIELD(instance)
        .FIELD(player)
        .FIELD(driftpointcontroller)
        .FIELD(startingGridPanel)
        .FIELD(startingGrid)
        .FIELD(racePanel)
        .FIELD(pausePanel)
        .FIELD(racingUI)
        .FIELD(driftUI)
        .FIELD(vehicleUI)
        .FIELD(ControlsPanel)
        .FIELD(RespawnBtn)
        .FIELD(PauseBtn)
        .FIELD(CameraBtn)
        .FIELD(failRacePanel)
        .FIELD(failTitle)
        .FIELD(failReason)
        .FIELD(raceCompletePanel)
        .FIELD(raceResultsPanel)
        .FIELD(driftResultsPanel)
        .FIELD(raceResults)
        .FIELD(driftResults)
        .FIELD(rewardTexts)
        .FIELD(replayPanel)
        .FIELD(progressBar)
        .FIELD(screenFade)
        .FIELD(fadeSpeed)
        .FIELD(fadeOnStart)
        .FIELD(fadeOnExit)
        .FIELD(menuScene)
        .FIELD(raceInfos)
        .FIELD(AdCallerObject)
        .METHOD(SetCountDownText)
        .METHOD(RefreshInRaceStandings)
        .METHOD(ShowRaceInfo)
        .METHOD(ShowDriftRaceInfo)
        .METHOD(PauseResume)
        .METHOD(StartCountDown)
        .METHOD(UpdateUIPanels)
        .METHOD(SetFinishedText)
        .METHOD(DisableRacePanelChildren)
        .METHOD(SetFailRace)
        .METHOD(SetRewardText)
        .METHOD(Restart)
        .METHOD(Exit)
        .METHOD(ads)
        .METHOD(traffic)
        .METHOD(promoGameOne)
        .METHOD(promoGameTwo)
        .METHOD(RaceInfo)
        .METHOD(ScreenFadeOut)
        .METHOD(ScreenFadeIn);
}

}  // namespace game
