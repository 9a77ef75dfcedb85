#include "game/ads/InGameAdsScript.h"

#include "engine/core/Engine.h"

namespace game {

void InGameAdsScript::ShowBillboard(size_t index) {
    const std::shared_ptr<engine::Template>& tpl = Ads[index];
    if (!tpl) return;
    engine::Transform* parent = ParentOfAds ? &ParentOfAds->transform() : nullptr;
    engine::GameObject* copy =
        Instantiate(*tpl, NewPosition, engine::Quaternion::identity(), parent);
    if (!copy) return;
    copy->transform().SetLocalPosition(NewPosition);
    copy->transform().SetLocalRotation(tpl->prototype().transform().localRotation());
    copy->transform().SetLocalScale(engine::Vector3::one());
    copy->SetActive(true);
    Destroy(copy, kShownSeconds);
}

void InGameAdsScript::OnEnable() {
    CallCheck = true;
    counter = 0;
    if (Ads.empty()) return;
    ShowBillboard(0);
    counter = 1;
    routine_ = StartRoutine(BillboardRoutine());
}

engine::Routine InGameAdsScript::BillboardRoutine() {
    while (true) {
        if (counter >= static_cast<int32_t>(Ads.size())) counter = 0;
        co_await engine::WaitSeconds{kTurnSeconds};
        if (!CallCheck || Ads.empty()) co_return;
        // The list may have shrunk while it waited.
        if (counter >= static_cast<int32_t>(Ads.size()) || counter < 0) counter = 0;
        ShowBillboard(static_cast<size_t>(counter));
        counter += 1;
    }
}

void InGameAdsScript::OnDisable() {
    CallCheck = false;
    // Stopped here rather than left to notice the flag: enabled again within a
    // turn, the old wait would otherwise wake and run a second chain beside the new one.
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

void InGameAdsScript::Describe(engine::TypeBuilder<InGameAdsScript>& c) {
    c.FIELD(ParentOfAds)
        .FIELD(Ads)
        .FIELD(NewPosition)
        .FIELD(counter)
        .FIELD(CallCheck)
        .METHOD(BillboardRoutine);
}

}  // namespace game
