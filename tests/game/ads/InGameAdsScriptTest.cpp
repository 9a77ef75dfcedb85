/*
 * Runs InGameAdsScript through game time and reads which billboards stand under its parent object.
 * Build fills in the script on an inactive object and activates it last, Run moves the time on,
 * and Up lists the living billboards by number. A turn begins every 10 s and its billboard goes 9
 * s after it came, which leaves a gap of 1 s between turns.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/scene/Template.h"
#include "game/ads/InGameAdsScript.h"

namespace {

using adstest::AdsTest;
using engine::GameObject;
using game::InGameAdsScript;

class BillboardsTest : public AdsTest {
  protected:
    void Build(int billboards) {
        parent = engine->scene().CreateObject("Spot");
        parent->transform().SetLocalPosition({100, 0, 50});
        // The holder stays inactive until the fields are set, so that the script finds its parent
        // and billboards when it is enabled.
        GameObject* holder = Inactive("Ads");
        script = holder->AddComponent<InGameAdsScript>();
        script->ParentOfAds = parent;
        script->NewPosition = {0, 2, 0};
        for (int k = 1; k <= billboards; ++k)
            script->Ads.push_back(engine->resources().Get<engine::Template>(
                "templates/ads/Billboard" + std::to_string(k)));
        holder->SetActive(true);
    }
    /// The billboards up under the spot, by number ("" for none, "12" for two).
    std::string Up() const {
        std::string out;
        // A billboard being destroyed can still be among the children, so it is skipped.
        // "Billboard" has nine letters, so the character at index 9 is the number.
        for (const auto& child : parent->children())
            if (!child->destroyPending()) out += child->name().substr(9, 1);
        return out;
    }

    GameObject* parent = nullptr;
    InGameAdsScript* script = nullptr;
};

TEST_F(BillboardsTest, ThreeBillboardsTakeTurnsEveryTenSecondsEachUpForNine) {
    Build(3);
    ASSERT_EQ(parent->children().size(), 1u);
    const GameObject& first = *parent->children()[0];
    // NewPosition is taken in the parent's space: the parent's own offset of (100, 0, 50) does not
    // show in the local position.
    EXPECT_EQ(first.transform().localPosition(), engine::Vector3(0, 2, 0));
    EXPECT_EQ(first.transform().localScale(), engine::Vector3::one());
    EXPECT_TRUE(first.activeInHierarchy());
    struct Turn {
        float at;
        const char* up;
    } turns[] = {{0.5f, "1"},  {8.9f, "1"}, {9.1f, ""},   {10.1f, "2"}, {19.1f, ""},
                 {20.1f, "3"}, {29.1f, ""}, {30.1f, "1"}, {40.1f, "2"}, {50.1f, "3"}};
    float now = 0;
    for (const Turn& t : turns) {
        // The table holds absolute times while Run takes a duration, so the second row runs for
        // 8.9 - 0.5 = 8.4 s.
        Run(t.at - now);
        now = t.at;
        EXPECT_EQ(Up(), t.up) << "at " << t.at << " s";
    }
}

TEST_F(BillboardsTest, WithoutBillboardsNothingIsShown) {
    Build(0);
    EXPECT_TRUE(script->CallCheck);
    EXPECT_EQ(script->counter, 0);
    Run(25);
    EXPECT_EQ(Up(), "");
}

TEST_F(BillboardsTest, DisablingStopsTheTurnsAndTheBillboardUpStillGoes) {
    Build(3);
    Run(4);
    script->SetEnabled(false);
    EXPECT_FALSE(script->CallCheck);
    // 4 + 5.5 = 9.5 s, past the 9 s at which the first billboard goes, even though the script is
    // disabled by then.
    Run(5.5f);
    EXPECT_EQ(Up(), "");
    Run(20);
    EXPECT_EQ(Up(), "");
}

TEST_F(BillboardsTest, EnabledAgainWithinATurnItRunsOneChainOnly) {
    Build(3);
    Run(4);
    script->SetEnabled(false);
    Run(1);
    script->SetEnabled(true);  // at 5 s: the first billboard again
    EXPECT_EQ(Up(), "11");
    // The old chain would have shown the second one at 10 s.
    Run(5.5f);
    // At 10.5 s the billboard from 0 s is gone and the one from 5 s stays until 14 s. The new
    // chain then shows the second at 15 s and the third at 25 s.
    EXPECT_EQ(Up(), "1");
    Run(5);
    EXPECT_EQ(Up(), "2");
    Run(10);
    EXPECT_EQ(Up(), "3");
}

}  // namespace
