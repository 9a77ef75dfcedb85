#include "game/race/RaceLinks.h"

#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/race/OpponentControl.h"
#include "game/race/PlayerControl.h"

// The drivers are called directly; the HUD and the extras are reached by
// their registered names, so the race runs with whichever of them the build
// and the scene provide.

namespace game::RaceLinks {
namespace {

const engine::TypeInfo* TypeNamed(std::string_view name) {
    return engine::TypeRegistry::Global().Find(name);
}

engine::Component* FirstInScene(engine::Engine& e, std::string_view typeName) {
    const engine::TypeInfo* type = TypeNamed(typeName);
    return type ? e.scene().FindComponent(*type) : nullptr;
}

engine::Component* OnObject(const engine::GameObject& o, std::string_view typeName) {
    const engine::TypeInfo* type = TypeNamed(typeName);
    return type ? o.GetComponent(*type) : nullptr;
}

engine::Value Call(engine::Component* c, std::string_view method,
                   std::initializer_list<engine::Value> args = {}) {
    if (!c || !c->typeInfo()) return {};
    const engine::MethodInfo* m = c->typeInfo()->FindMethod(method);
    if (!m) return {};
    std::vector<engine::Value> list(args);
    return m->call(*c, list);
}

engine::Slot FieldOf(engine::Component* c, std::string_view field) {
    if (!c || !c->typeInfo()) return {};
    const engine::FieldInfo* f = c->typeInfo()->FindField(field);
    if (!f) return {};
    return {f->locate(c->typeInfo()->self(c)), f->type};
}

void SetBoolField(engine::Component* c, std::string_view field, bool value) {
    engine::Slot s = FieldOf(c, field);
    if (s && s.type->kind == engine::Kind::Bool) *static_cast<bool*>(s.ptr) = value;
}

void SetObjectField(engine::Component* c, std::string_view field, engine::GameObject* o) {
    engine::Slot s = FieldOf(c, field);
    if (!s) return;
    if (s.type->kind == engine::Kind::ObjectRef) s.type->setObject(s.ptr, o);
}

void Hud(engine::Engine& e, std::string_view method, std::initializer_list<engine::Value> args) {
    Call(FirstInScene(e, "RaceUI"), method, args);
}

engine::Component* Sound(engine::Engine& e) { return FirstInScene(e, "SoundManager"); }
engine::Component* Cameras(engine::Engine& e) { return FirstInScene(e, "CameraManager"); }
engine::Component* Recorder(const engine::GameObject& o) { return OnObject(o, "ReplayManager"); }

}  // namespace

void RefreshInRaceStandings(engine::Engine& e) { Hud(e, "RefreshInRaceStandings", {}); }
void SetCountDownText(engine::Engine& e, const std::string& text) {
    Hud(e, "SetCountDownText", {text});
}
void ShowRaceInfo(engine::Engine& e, const std::string& info, float seconds, engine::Color colour) {
    Hud(e, "ShowRaceInfo", {info, seconds, colour});
}
void UpdateUIPanels(engine::Engine& e) { Hud(e, "UpdateUIPanels", {}); }
void DisableRacePanelChildren(engine::Engine& e) { Hud(e, "DisableRacePanelChildren", {}); }
void SetFinishedText(engine::Engine& e, const std::string& word) {
    Hud(e, "SetFinishedText", {word});
}
void SetFailRace(engine::Engine& e, const std::string& title, const std::string& reason) {
    Hud(e, "SetFailRace", {title, reason});
}
void SetRewardText(engine::Engine& e, const std::string& currency, const std::string& vehicle,
                   const std::string& track) {
    Hud(e, "SetRewardText", {currency, vehicle, track});
}
void ScreenFadeOut(engine::Engine& e, float speed) { Hud(e, "ScreenFadeOut", {speed}); }

void SetOpponentDifficulty(engine::GameObject& racer, AiDifficulty difficulty) {
    if (auto* driver = racer.GetComponent<OpponentControl>()) driver->SetDifficulty(difficulty);
}

void SetDriversEnabled(engine::GameObject& racer, bool enabled) {
    if (auto* input = racer.GetComponent<PlayerControl>()) input->SetEnabled(enabled);
    if (auto* driver = racer.GetComponent<OpponentControl>()) driver->SetEnabled(enabled);
}

bool HasOpponentDriver(const engine::GameObject& racer) {
    return racer.GetComponent<OpponentControl>() != nullptr;
}

void SetExtraControllersControllable(engine::GameObject& racer, bool controllable) {
    for (const char* type : {"Car_Controller", "Motorbike_Controller"})
        SetBoolField(OnObject(racer, type), "controllable", controllable);
}

std::optional<MusicStart> GetMusicStart(engine::Engine& e) {
    engine::Slot s = FieldOf(Sound(e), "musicStart");
    if (!s || s.type->kind != engine::Kind::Enum) return std::nullopt;
    return static_cast<MusicStart>(s.type->getEnum(s.ptr));
}
void SetMusicStart(engine::Engine& e, MusicStart start) {
    engine::Slot s = FieldOf(Sound(e), "musicStart");
    if (s && s.type->kind == engine::Kind::Enum) s.type->setEnum(s.ptr, static_cast<int>(start));
}
void StartMusic(engine::Engine& e) { Call(Sound(e), "StartMusic"); }
void PlayCountdownSound(engine::Engine& e) { Call(Sound(e), "PlayCountdownSound"); }
void PlayStartSound(engine::Engine& e) { Call(Sound(e), "PlayStartSound"); }
void SetVolume(engine::Engine& e) { Call(Sound(e), "SetVolume"); }

void ActivatePlayerCamera(engine::Engine& e) { Call(Cameras(e), "ActivatePlayerCamera"); }
void ActivateStartingGridCamera(engine::Engine& e) {
    Call(Cameras(e), "ActivateStartingGridCamera");
}
void ActivateCinematicCamera(engine::Engine& e) { Call(Cameras(e), "ActivateCinematicCamera"); }

bool HasReplayRecorder(const engine::GameObject& manager) { return Recorder(manager) != nullptr; }
void StartRecording(engine::GameObject& manager, const std::vector<engine::GameObject*>&) {
    Call(Recorder(manager), "GetRacersAndStartRecording");
}
void StopRecording(engine::GameObject& manager) { Call(Recorder(manager), "StopRecording"); }
bool HasRecordedFrames(const engine::GameObject& manager) {
    engine::Value v = Call(Recorder(manager), "HasRecordedFrames");
    const bool* b = std::get_if<bool>(&v);
    return b && *b;
}
std::vector<engine::GameObject*> StartPlayback(engine::GameObject& manager) {
    Call(Recorder(manager), "StartPlayback");
    return {};
}

void SetNameLabelTarget(engine::GameObject& label, engine::GameObject& racer) {
    engine::Component* c = OnObject(label, "RacerName");
    SetObjectField(c, "target", &racer);
    Call(c, "Initialize");
}
void SetPointerTarget(engine::GameObject& pointer, engine::GameObject& racer) {
    SetObjectField(OnObject(pointer, "RacerPointer"), "target", &racer);
}

void AddExtra(engine::GameObject& craft, std::string_view typeName, bool onlyIfAbsent) {
    const engine::TypeInfo* type = TypeNamed(typeName);
    if (!type) return;
    if (onlyIfAbsent && craft.GetComponent(*type)) return;
    craft.AddComponent(*type);
}

}  // namespace game::RaceLinks
