/*
 * Tracks one racer through the race: route nodes, checkpoints, laps, clocks, wrong-way driving and
 * respawning. Start takes the route and the rules from the race manager, Update advances the
 * per-frame state, and OnTriggerEnter turns trigger contacts into laps and checkpoints. NewLap
 * closes a lap and may lead to FinishRace or a knockout. The finishedRace and knockedOut flags
 * stop the clocks and block further laps and checkpoints. Messages and sounds for laps and
 * checkpoints are given for the player only.
 */
#include "game/race/Statistics.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "game/race/Checkpoint.h"
#include "game/race/LapRules.h"
#include "game/race/OpponentControl.h"
#include "game/race/PlayerControl.h"
#include "game/race/ProgressTracker.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceUI.h"
#include "game/race/RankManager.h"
#include "game/race/SoundManager.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"

namespace game {

void RacerDetails::Describe(engine::TypeBuilder<RacerDetails>& c) {
    c.FIELD(racerName).FIELD(vehicleName);
}

bool Statistics::IsPlayer() const {
    return gameObject().CompareTag("Player");
}

void Statistics::Start() {
    RaceManager* manager = RaceManager::instance;
    if (!manager) {
        // Without a manager there are no rules to follow, so the component switches itself off.
        SetEnabled(false);
        return;
    }

    path.clear();
    if (engine::GameObject* container = manager->pathContainer)
        container->ForEachInHierarchy([&](engine::GameObject& node) {
            // The container itself is not a node. The order of the hierarchy walk becomes the
            // order in which nodes must be reached.
            if (&node != container) path.push_back(&node);
        });
    // Runs parallel to path, so both must keep the same size and indices.
    passednodes.assign(path.size(), false);
    // Gives a respawn a place to go before the first node has been reached.
    lastPassedNode = path.empty() ? nullptr : path.front().get();
    currentNodeNumber = 0;

    checkpoints.clear();
    // Only checkpoints that count in this race type are listed; OnTriggerEnter ignores those that
    // are not.
    if (engine::GameObject* container = manager->checkpointContainer)
        for (Checkpoint* cp : container->GetComponentsInChildren<Checkpoint>(true))
            if (&cp->gameObject() != container &&
                LapRules::CheckpointCounts(manager->_raceType, cp->checkpointType))
                checkpoints.push_back(&cp->gameObject());
    passedcheckpoints.assign(checkpoints.size(), false);

    lap = 1;
    // The starting value depends on the race type, because the same counter serves as elapsed time
    // or as time left.
    lapTimeCounter = LapRules::InitialLapClock(manager->_raceType, manager->initialCheckpointTime,
                                               manager->eliminationTime, manager->driftTimeLimit,
                                               manager->timeLimit);
    infiniteLaps = manager->_raceType == RaceType::TimeTrial;
}

void Statistics::Update() {
    // StepWrongway must run before StepRespawn, which reads the goingWrongway flag it sets.
    StepRouteNode();
    StepClocks();
    StepWrongway();
    StepRespawn();
}

void Statistics::StepRouteNode() {
    const int32_t count = static_cast<int32_t>(path.size());
    if (count == 0 || !target) return;
    // Brings an index from outside the path back to the start before it is used.
    if (currentNodeNumber < 0 || currentNodeNumber >= count) currentNodeNumber = 0;
    engine::GameObject* node = path[static_cast<size_t>(currentNodeNumber)];
    if (!node) return;
    // The distance is measured in the target's local space, not from the racer's own position.
    const engine::Vector3 local =
        target->transform().InverseTransformPoint(node->transform().position());
    if (local.magnitude() > registerDistance) return;
    // Only the current node is tested, so nodes count strictly in order. lastPassedNode becomes
    // the node before the one reached: with 4 nodes, reaching 2 sets it to node 1 and waits for 3,
    // while reaching 0 sets it to node 3.
    const int32_t reached = currentNodeNumber;
    passednodes[static_cast<size_t>(reached)] = true;
    lastPassedNode = path[static_cast<size_t>(reached == 0 ? count - 1 : reached - 1)].get();
    currentNodeNumber = reached + 1 >= count ? 0 : reached + 1;
}

void Statistics::StepClocks() {
    RaceManager* manager = RaceManager::instance;
    // The clocks stand still before the start and after a finish or knockout, but the texts below
    // are refreshed regardless.
    if (manager && manager->raceStarted && !finishedRace && !knockedOut) {
        const float dt = time().deltaTime();
        if (manager->timerType == TimerType::CountUp) {
            lapTimeCounter += dt;
        } else {
            lapTimeCounter -= dt;
            // Running out of time ends only these two race types: a checkpoint race knocks the
            // racer out, a drift race finishes normally. In other types the counter goes on below
            // zero.
            if (lapTimeCounter <= 0) {
                if (manager->_raceType == RaceType::Checkpoints) {
                    knockedOut = true;
                    manager->KnockoutRacer(this);
                } else if (manager->_raceType == RaceType::Drift) {
                    FinishRace();
                }
            }
        }
        // The total always counts up, whichever way the lap clock runs.
        totalTimeCounter += dt;
    }
    currentLapTime = RaceManager::FormatTime(lapTimeCounter);
    totalRaceTime = RaceManager::FormatTime(totalTimeCounter);
}

void Statistics::StepWrongway() {
    // Uses the timer as the previous frame left it, so the flag follows the timer one frame late.
    goingWrongway = wrongwayTimer >= LapRules::kWrongwayWarning;
    if (!target) {
        wrongwayTimer = 0;
        return;
    }
    // Compares the headings about the vertical axis only.
    const bool against =
        LapRules::AgainstRoute(target->transform().eulerAngles().y, transform().eulerAngles().y);
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // A racer without a rigidbody counts as standing still.
    const float speed = body ? body->velocity.magnitude() : 0.0f;
    wrongwayTimer = LapRules::WrongwayTimer(wrongwayTimer, against, speed, time().deltaTime());
}

void Statistics::StepRespawn() {
    if (finishedRace && knockedOut) return;
    RaceManager* manager = RaceManager::instance;
    const bool flipped = LapRules::IsFlipped(transform().localEulerAngles().z);
    const bool forced = manager && manager->forceWrongwayRespawn && goingWrongway;
    if (!flipped && !forced) {
        // The condition must hold without a break for kReviveTime; a single frame without it
        // starts the wait over.
        reviveTimer = 0;
        return;
    }
    reviveTimer += time().deltaTime();
    if (reviveTimer >= LapRules::kReviveTime) {
        // If the respawn is impossible, the timer is still reset and the full wait begins again.
        if (manager && lastPassedNode)
            manager->RespawnRacer(&gameObject(), lastPassedNode, LapRules::kRespawnIgnoreCollision);
        reviveTimer = 0;
    }
}

void Statistics::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& trigger = other.gameObject();
    // The line counts only once passedAllNodes is set, so crossing it early or turning back over
    // it adds no lap.
    if ((trigger.CompareTag("FinishLine") || trigger.CompareTag("Finish")) && passedAllNodes)
        NewLap();
    // A checkpoint counts once per lap. Its flag is set before it is registered, so another
    // collider of the same craft finds it already taken, and NewLap clears it.
    if (const Checkpoint* cp = trigger.GetComponent<Checkpoint>())
        for (size_t k = 0; k < checkpoints.size(); ++k)
            if (checkpoints[k].get() == &trigger && !passedcheckpoints[k]) {
                passedcheckpoints[k] = true;
                RegisterCheckpoint(cp->checkpointType, cp->timeToAdd);
            }
}

void Statistics::NewLap() {
    if (finishedRace || knockedOut) return;
    RaceManager* manager = RaceManager::instance;

    // The finished lap's values are saved first, because the clock may be reset further down.
    // CheckForBestTime needs both prevLapCounter and the clock as they stand now.
    prevLapTime = currentLapTime;
    prevLapCounter = lapTimeCounter;
    CheckForBestTime();

    for (Flag& f : passednodes) f = false;
    for (Flag& f : passedcheckpoints) f = false;
    // A second collider of the same craft crossing the line in the same step
    // must not count the lap again before the tracker measures the new lap.
    passedAllNodes = false;
    // lap is the number of the lap now beginning, and AfterNewLap receives this raised value.
    ++lap;

    const int32_t totalLaps = manager ? manager->totalLaps : 0;
    const LapRules::LapEnd end = LapRules::AfterNewLap(lap, totalLaps, infiniteLaps);
    // Without a manager, totalLaps is 0 and no message is shown.
    if (end.finalLap && IsPlayer() && manager && manager->showRaceInfoMessages)
        ShowRaceInfo("Final Lap!", 2.0f);
    if (end.finish && !knockedOut && !finishedRace) FinishRace();

    // The distance within the lap starts again together with the new lap.
    if (ProgressTracker* tracker = GetComponent<ProgressTracker>()) tracker->lapDist = 0;

    const bool countDown = manager && manager->timerType == TimerType::CountDown;
    // A count-down clock carries its remaining time over into the next lap.
    if (!countDown) lapTimeCounter = 0;

    if (manager && manager->_raceType == RaceType::LapKnockout) {
        const RankManager* ranking = RankManager::instance;
        // The last racer drops out when the one ahead of it completes a lap: with currentRacers at
        // 6, the racer of rank 5 triggers it. Other ranks crossing the line knock nobody out.
        if (ranking && rank == ranking->currentRacers - 1)
            if (Statistics* last = manager->GetLastPlace()) manager->KnockoutRacer(last);
    }
}

void Statistics::RegisterCheckpoint(CheckpointType type, float timeToAdd) {
    if (finishedRace || knockedOut) return;
    RaceManager* manager = RaceManager::instance;
    const bool messages = manager && manager->showRaceInfoMessages;
    // The first branch goes by the checkpoint's type, the second by the race type. In a speed-trap
    // race every checkpoint of another type therefore measures speed, and in other races it does
    // nothing.
    if (type == CheckpointType::TimeCheckpoint) {
        ++checkpoint;
        // On a count-down clock this is time gained. It applies to every racer, while sound and
        // message are for the player.
        lapTimeCounter += timeToAdd;
        if (IsPlayer()) {
            PlayCheckpointSound(false);
            if (messages) ShowRaceInfo("+ " + RaceManager::FormatTime(timeToAdd), 1.0f);
        }
    } else if (manager && manager->_raceType == RaceType::SpeedTrap) {
        const kit::VehicleController* vehicle = GetComponent<kit::VehicleController>();
        const float speed = vehicle ? vehicle->currentSpeed : 0.0f;
        // The record is a sum over all traps, not a maximum: 100 and then 120 give 220.
        speedRecord += speed;
        if (IsPlayer()) {
            PlayCheckpointSound(true);
            if (messages) ShowRaceInfo("+ " + engine::Format::ShortestFloat(speed) + " mph", 1.0f);
        }
    }
}

void Statistics::CheckForBestTime() {
    RaceManager* manager = RaceManager::instance;
    // A count-down clock holds the time left, not the time the lap took.
    if (!manager || manager->timerType != TimerType::CountUp) return;

    const float best = LapRules::BestLap(bestLapCounter, prevLapCounter);
    // The text is rebuilt only when the best lap has changed.
    if (best != bestLapCounter) {
        bestLapCounter = best;
        bestLapTime = RaceManager::FormatTime(bestLapCounter);
    }

    // Opponents keep a best lap for this race but never write to the store.
    if (!IsPlayer()) return;
    const std::string sceneName = scene() ? scene()->name() : std::string();
    // The keys are built from the scene name, so each scene has its own stored best.
    const std::string floatKey = StoreKeys::BestTimeFloatKey(sceneName);
    const std::string textKey = StoreKeys::BestTimeKey(sceneName);
    engine::SettingsStore& s = store();
    // HasKey is passed along so that a missing record can be told from a stored number.
    if (LapRules::BeatsStoredBest(s.HasKey(floatKey), s.GetFloat(floatKey), lapTimeCounter)) {
        // The text and the number describe the same lap and must be written together.
        s.SetString(textKey, RaceManager::FormatTime(lapTimeCounter));
        s.SetFloat(floatKey, std::fabs(lapTimeCounter));
        if (manager->showRaceInfoMessages) ShowRaceInfo("New best time!", 2.0f);
    }
}

void Statistics::FinishRace() {
    if (finishedRace) return;
    // Set before anything else is called, so a repeated call returns at once and the race ends
    // only once for this racer.
    finishedRace = true;
    RaceManager* manager = RaceManager::instance;
    if (!manager) return;
    if (IsPlayer()) manager->EndRace(rank);
    // After the finish the craft either drives on under computer control or loses its input.
    if (manager->continueAfterFinish)
        AIMode();
    else
        manager->DisableRacerInput(&gameObject());
}

void Statistics::AIMode() {
    PlayerControl* player = GetComponent<PlayerControl>();
    if (!player) return;  // a racer without player input keeps its driver
    // The player's control is disabled, not removed, so PlayerMode can switch it back on. An
    // existing driver is reused before a new one is added.
    player->SetEnabled(false);
    if (OpponentControl* driver = GetComponent<OpponentControl>())
        driver->SetEnabled(true);
    else
        gameObject().AddComponent<OpponentControl>();
}

void Statistics::PlayerMode() {
    OpponentControl* driver = GetComponent<OpponentControl>();
    // The mirror of AIMode: a racer without an opponent driver is left as it is.
    if (!driver) return;
    driver->SetEnabled(false);
    if (PlayerControl* player = GetComponent<PlayerControl>())
        player->SetEnabled(true);
    else
        gameObject().AddComponent<PlayerControl>();
}

void Statistics::ShowRaceInfo(const std::string& info, float seconds) {
    RaceUI* hud = RaceUI::instance;
    if (!hud) return;
    // The routine is started on the HUD, not on this racer.
    hud->StartRoutine(hud->RaceInfo(info, seconds, engine::Color::white()));
}

void Statistics::PlayCheckpointSound(bool speedTrap) {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    // Goes through PlayDefaultSound, which checks the sound setting and a missing clip.
    sound->PlayDefaultSound(speedTrap ? sound->speedTrapSound : sound->checkpointSound);
}

void Statistics::Describe(engine::TypeBuilder<Statistics>& c) {
    // racerDetails is registered as a single field; its parts are listed in
    // RacerDetails::Describe.
    c.FIELD(racerDetails)
        .FIELD(rank)
        .FIELD(lap)
        .FIELD(checkpoint)
        .FIELD(currentLapTime)
        .FIELD(prevLapTime)
        .FIELD(totalRaceTime)
        .FIELD(bestLapTime)
        .FIELD(lapTimeCounter)
        .FIELD(totalTimeCounter)
        .FIELD(prevLapCounter)
        .FIELD(bestLapCounter)
        .FIELD(dotProduct)
        .FIELD(registerDistance)
        .FIELD(reviveTimer)
        .FIELD(wrongwayTimer)
        .FIELD(lastPassedNode)
        .FIELD(target)
        .FIELD(currentNodeNumber)
        .FIELD(path)
        .FIELD(passednodes)
        .FIELD(checkpoints)
        .FIELD(passedcheckpoints)
        .FIELD(finishedRace)
        .FIELD(knockedOut)
        .FIELD(goingWrongway)
        .FIELD(passedAllNodes)
        .FIELD(infiniteLaps)
        .FIELD(speedRecord)
        .METHOD(NewLap)
        .METHOD(FinishRace)
        .METHOD(AIMode)
        .METHOD(PlayerMode)
        .METHOD(RegisterCheckpoint)
        .METHOD(CheckForBestTime);
}

}  // namespace game
