#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/race/Ranker.h"

namespace game {

class ProgressTracker;
class Statistics;

/// Orders the racers by completion every frame and writes their positions
/// into their statistics twice a second. One per race scene.
class RankManager : public engine::Component {
  public:
    /// The scene-wide instance; null once its object is gone.
    static inline engine::Ptr<RankManager> instance;

    std::vector<Ranker> racerRanks = std::vector<Ranker>(100);
    std::vector<engine::Ptr<ProgressTracker>> racerStats;
    int32_t totalRacers = 0;
    int32_t currentRacers = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Counts the racers again and drops knocked-out ones from the positions.
    void RefreshRacerCount();
    /// Writes each active racer's position from the current order.
    void SetCarRank();

    static void Describe(engine::TypeBuilder<RankManager>& c);
};

}  // namespace game
