/*
 * Checks that deployment settings are parsed with useful errors, that an override reaches the ad
 * unit ids, and that the ads plugin obeys the remote switch. The parsing tests need no engine:
 * they feed Parse the shipped JSON file or short literals. The other tests build an engine with
 * app::CreateGameEngine. The ad unit ids and the consent flag are static in MediationSettings, so
 * engines in one process share them and creating an engine sets them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/MediationSettings.h"

namespace {

using game::DeploymentSettings;
using game::MediationSettings;

TEST(DeploymentSettings, TheShippedFileHasEveryNameAndDistinctAdUnits) {
    std::ifstream in(WR_SOURCE_DIR "/assets/config/deployment.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::vector<std::string> missing;
    auto values = DeploymentSettings::Parse(text.str(), "deployment.json", error, missing);
    ASSERT_TRUE(values) << error;
    EXPECT_TRUE(missing.empty()) << missing.front();
    std::set<std::string> ids;
    for (const auto& unit : MediationSettings::AdUnits()) {
        const std::string& id = values->at(unit.role);
        EXPECT_FALSE(id.empty()) << unit.role;
        // insert().second is false when the id is already in the set, so two roles with one id
        // fail here under the name of the later role.
        EXPECT_TRUE(ids.insert(id).second) << unit.role << " repeats " << id;
    }
    for (const auto& [name, value] : *values) {
        // Settings are picked by the ending of their name, so a new address setting is checked too
        // as long as it keeps one of these endings.
        if (name.ends_with("Url") || name.ends_with("Endpoint")) {
            EXPECT_TRUE(value.starts_with("https://")) << name;
        }
    }
}

TEST(DeploymentSettings, BadFilesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{ \"AdAppId\": ", "d.json:1: "},
        {"[1, 2]", "one object of names and values"},
        {"{\n \"AdAppId\": [1] }", "d.json:2: \"AdAppId\" must be"},
        {"{ \"StorePageUrl\": null }", "\"StorePageUrl\" must be"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::vector<std::string> missing;
        EXPECT_FALSE(DeploymentSettings::Parse(c.text, "d.json", error, missing)) << c.text;
        // The expected text is searched for inside the error, so each case pins down one part of
        // it. In the third case the bad value stands after the first line break, hence
        // "d.json:2:".
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
    std::string error;
    std::vector<std::string> missing;
    auto values = DeploymentSettings::Parse(R"({"AdAppId": "x", "ShowAdsAndroidDefault": true,
                                               "Other": 3})",
                                            "d.json", error, missing);
    ASSERT_TRUE(values);
    // Values that are not strings come back as their text: true as "true" and 3 as "3".
    EXPECT_EQ(values->at("ShowAdsAndroidDefault"), "true");
    EXPECT_EQ(values->at("Other"), "3");
    // Of the three names given, "Other" is accepted but is not an expected one. That leaves two
    // expected names found, and the rest are reported as missing without making Parse fail.
    EXPECT_EQ(missing.size(), DeploymentSettings::Names().size() - 2);
}

TEST(DeploymentSettings, AnOverrideReachesTheAdUnitsAndANewEngineStartsAfresh) {
    auto e = app::CreateGameEngine({});
    auto* settings = DeploymentSettings::Find(*e);
    ASSERT_NE(settings, nullptr);
    // This has to be a copy, because Override changes the static string itself and the shipped id
    // is compared again at the end.
    const std::string shipped = MediationSettings::rewardedAdUnitId;
    EXPECT_EQ(MediationSettings::RoleOf(shipped), "rewardedAdUnitId");
    EXPECT_TRUE(settings->Override("rewardedAdUnitId", "unit-x"));
    EXPECT_EQ(MediationSettings::rewardedAdUnitId, "unit-x");
    EXPECT_EQ(MediationSettings::RoleOf("unit-x"), "rewardedAdUnitId");
    EXPECT_EQ(MediationSettings::RoleOf(""), "");
    EXPECT_FALSE(settings->Override("NoSuchSetting", "x"));
    EXPECT_EQ(settings->Get("NoSuchSetting"), "");
    MediationSettings::userConsent = true;
    // The first engine is still alive here, so it is the creation of the second one that restores
    // the id and clears the consent.
    auto next = app::CreateGameEngine({});
    EXPECT_EQ(MediationSettings::rewardedAdUnitId, shipped);
    EXPECT_FALSE(MediationSettings::userConsent);
}

TEST(AdsPlugin, RecordsEveryCallButActsOnlyWhenTheRemoteSwitchIsOne) {
    auto e = app::CreateGameEngine({});
    game::AdsPlugin& ads = game::AdsPlugin::Instance(*e);
    EXPECT_EQ(&game::AdsPlugin::Instance(*e), &ads);
    for (int32_t remote : {0, 2, -1}) {
        e->store().SetInt("RemoteConfigCheck", remote);
        ads.requestInterstitialPreLoadAd("u");
        ads.showInterstitialPreLoadAd("u");
    }
    // Three switch values times two calls make six records, although none of the calls was acted
    // on.
    EXPECT_EQ(game::AdsPlugin::Record(*e).size(), 6u);
    EXPECT_EQ(ads.gameObject().children().size(), 0u);  // no ad was even made
    // With the switch at 1 a request adds one child under the plugin's object, and a repeat for
    // the same unit while that load is under way adds no second one.
    e->store().SetInt("RemoteConfigCheck", 1);
    ads.requestInterstitialPreLoadAd("u");
    ads.requestInterstitialPreLoadAd("u");  // one load on its way is enough
    EXPECT_EQ(ads.gameObject().children().size(), 1u);
    game::AdsPlugin::ClearRecord(*e);
    EXPECT_TRUE(game::AdsPlugin::Record(*e).empty());
}

}  // namespace
