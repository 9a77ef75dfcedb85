/*
 * Registers the fields of the race HUD's widget records with the reflection builder, one Describe
 * per record, and holds no HUD logic. The header only forward-declares the widget classes, so
 * their full definitions are included here.
 */
#include "game/race/RaceUIRecords.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace game {

void RacerInfoUI::Describe(engine::TypeBuilder<RacerInfoUI>& c) {
    // A field left out of this chain stays an ordinary member but is unknown to reflection, so a
    // new widget has to be added both in the struct and here.
    c.FIELD(position).FIELD(name).FIELD(vehicleName).FIELD(bestLapTime).FIELD(totalTime);
}

void RacingUI::Describe(engine::TypeBuilder<RacingUI>& c) {
    // inRaceStandings is a vector of RacerInfoUI, a record with its own Describe above, while the
    // two colours are plain values with defaults in the header.
    c.FIELD(rank)
        .FIELD(lap)
        .FIELD(currentLapTime)
        .FIELD(previousLapTime)
        .FIELD(bestLapTime)
        .FIELD(totalTime)
        .FIELD(countdown)
        .FIELD(raceInfo)
        .FIELD(finishedText)
        .FIELD(inRaceStandings)
        .FIELD(playerColor)
        .FIELD(normalColor)
        .FIELD(wrongwayText)
        .FIELD(wrongwayImage);
}

void DriftingUI::Describe(engine::TypeBuilder<DriftingUI>& c) {
    c.FIELD(driftPanel)
        .FIELD(totalDriftPoints)
        .FIELD(currentDriftPoints)
        .FIELD(driftMultiplier)
        .FIELD(driftStatus)
        .FIELD(goldPoints)
        .FIELD(silverPoints)
        .FIELD(bronzePoints);
}

void DriftResults::Describe(engine::TypeBuilder<DriftResults>& c) {
    c.FIELD(totalPoints)
        .FIELD(driftRaceTime)
        .FIELD(bestDrift)
        .FIELD(longestDrift)
        .FIELD(gold)
        .FIELD(silver)
        .FIELD(bronze);
}

void VehicleUI::Describe(engine::TypeBuilder<VehicleUI>& c) {
    // Mixes widget references with plain tuning values; the header's needle angles of -20 and 220
    // hold unless other values are set.
    c.FIELD(currentSpeed)
        .FIELD(currentGear)
        .FIELD(nitroBar)
        .FIELD(speedText3D)
        .FIELD(gearText3D)
        .FIELD(speedUnit)
        .FIELD(needle)
        .FIELD(minNeedleAngle)
        .FIELD(maxNeedleAngle)
        .FIELD(rotationMultiplier)
        .FIELD(needleRotation);
}

void Rewards::Describe(engine::TypeBuilder<Rewards>& c) {
    c.FIELD(rewardCurrency).FIELD(rewardVehicle).FIELD(rewardTrack);
}

}  // namespace game
