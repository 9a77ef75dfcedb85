/*
 * Takes the scene's craft into a list, then turns their gate counts into ranks in each LateUpdate.
 * InitialisedPos builds that list 3.5 seconds after Start. RaceStartNumber sets calculatePositions
 * at GO, and until then only the label text is held back, not the ranking.
 */
#include "game/ringrace/RaceRankShow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/ringrace/CarPositioning.h"
#include "game/ringrace/RingRaceRules.h"

namespace game {

void RaceRankShow::Start() {
    Invoke("InitialisedPos", 3.5f);
}

void RaceRankShow::InitialisedPos() {
    CarPositioningScript.clear();
    for (CarPositioning* craft : engine().scene().FindObjectsOfType<CarPositioning>())
        CarPositioningScript.emplace_back(craft);
    // The max with 0 keeps a negative count from turning into a huge size_t; the default of 1
    // gives two null slots.
    Carpositions.assign(static_cast<size_t>(std::max(TotalAIVehcles + 1, 0)), nullptr);
}

void RaceRankShow::LateUpdate() {
    // A craft destroyed since the list was taken is ranked no more.
    std::vector<int32_t> gates;
    for (const auto& craft : CarPositioningScript)
        if (craft) gates.push_back(craft->i);
    for (const auto& craft : CarPositioningScript) {
        if (!craft) continue;
        // Gate counts 5, 3 and 3 give ranks 1, 3 and 3. Position is overwritten for each craft, so
        // it ends as the rank of the last live one.
        Position = RingRaceRules::RankOf(craft->i, gates);
        if (calculatePositions && craft->postionText)
            craft->postionText->text = RingRaceRules::RankText(Position);
    }
}

void RaceRankShow::Describe(engine::TypeBuilder<RaceRankShow>& c) {
    c.FIELD(CarPositioningScript)
        .FIELD(Position)
        .FIELD(calculatePositions)
        .FIELD(Carpositions)
        .FIELD(TotalAIVehcles)
        .METHOD(InitialisedPos);
}

}  // namespace game
