/*
 * Forwards the video operations of the base button to the menu, so the button holds no ad of its
 * own.
 */
#include "game/menu/FreeCashVideo.h"

#include "adsdk/RewardBasedVideoAd.h"
#include "engine/core/Engine.h"
#include "game/menu/MainMenuDazoDudozav.h"

namespace game {

adsdk::RewardBasedVideoAd* FreeCashVideo::video() {
    // A button without a menu reports no video, and its requests do nothing.
    return menu ? menu->rewardedVideo() : nullptr;
}

void FreeCashVideo::Request() {
    if (menu) menu->RequestRewardBasedVideo();
}

void FreeCashVideo::Present() {
    if (menu) menu->ShowReward();
}

void FreeCashVideo::Describe(engine::TypeBuilder<FreeCashVideo>& c) {
    c.base<RewardedVideoButton>().FIELD(menu);
}

}  // namespace game
