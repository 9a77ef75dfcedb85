/*
 * Forwards the race manager's requests to whichever HUD, sound, camera, replay and driver
 * components exist at the moment of the call. Nothing is cached: shared components are read
 * through their static instance and the others through GetComponent on the object passed in, so
 * one that appears or goes between two calls is noticed by the next. A missing component turns a
 * command into a no-op and a query into an empty answer: nullopt, false or an empty list.
 */
#include "game/race/RaceLinks.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/race/CameraManager.h"
#include "game/race/OpponentControl.h"
#include "game/race/PlayerControl.h"
#include "game/race/RaceUI.h"
#include "game/race/RacerName.h"
#include "game/race/RacerPointer.h"
#include "game/race/ReflectedParts.h"
#include "game/race/ReplayManager.h"

namespace game::RaceLinks {
namespace {

// The car and motorbike controllers and the special race extras are not part
// of this build: they are reached by their registered names, so they take
// part as soon as they are built and are skipped until then.
const engine::TypeInfo* TypeNamed(std::string_view name) {
    // Null when no type is registered under the name; AddExtra takes that as "not built" and
    // stops.
    return engine::TypeRegistry::Global().Find(name);
}

RaceUI* Hud() {
    return RaceUI::instance;
}
SoundManager* Sound() {
    return SoundManager::instance;
}
CameraManager* Cameras() {
    return CameraManager::instance;
}
// The recorder has to sit on the manager's own object, which is why the replay functions take that
// object as a parameter.
ReplayManager* Recorder(const engine::GameObject& manager) {
    return manager.GetComponent<ReplayManager>();
}

}  // namespace

void RefreshInRaceStandings() {
    if (RaceUI* hud = Hud()) hud->RefreshInRaceStandings();
}
void SetCountDownText(const std::string& text) {
    if (RaceUI* hud = Hud()) hud->SetCountDownText(text);
}
void ShowRaceInfo(const std::string& info, float seconds, engine::Color colour) {
    if (RaceUI* hud = Hud()) hud->ShowRaceInfo(info, seconds, colour);
}
void UpdateUIPanels() {
    if (RaceUI* hud = Hud()) hud->UpdateUIPanels();
}
void DisableRacePanelChildren() {
    if (RaceUI* hud = Hud()) hud->DisableRacePanelChildren();
}
void SetFinishedText(const std::string& word) {
    if (RaceUI* hud = Hud()) hud->SetFinishedText(word);
}
void SetFailRace(const std::string& title, const std::string& reason) {
    if (RaceUI* hud = Hud()) hud->SetFailRace(title, reason);
}
void SetRewardText(const std::string& currency, const std::string& vehicle,
                   const std::string& track) {
    if (RaceUI* hud = Hud()) hud->SetRewardText(currency, vehicle, track);
}
void ScreenFadeOut(float speed) {
    // The fade runs as a routine on the HUD itself, so it is started only while the HUD's object
    // is active in the hierarchy.
    if (RaceUI* hud = Hud(); hud && hud->gameObject().activeInHierarchy())
        hud->StartRoutine(hud->ScreenFadeOut(speed));
}

void SetOpponentDifficulty(engine::GameObject& racer, AiDifficulty difficulty) {
    if (auto* driver = racer.GetComponent<OpponentControl>()) driver->SetDifficulty(difficulty);
}

// Tests for both kinds of driver, so the caller need not know whether the racer is the player or
// an opponent.
void SetDriversEnabled(engine::GameObject& racer, bool enabled) {
    if (auto* input = racer.GetComponent<PlayerControl>()) input->SetEnabled(enabled);
    if (auto* driver = racer.GetComponent<OpponentControl>()) driver->SetEnabled(enabled);
}

bool HasOpponentDriver(const engine::GameObject& racer) {
    return racer.GetComponent<OpponentControl>() != nullptr;
}

void SetExtraControllersControllable(engine::GameObject& racer, bool controllable) {
    // The lookup result goes straight into SetBool, which leaves the handling of a missing
    // controller to ReflectedParts.
    for (const char* type : {"Car_Controller", "Motorbike_Controller"})
        ReflectedParts::SetBool(ReflectedParts::OnObject(racer, type), "controllable",
                                controllable);
}

// Returning nullopt keeps "no sound player" apart from every real setting, so a caller's
// comparison with a MusicStart value is simply false then.
std::optional<MusicStart> GetMusicStart() {
    if (SoundManager* sound = Sound()) return sound->musicStart;
    return std::nullopt;
}
void SetMusicStart(MusicStart start) {
    if (SoundManager* sound = Sound()) sound->musicStart = start;
}
void StartMusic() {
    if (SoundManager* sound = Sound()) sound->StartMusic();
}
void PlayCountdownSound() {
    if (SoundManager* sound = Sound()) sound->PlayDefaultSound(sound->countdownSound);
}
void PlayStartSound() {
    if (SoundManager* sound = Sound()) sound->PlayDefaultSound(sound->startSound);
}
void SetVolume() {
    if (SoundManager* sound = Sound()) sound->SetVolume();
}

void ActivatePlayerCamera() {
    if (CameraManager* cameras = Cameras()) cameras->ActivatePlayerCamera();
}
void ActivateStartingGridCamera() {
    if (CameraManager* cameras = Cameras()) cameras->ActivateStartingGridCamera();
}
void ActivateCinematicCamera() {
    if (CameraManager* cameras = Cameras()) cameras->ActivateCinematicCamera();
}

bool HasReplayRecorder(const engine::GameObject& manager) {
    return Recorder(manager) != nullptr;
}
void StartRecording(engine::GameObject& manager, const std::vector<engine::GameObject*>& racers) {
    if (ReplayManager* replay = Recorder(manager)) replay->GetRacersAndStartRecording(racers);
}
void StopRecording(engine::GameObject& manager) {
    if (ReplayManager* replay = Recorder(manager)) replay->StopRecording();
}
bool HasRecordedFrames(const engine::GameObject& manager) {
    ReplayManager* replay = Recorder(manager);
    // False both without a recorder and with one that has recorded nothing.
    return replay && replay->HasRecordedFrames();
}
std::vector<engine::GameObject*> StartPlayback(engine::GameObject& manager) {
    std::vector<engine::GameObject*> racers;
    ReplayManager* replay = Recorder(manager);
    if (!replay) return racers;
    // Playback is switched on before the racers are collected, so the list reflects the recorder's
    // state after the switch.
    replay->StartPlayback();
    // Null racers are dropped, so positions in the result need not match the recorder's indices:
    // with four recorded and the second one null, the list has three entries and the third racer
    // stands at index 1.
    for (int32_t i = 0; i < replay->RecordedRacerCount(); ++i)
        if (engine::GameObject* racer = replay->RecordedRacer(i)) racers.push_back(racer);
    return racers;
}

void SetNameLabelTarget(engine::GameObject& label, engine::GameObject& racer) {
    if (auto* name = label.GetComponent<RacerName>()) {
        // The target is set first so that Initialize already finds the racer in place.
        name->target = &racer;
        name->Initialize();
    }
}
void SetPointerTarget(engine::GameObject& pointer, engine::GameObject& racer) {
    if (auto* marker = pointer.GetComponent<RacerPointer>()) marker->target = &racer;
}

void AddExtra(engine::GameObject& craft, std::string_view typeName, bool onlyIfAbsent) {
    const engine::TypeInfo* type = TypeNamed(typeName);
    if (!type) return;
    // With onlyIfAbsent false this test is skipped and the component is added even if the craft
    // already carries one of that type.
    if (onlyIfAbsent && craft.GetComponent(*type)) return;
    craft.AddComponent(*type);
}

}  // namespace game::RaceLinks
