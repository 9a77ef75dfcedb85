#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/race/RaceEnums.h"
#include "game/race/SoundManager.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

/// The race manager's calls into the HUD, the drivers and the race extras.
/// Each does nothing when the component it needs is not in the scene (or, for
/// the other wheeled controllers and the special race extras, not built at
/// all), so a scene without a sound player or replay still races.
namespace game::RaceLinks {

// The race HUD (the scene's RaceUI).
void RefreshInRaceStandings();
void SetCountDownText(const std::string& text);
void ShowRaceInfo(const std::string& info, float seconds, engine::Color colour);
void UpdateUIPanels();
void DisableRacePanelChildren();
void SetFinishedText(const std::string& word);
void SetFailRace(const std::string& title, const std::string& reason);
void SetRewardText(const std::string& currency, const std::string& vehicle,
                   const std::string& track);
void ScreenFadeOut(float speed);

// The drivers on a racer.
void SetOpponentDifficulty(engine::GameObject& racer, AiDifficulty difficulty);
/// Enables or disables the racer's player input and opponent driver.
void SetDriversEnabled(engine::GameObject& racer, bool enabled);
/// True when the racer carries an opponent driver.
bool HasOpponentDriver(const engine::GameObject& racer);
/// Lets the racer's other wheeled controllers (car, motorbike) accept control.
void SetExtraControllersControllable(engine::GameObject& racer, bool controllable);

// The race sound player.
std::optional<MusicStart> GetMusicStart();
void SetMusicStart(MusicStart start);
void StartMusic();
void PlayCountdownSound();
void PlayStartSound();
void SetVolume();

// The race cameras.
void ActivatePlayerCamera();
void ActivateStartingGridCamera();
void ActivateCinematicCamera();

// The replay recorder on the race manager's object.
bool HasReplayRecorder(const engine::GameObject& manager);
void StartRecording(engine::GameObject& manager, const std::vector<engine::GameObject*>& racers);
void StopRecording(engine::GameObject& manager);
bool HasRecordedFrames(const engine::GameObject& manager);
/// Switches the recorder to playback; returns the racers it recorded.
std::vector<engine::GameObject*> StartPlayback(engine::GameObject& manager);

// Name labels and markers made from the manager's templates.
void SetNameLabelTarget(engine::GameObject& label, engine::GameObject& racer);
void SetPointerTarget(engine::GameObject& pointer, engine::GameObject& racer);

/// Adds a race extra (time-trial start, ghost car, drift scoring) to the
/// player's craft when that component is built; `onlyIfAbsent` keeps an existing one.
void AddExtra(engine::GameObject& craft, std::string_view typeName, bool onlyIfAbsent);

}  // namespace game::RaceLinks
