/*
 * Takes the race from countdown to rewards in steps that hand over through shared state.
 * BeginCountdown starts a routine that ends in StartRace, which frees the racers and sets
 * raceStarted; the elimination clock in Update and RespawnRacer do nothing before that. EndRace
 * sets raceCompleted, which blocks pausing, and books the rewards; the replay check follows after
 * 3 seconds and the results after 7. The state changes through SwitchRaceState so that the HUD
 * follows, except when a replay begins.
 */
#include <cmath>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/race/PlayerData.h"
#include "game/race/RaceLinks.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceResume.h"
#include "game/race/RaceRules.h"
#include "game/race/RankManager.h"
#include "game/race/Statistics.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"

// The running race: countdown, start, eliminations, knockouts, the end and
// its rewards, pause, respawn and the replay start.

namespace game {

bool RaceManager::CanStartCountdown() const {
    return !countdownBegun && _raceState == RaceState::StartingGrid;
}

bool RaceManager::BeginCountdown(float delay) {
    if (!CanStartCountdown()) return false;
    StartRoutine(Countdown(delay));
    return true;
}

engine::Routine RaceManager::Countdown(float delay) {
    // Started once per race, from the grid: a second start would count twice
    // and release the racers twice.
    if (!CanStartCountdown()) co_return;
    // Set before the first wait, so that a second call during the delay is refused.
    countdownBegun = true;
    if (_raceType == RaceType::TimeTrial) co_return;
    SwitchRaceState(RaceState::Racing);
    RaceLinks::ActivatePlayerCamera();
    if (RaceLinks::GetMusicStart() == MusicStart::BeforeCountdown) RaceLinks::StartMusic();
    co_await engine::WaitSeconds{delay};
    startCountdown = true;
    // One above the first number shown, because the loop subtracts before it displays. With
    // countdownFrom 3 and countdownTimer at 1, the value drops from 4 to 3 after about a second,
    // then 2 and 1 follow a second apart. The step to 0 shows nothing; the next frame takes the
    // else branch and starts the race.
    currentCountdownTime = countdownFrom + 1;
    while (startCountdown) {
        countdownTimer -= time().deltaTime();
        if (currentCountdownTime >= 1) {
            if (countdownTimer < 0.01f) {
                --currentCountdownTime;
                countdownTimer = 1.0f;
                if (currentCountdownTime >= 1) {
                    RaceLinks::SetCountDownText(std::to_string(currentCountdownTime));
                    RaceLinks::PlayCountdownSound();
                }
            }
        } else {
            startCountdown = false;
            RaceLinks::SetCountDownText(RaceRules::GoText(chinese()));
            RaceLinks::PlayStartSound();
            StartRace();
            co_await engine::WaitSeconds{1.0f};
            RaceLinks::SetCountDownText("");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// One pass frees the racers, fills the elimination list and gathers the objects for the recorder,
// so an object without Statistics is left out of all three.
void RaceManager::StartRace() {
    std::vector<engine::GameObject*> racers;
    for (Statistics* racer : engine().scene().FindObjectsOfType<Statistics>()) {
        engine::GameObject& o = racer->gameObject();
        racers.push_back(&o);
        if (auto* controller = o.GetComponent<kit::VehicleController>())
            controller->canControl = true;
        RaceLinks::SetExtraControllersControllable(o, true);
        if (_raceType == RaceType::Elimination) eliminationList.emplace_back(racer);
    }
    if (enableReplay && RaceLinks::HasReplayRecorder(gameObject()))
        RaceLinks::StartRecording(gameObject(), racers);
    if (RaceLinks::GetMusicStart() == MusicStart::AfterCountdown) RaceLinks::StartMusic();
    if (!CarControllerScript) CarControllerScript = FindPlayerController();
    if (CarControllerScript) CarControllerScript->raceStarted = true;
    raceStarted = true;
}

// The counter falls by the frame time and a knockout is due at 0 or below. It is then reset to the
// full eliminationTime, so a frame's overshoot is dropped: with 30 s, -0.01 becomes 30. Complete
// is the one state that stops the clock, so eliminations go on after the player's own knockout.
void RaceManager::Update() {
    if (_raceType != RaceType::Elimination) return;
    if (!raceStarted || _raceState == RaceState::Complete) return;
    eliminationCounter -= time().deltaTime();
    if (eliminationCounter > 0) return;
    eliminationCounter = eliminationTime;
    if (RankManager::instance && RankManager::instance->currentRacers >= 2)
        KnockoutRacer(GetLastPlace());
    CheckEliminationList();
}

void RaceManager::CheckEliminationList() {
    for (size_t i = 0; i < eliminationList.size(); ++i) {
        if (!eliminationList[i] || eliminationList[i]->knockedOut)
            eliminationList.erase(eliminationList.begin() + static_cast<std::ptrdiff_t>(i));
        if (eliminationList.size() == 1) {
            Statistics* last = eliminationList.front();
            // The last one standing finishes once, however often the list is checked.
            if (last && last->IsPlayer() && !last->finishedRace) last->FinishRace();
        }
    }
}

// Reads the rank list as active racers first: with 4 entries and currentRacers 3, the last active
// one is at index 2. A count outside the list, an empty slot or a racer without Statistics gives
// null, which KnockoutRacer accepts.
Statistics* RaceManager::GetLastPlace() {
    RankManager* ranks = RankManager::instance;
    if (!ranks) return nullptr;
    auto index = RaceRules::LastPlaceIndex(ranks->currentRacers, ranks->racerRanks.size());
    if (!index) return nullptr;
    engine::GameObject* racer = ranks->racerRanks[*index].racer;
    return racer ? racer->GetComponent<Statistics>() : nullptr;
}

// The knockedOut flag is set first and the racer count refreshed last, after a knocked-out player
// has been switched to AIMode.
void RaceManager::KnockoutRacer(Statistics* racer) {
    if (!racer) return;
    racer->knockedOut = true;
    const RaceRules::KnockoutTexts texts = RaceRules::KnockoutTextsFor(_raceType, chinese());
    if (racer->IsPlayer()) {
        SwitchRaceState(RaceState::KnockedOut);
        racer->AIMode();
        RaceLinks::SetFailRace(texts.title, texts.reason);
        RaceLinks::StopRecording(gameObject());
    }
    if (showRaceInfoMessages)
        RaceLinks::ShowRaceInfo(racer->racerDetails.racerName + texts.suffix, 2.0f,
                                engine::Color::white());
    if (RankManager::instance) RankManager::instance->RefreshRacerCount();
}

void RaceManager::EndRace(int32_t rank) {
    StartRoutine(EndRaceRoutine());
    // Set here and not when the results appear, so PauseRace is refused during the seconds in
    // between.
    raceCompleted = true;
    CalculateRaceRewards(rank);
    RaceLinks::StopRecording(gameObject());
}

engine::Routine RaceManager::EndRaceRoutine() {
    RaceLinks::DisableRacePanelChildren();
    RaceLinks::SetFinishedText(RaceRules::FinishedText(chinese()));
    co_await engine::WaitSeconds{3.0f};
    if (autoStartReplay) StartReplay();
}

// The booking object lives until the method returns, so its transaction also covers BookWin and
// BookLoss. A position without a reward entry skips the first block but is still booked as a win
// or a loss.
void RaceManager::CalculateRaceRewards(int32_t pos) {
    // A kill mid-booking must leave all of a race's rewards or none of them.
    engine::SettingsStore::Transaction booking(store());
    if (const RaceRewards* reward = RaceRules::RewardFor(raceRewards, pos)) {
        if (reward->currency >= 1) {
            PlayerData::AddCurrency(store(), reward->currency);
            RaceLinks::SetRewardText(engine::Format::Thousands(reward->currency), "", "");
            log().Info("Reward Currency : " + std::to_string(reward->currency));
        }
        if (!reward->vehicleUnlock.empty() && !store().HasKey(reward->vehicleUnlock)) {
            PlayerData::Unlock(store(), reward->vehicleUnlock);
            RaceLinks::SetRewardText("", reward->vehicleUnlock, "");
            log().Info("Reward Vehicle : " + reward->vehicleUnlock);
        }
        if (!reward->trackUnlock.empty() && !store().HasKey(reward->trackUnlock)) {
            PlayerData::Unlock(store(), reward->trackUnlock);
            RaceLinks::SetRewardText("", "", reward->trackUnlock);
            log().Info("Reward Track : " + reward->trackUnlock);
        }
    }
    log().Info("Player Rank::" + std::to_string(pos));
    if (pos == 1) {
        log().Info("Player Wins 1st");
        // The flag is cleared after booking, because BookWin adds cash on each call and must run
        // once per race. LevelFailedAd does the same for a loss.
        if (LevelClearAd) {
            if (CarControllerScript) CarControllerScript->raceStarted = false;
            const int buildIndex = scene() ? scene()->buildIndex() : -1;
            const std::string label = RaceRules::BookWin(store(), buildIndex);
            if (CashText) CashText->text = label;
            if (CashUIPanel) CashUIPanel->SetActive(true);
            LevelClearAd = false;
        }
    } else {
        log().Info("Player Lost");
        if (LevelFailedAd) {
            RaceRules::BookLoss(store());
            LevelFailedAd = false;
        }
    }
    // The method is named by a string, so renaming it means changing this text too. The 7 seconds
    // keep the cash panel on screen until then.
    Invoke("DelayRaceCompleteUi", 7.0f);
}

void RaceManager::DelayRaceCompleteUi() {
    if (CashUIPanel) CashUIPanel->SetActive(false);
    SwitchRaceState(RaceState::Complete);
}

// The HUD call is not given the state, so the field has to be written before it.
void RaceManager::SwitchRaceState(RaceState state) {
    _raceState = state;
    RaceLinks::UpdateUIPanels();
}

void RaceManager::PauseRace() {
    if (raceCompleted || _raceState == RaceState::StartingGrid) return;
    auto* audio = engine().service<engine::AudioSystem>();
    if (_raceState == RaceState::Paused) {
        // Back to where the pause came from: a knocked-out player stays knocked out.
        SwitchRaceState(stateBeforePause);
        time().SetTimeScale(1);
        // Restored here too: a scene without a sound player must not stay mute.
        RaceResume::RestoreListenerVolume(engine());
        RaceLinks::SetVolume();
    } else {
        stateBeforePause = _raceState;
        SwitchRaceState(RaceState::Paused);
        time().SetTimeScale(0);
        if (audio) audio->SetListenerVolume(0);
    }
}

void RaceManager::RespawnRacer(engine::GameObject* racer, engine::GameObject* node,
                               float /*ignoreCollisionTime*/) {
    log().Info("Respawn");
    if (!raceStarted || !racer || !node) return;
    StartRoutine(RespawnRoutine(racer, node));
}

engine::Routine RaceManager::RespawnRoutine(engine::Ptr<engine::GameObject> racer,
                                            engine::Ptr<engine::GameObject> node) {
    // The racer or the node may be gone by the time this runs, so both pointers are tested again.
    if (!racer || !node) co_return;
    engine::Transform& t = racer->transform();
    // Looking along the current forward axis keeps the racer's facing but removes its roll, so a
    // car lying on its side stands up again.
    t.SetRotation(engine::Quaternion::LookRotation(t.forward()));
    if (auto* body = racer->GetComponent<engine::Rigidbody>()) body->StopMotion();
    t.SetPosition(node->transform().position() + engine::Vector3::up() * 2.0f);
}

void RaceManager::DisableRacerInput(engine::GameObject* racer) {
    if (!racer) return;
    RaceLinks::SetDriversEnabled(*racer, false);
    if (auto* stats = racer->GetComponent<Statistics>(); stats && !stats->finishedRace)
        stats->finishedRace = true;
    if (auto* controller = racer->GetComponent<kit::VehicleController>())
        controller->canControl = false;
}

// Without recorded frames nothing changes: no fade and no new state. Otherwise playback starts
// first, because it returns the racers whose inputs are then turned off.
void RaceManager::StartReplay() {
    if (!RaceLinks::HasRecordedFrames(gameObject())) return;
    RaceLinks::ScreenFadeOut(0.5f);
    _raceState = RaceState::Replay;  // directly: the replay has no HUD panels to switch
    const std::vector<engine::GameObject*> recorded = RaceLinks::StartPlayback(gameObject());
    RaceLinks::ActivateCinematicCamera();
    for (engine::GameObject* racer : recorded) DisableRacerInput(racer);
}

}  // namespace game
