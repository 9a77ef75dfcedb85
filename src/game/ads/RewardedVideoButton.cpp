/*
 * Turns a press into a timed wait for a rewarded video. Watch requests one if none is loaded and
 * sets a deadline; Update ends the wait and calls Present, which shows the video only if it has
 * loaded.
 */
#include "game/ads/RewardedVideoButton.h"

#include "adsdk/RewardBasedVideoAd.h"
#include "engine/core/Engine.h"
#include "game/ads/MediationSettings.h"

namespace game {

adsdk::RewardBasedVideoAd* RewardedVideoButton::video() {
    return &adsdk::RewardBasedVideoAd::Instance(engine());
}

void RewardedVideoButton::Request() {
    if (adsdk::RewardBasedVideoAd* v = video())
        v->LoadAd(adsdk::AdRequest::Builder().Build(), MediationSettings::rewardedAdUnitId);
}

void RewardedVideoButton::Present() {
    if (adsdk::RewardBasedVideoAd* v = video(); v && v->IsLoaded()) v->Show();
}

void RewardedVideoButton::Watch() {
    // A second press during a wait is ignored, so it neither repeats the request nor extends the
    // deadline.
    if (!connected() || waiting_) return;
    adsdk::RewardBasedVideoAd* v = video();
    if (v && v->IsShowing()) return;
    if (!v || !v->IsLoaded()) Request();
    waiting_ = true;
    giveUpAt_ = time().unscaledTime() + waitSeconds;
}

void RewardedVideoButton::Update() {
    if (!waiting_) return;
    if (!connected()) {
        waiting_ = false;
        return;
    }
    adsdk::RewardBasedVideoAd* v = video();
    const bool ready = v && v->IsLoaded();
    // Waiting goes on only while the video is still loading and time remains; a load that stops
    // early ends it before the deadline.
    if (!ready && time().unscaledTime() < giveUpAt_ && v && v->IsLoading()) return;
    waiting_ = false;
    Present();
}

void RewardedVideoButton::Describe(engine::TypeBuilder<RewardedVideoButton>& c) {
    c.FIELD(waitSeconds).METHOD(Watch).METHOD(waiting);
}

}  // namespace game
