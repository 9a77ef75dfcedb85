/*
 * Applies the stored difficulty once, in Start, so a value stored later has no effect on objects
 * already set up; an object that is not assigned is skipped.
 */
#include "game/ringrace/EasyDifficultyTrigger.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/state/StoreKeys.h"

namespace game {

void EasyDifficultyTrigger::Start() {
    log().Info("Level:" + std::to_string(engine().scene().buildIndex()));
    const int32_t difficulty = store().GetInt(StoreKeys::DifficultyDb);
    if (EasyDifficultyObj) EasyDifficultyObj->SetActive(difficulty == 0);
    if (MediumDifficultyObj) MediumDifficultyObj->SetActive(difficulty == 1);
}

void EasyDifficultyTrigger::Describe(engine::TypeBuilder<EasyDifficultyTrigger>& c) {
    c.FIELD(EasyDifficultyObj).FIELD(MediumDifficultyObj);
}

}  // namespace game
