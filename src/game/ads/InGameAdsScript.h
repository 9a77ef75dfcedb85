#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"

namespace game {

/// Cycles the in-game billboards: while enabled, a copy of each template of
/// `Ads` in turn is put under `ParentOfAds` at `NewPosition` for 9 s, a new
/// one every 10 s (1, 2, 3, 1, … at 0, 10, 20, 30 s). Disabling stops the
/// turns; a copy already up still goes after its 9 s.
class InGameAdsScript : public engine::Component {
  public:
    /// Seconds between two billboards, and how long each stays up.
    static constexpr float kTurnSeconds = 10;
    static constexpr float kShownSeconds = 9;

    engine::Ptr<engine::GameObject> ParentOfAds;
    std::vector<std::shared_ptr<engine::Template>> Ads;
    engine::Vector3 NewPosition;
    int32_t counter = 0;
    bool CallCheck = false;

    void OnEnable() override;
    void OnDisable() override;

    /// The turns after the first billboard: wait, show the next, again.
    engine::Routine BillboardRoutine();

    static void Describe(engine::TypeBuilder<InGameAdsScript>& c);

  private:
    void ShowBillboard(size_t index);

    engine::RoutineHandle routine_;
};

}  // namespace game
