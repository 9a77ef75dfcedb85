#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class TextMesh;
}  // namespace engine

// The groups of HUD widgets that the scene designer fills on the race HUD.
// Any reference may be left empty; the HUD skips what is not there.

namespace game {

/// One row of the starting grid, the in-race standings or the results table.
struct RacerInfoUI {
    engine::Ptr<engine::Text> position;
    engine::Ptr<engine::Text> name;
    engine::Ptr<engine::Text> vehicleName;
    engine::Ptr<engine::Text> bestLapTime;
    engine::Ptr<engine::Text> totalTime;

    static void Describe(engine::TypeBuilder<RacerInfoUI>& c);
};

/// The labels of the running race.
struct RacingUI {
    engine::Ptr<engine::Text> rank;
    engine::Ptr<engine::Text> lap;
    engine::Ptr<engine::Text> currentLapTime;
    engine::Ptr<engine::Text> previousLapTime;
    engine::Ptr<engine::Text> bestLapTime;
    engine::Ptr<engine::Text> totalTime;
    engine::Ptr<engine::Text> countdown;
    engine::Ptr<engine::Text> raceInfo;
    engine::Ptr<engine::Text> finishedText;
    std::vector<RacerInfoUI> inRaceStandings;
    engine::Color playerColor = engine::Color::green();
    engine::Color normalColor = engine::Color::white();
    engine::Ptr<engine::Text> wrongwayText;
    engine::Ptr<engine::Image> wrongwayImage;

    static void Describe(engine::TypeBuilder<RacingUI>& c);
};

/// The drift race's point labels.
struct DriftingUI {
    engine::Ptr<engine::GameObject> driftPanel;
    engine::Ptr<engine::Text> totalDriftPoints;
    engine::Ptr<engine::Text> currentDriftPoints;
    engine::Ptr<engine::Text> driftMultiplier;
    engine::Ptr<engine::Text> driftStatus;
    engine::Ptr<engine::Text> goldPoints;
    engine::Ptr<engine::Text> silverPoints;
    engine::Ptr<engine::Text> bronzePoints;

    static void Describe(engine::TypeBuilder<DriftingUI>& c);
};

/// The drift race's result labels and medals.
struct DriftResults {
    engine::Ptr<engine::Text> totalPoints;
    engine::Ptr<engine::Text> driftRaceTime;
    engine::Ptr<engine::Text> bestDrift;
    engine::Ptr<engine::Text> longestDrift;
    engine::Ptr<engine::Image> gold;
    engine::Ptr<engine::Image> silver;
    engine::Ptr<engine::Image> bronze;

    static void Describe(engine::TypeBuilder<DriftResults>& c);
};

/// Speed, gear, nitro and needle widgets of the player's craft.
struct VehicleUI {
    engine::Ptr<engine::Text> currentSpeed;
    engine::Ptr<engine::Text> currentGear;
    engine::Ptr<engine::Image> nitroBar;
    engine::Ptr<engine::TextMesh> speedText3D;
    engine::Ptr<engine::TextMesh> gearText3D;
    std::string speedUnit;
    engine::Ptr<engine::RectTransform> needle;
    float minNeedleAngle = -20;
    float maxNeedleAngle = 220;
    float rotationMultiplier = 0.85f;
    float needleRotation = 0;

    static void Describe(engine::TypeBuilder<VehicleUI>& c);
};

/// The reward labels of the finish screen.
struct Rewards {
    engine::Ptr<engine::Text> rewardCurrency;
    engine::Ptr<engine::Text> rewardVehicle;
    engine::Ptr<engine::Text> rewardTrack;

    static void Describe(engine::TypeBuilder<Rewards>& c);
};

}  // namespace game
