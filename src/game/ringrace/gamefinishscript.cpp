/*
 * Each trigger entry raises the count, and an entry by the player then settles the race through
 * GameManager from the place the count gives. The title text is looked up once in Start; without
 * it the race is still decided, only no place is shown.
 */
#include "game/ringrace/gamefinishscript.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/LevelData.h"
#include "game/ringrace/RingRaceRules.h"
#include "kit/VehicleController.h"

namespace game {

void gamefinishscript::Start() {
    engine::GameObject* title = engine().FindObject("HudCanvas/finishtitle");
    finishtitle = title ? title->GetComponent<engine::Text>() : nullptr;
}

void gamefinishscript::OnTriggerEnter(engine::Collider& other) {
    // Counted before the tag check, so the count already includes the player when PlayerArrived
    // reads it: two entries ahead of the player make it 3.
    ++count;
    if (other.gameObject().CompareTag("Player")) PlayerArrived();
}

void gamefinishscript::PlayerArrived() {
    // The race has one outcome: a second collider of the player's craft
    // crossing after the first changes nothing.
    if (gamemanagerscript && gamemanagerscript->outcomeDecided()) return;
    if (count == 1) {
        if (gamemanagerscript) gamemanagerscript->LevelComplete();
    } else {
        // On a loss every ship listed in the level data gets canControl set; empty entries are
        // skipped.
        if (levelDataScript)
            for (const auto& ship : levelDataScript->Shipscontrol)
                if (ship) ship->canControl = true;
        if (gamemanagerscript) gamemanagerscript->LevelFailed();
    }
    // FinishTitle may return nothing for a count, and the text then stays as it was.
    if (auto title = RingRaceRules::FinishTitle(count); title && finishtitle)
        finishtitle->text = *title;
}

void gamefinishscript::Describe(engine::TypeBuilder<gamefinishscript>& c) {
    c.FIELD(count).FIELD(finishtitle).FIELD(gamemanagerscript).FIELD(levelDataScript);
}

}  // namespace game
