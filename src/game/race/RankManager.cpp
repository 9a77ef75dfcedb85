#include "game/race/RankManager.h"

#include "game/race/ProgressTracker.h"
#include "game/race/Statistics.h"

namespace game {

void RankManager::Awake() { instance = this; }
void RankManager::Start() {}
void RankManager::Update() {}
void RankManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}
void RankManager::RefreshRacerCount() {}
void RankManager::SetCarRank() {}

void RankManager::Describe(engine::TypeBuilder<RankManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(racerRanks)
        .FIELD(racerStats)
        .FIELD(totalRacers)
        .FIELD(currentRacers)
        .METHOD(RefreshRacerCount)
        .METHOD(SetCarRank);
}

}  // namespace game
