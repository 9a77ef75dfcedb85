/*
 * Presses the rewarded video button through Watch and follows the video by its recorded calls and
 * its state. One press loads the video, waits, and shows it once it has loaded. Further presses
 * while waiting or playing add no call.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "adsdk/RewardBasedVideoAd.h"
#include "game/ads/RewardedVideoButton.h"

namespace {

using adstest::AdsTest;

class RewardedButtonTest : public AdsTest {
  protected:
    RewardedButtonTest() {
        button = engine->scene().CreateObject("Watch")->AddComponent<game::RewardedVideoButton>();
    }
    adsdk::RewardBasedVideoAd& video() { return adsdk::RewardBasedVideoAd::Instance(*engine); }
    game::RewardedVideoButton* button = nullptr;
};

TEST_F(RewardedButtonTest, OnePressLoadsTheVideoAndShowsItOnceLoaded) {
    int closed = 0;
    video().OnAdClosed.AddListener([&](auto&, auto&) { ++closed; });
    button->Watch();
    EXPECT_TRUE(button->waiting());
    EXPECT_EQ(Calls(), "rewarded.load(rewardedAdUnitId)");
    button->Watch();  // a second press while waiting changes nothing
    Run(0.5f);
    EXPECT_TRUE(video().IsShowing());
    EXPECT_FALSE(button->waiting());
    EXPECT_EQ(Calls(), "rewarded.load(rewardedAdUnitId) rewarded.show()");
    button->Watch();  // nor one while the video plays
    // Long enough for the video to end and close, which must happen once in spite of three
    // presses.
    Run(5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Calls(), "rewarded.load(rewardedAdUnitId) rewarded.show()");
}

TEST_F(RewardedButtonTest, WhenNoVideoArrivesThePressEndsWithNothingShown) {
    game::MediationSettings::rewardedAdUnitId.clear();
    button->waitSeconds = 1;
    button->Watch();
    // No video comes without an ad unit id, and at 1.5 s the wait of 1 s has run out.
    Run(1.5f);
    EXPECT_FALSE(button->waiting());
    EXPECT_FALSE(video().IsShowing());
}

}  // namespace
