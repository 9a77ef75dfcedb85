#include "game/menu/FreeCashVideo.h"

#include "adsdk/RewardBasedVideoAd.h"
#include "engine/core/Engine.h"
#include "game/menu/MainMenuDazoDudozav.h"

namespace game {

void FreeCashVideo::Watch() {
    if (!menu || waiting_) return;
    adsdk::RewardBasedVideoAd* video = menu->rewardedVideo();
    if (video && video->IsShowing()) return;
    if (!video || !video->IsLoaded()) menu->RequestRewardBasedVideo();
    waiting_ = true;
    giveUpAt_ = time().unscaledTime() + waitSeconds;
}

void FreeCashVideo::Update() {
    if (!waiting_) return;
    if (!menu) {
        waiting_ = false;
        return;
    }
    adsdk::RewardBasedVideoAd* video = menu->rewardedVideo();
    const bool ready = video && video->IsLoaded();
    if (!ready && time().unscaledTime() < giveUpAt_ && video && video->IsLoading()) return;
    waiting_ = false;
    menu->ShowReward();
}

void FreeCashVideo::Describe(engine::TypeBuilder<FreeCashVideo>& c) {
    c.FIELD(menu).FIELD(waitSeconds).METHOD(Watch).METHOD(waiting);
}

}  // namespace game
