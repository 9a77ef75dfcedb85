#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/race/RaceRules.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/RingRaceRules.h"
#include "game/state/StoreKeys.h"

// The rings of both chains, the level score, the one outcome of the race
// (complete or failed) with its screen, and the hits.

namespace game {
namespace {

using Object = GameManager::Object;

engine::GameObject* RingAt(const std::vector<Object>& rings, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= rings.size()) return nullptr;
    return rings[static_cast<size_t>(index)];
}

// Hides the current ring and shows the next; false when there was no current ring.
bool AdvanceChain(const std::vector<Object>& rings, int32_t& index, bool& nextShown) {
    engine::GameObject* current = RingAt(rings, index);
    if (current) current->SetActive(false);
    ++index;
    engine::GameObject* next = RingAt(rings, index);
    if (next) next->SetActive(true);
    nextShown = next != nullptr;
    return current != nullptr;
}

bool IsAtOrInside(const engine::GameObject& object, const engine::GameObject& outer) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

// A ring's trigger may sit on the ring, inside it, or around the ring that the chain shows.
bool IsRing(const engine::GameObject& trigger, const engine::GameObject* ring) {
    return ring && (IsAtOrInside(trigger, *ring) || IsAtOrInside(*ring, trigger));
}

void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void GameManager::RingsGenerator() {
    bool nextShown = false;
    if (AdvanceChain(arrayRings, intRingsCount, nextShown)) {
        CurrentScore += RingRaceRules::kRingPoints;
        SetText(ScoreText, std::to_string(RingRaceRules::Truncate(CurrentScore)));
    }
    if (nextShown && checkPointSound) checkPointSound->Play();
}

void GameManager::AiRingsgenerator() {
    bool nextShown = false;
    AdvanceChain(AIarrayRings, intAIRingsCount, nextShown);
}

bool GameManager::IsCurrentRing(const engine::GameObject& ring) const {
    return IsRing(ring, RingAt(arrayRings, intRingsCount));
}

bool GameManager::IsCurrentAiRing(const engine::GameObject& ring) const {
    return IsRing(ring, RingAt(AIarrayRings, intAIRingsCount));
}

void GameManager::LevelComplete() {
    // One outcome per race: whichever comes first stands.
    if (outcomeDecided()) return;
    SetAudioPaused(true);
    CurrentScore += RingRaceRules::kCompletePoints;
    {
        // The score and the level it opens together: a kill leaves both or neither.
        engine::SettingsStore::Transaction booking(store());
        store().SetInt(StoreKeys::Score,
                       RaceRules::AddSaturated(store().GetInt(StoreKeys::Score),
                                               RingRaceRules::Truncate(CurrentScore)));
        for (const char* key : {StoreKeys::levelslockAA, StoreKeys::levelslockBB})
            if (auto opened = RingRaceRules::ProgressAfterWin(currentLevel, store().GetInt(key)))
                store().SetInt(key, *opened);
    }
    ShowScore();
    if (GameObjLevelcomplete) GameObjLevelcomplete->SetActive(true);
    time().SetTimeScale(0);
    LevelClearBool = false;
    RingRaceAd();
}

void GameManager::LevelFailed() {
    if (outcomeDecided()) return;
    SetAudioPaused(true);
    if (GameObjLevelFailed) GameObjLevelFailed->SetActive(true);
    time().SetTimeScale(0);
    LevelFailedBool = false;
    RingRaceAd();
}

void GameManager::ShowScore() {
    SetText(completCurrentScoreee, engine::Format::ShortestFloat(CurrentScore));
    SetText(completTotalScore, std::to_string(store().GetInt(StoreKeys::Score)));
}

void GameManager::counthits() {
    log().Info("Hitting");
    if (totalhits < 0) {
        LevelFailed();
        return;
    }
    log().Info("hit");
    totalhits -= 1;
    if (hitslider) hitslider->SetValue(static_cast<float>(totalhits));
}

}  // namespace game
