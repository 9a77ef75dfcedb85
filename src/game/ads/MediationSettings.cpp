/*
 * Keeps the ad settings in static fields, shared by the whole process, and fills them from a
 * `DeploymentSettings`. One table ties each ad unit's name to its field and serves both the
 * filling and the lookup from identifier back to name.
 */
#include "game/ads/MediationSettings.h"

#include "game/ads/DeploymentSettings.h"

namespace game {

// The table holds pointers to the fields, not copies, so it stays right after each `Apply`. Each
// role is also the setting's name in the deployment file, so the two must be spelled alike.
const std::vector<MediationSettings::AdUnit>& MediationSettings::AdUnits() {
    static const std::vector<AdUnit> units = {
        {"bannerAdUnitId", &bannerAdUnitId},
        {"banner2AdUnitId", &banner2AdUnitId},
        {"ExtraBigbannerLeftAdUnitId", &ExtraBigbannerLeftAdUnitId},
        {"ExtraBigbannerRightAdUnitId", &ExtraBigbannerRightAdUnitId},
        {"InterstitialSimpleLoadAdUnitId", &InterstitialSimpleLoadAdUnitId},
        {"InterstitialPreLoadAdUnitId", &InterstitialPreLoadAdUnitId},
        {"InterstitialPreLoadAdUnit", &InterstitialPreLoadAdUnit},
        {"rewardedAdUnitId", &rewardedAdUnitId},
    };
    return units;
}

std::string MediationSettings::RoleOf(std::string_view id) {
    // A unit without a value holds an empty identifier, and an empty `id` would otherwise match
    // it.
    if (id.empty()) return {};
    // The first match wins: if `bannerAdUnitId` and `banner2AdUnitId` hold the same identifier,
    // the answer is "bannerAdUnitId".
    for (const AdUnit& unit : AdUnits())
        if (*unit.id == id) return unit.role;
    return {};
}

// Overwrites every field it covers, with an empty text where the setting is missing, so a value
// assigned directly lasts only until the next call. `userConsent` is left alone.
void MediationSettings::Apply(const DeploymentSettings& settings) {
    AdAppId = settings.Get("AdAppId");
    for (const AdUnit& unit : AdUnits()) *unit.id = settings.Get(unit.role);
    banner1Size = settings.Get("banner1Size");
    banner2Size = settings.Get("banner2Size");
    ExtraBigBannerSizeSmall = settings.Get("ExtraBigBannerSizeSmall");
    BannerGamePlay = settings.Get("BannerGamePlay");
    banner1Position = settings.Get("banner1Position");
    banner2Position = settings.Get("banner2Position");
    ExtraBigbannerLeftPosition = settings.Get("ExtraBigbannerLeftPosition");
    ExtraBigbannerRightPosition = settings.Get("ExtraBigbannerRightPosition");
    BannerGamePlayPosition = settings.Get("BannerGamePlayPosition");
}

void MediationSettings::Describe(engine::TypeBuilder<MediationSettings>& c) {
    c.STATIC_FIELD(AdAppId)
        .STATIC_FIELD(bannerAdUnitId)
        .STATIC_FIELD(banner2AdUnitId)
        .STATIC_FIELD(ExtraBigbannerLeftAdUnitId)
        .STATIC_FIELD(ExtraBigbannerRightAdUnitId)
        .STATIC_FIELD(InterstitialSimpleLoadAdUnitId)
        .STATIC_FIELD(InterstitialPreLoadAdUnitId)
        .STATIC_FIELD(InterstitialPreLoadAdUnit)
        .STATIC_FIELD(rewardedAdUnitId)
        .STATIC_FIELD(banner1Size)
        .STATIC_FIELD(banner2Size)
        .STATIC_FIELD(ExtraBigBannerSizeSmall)
        .STATIC_FIELD(BannerGamePlay)
        .STATIC_FIELD(banner1Position)
        .STATIC_FIELD(banner2Position)
        .STATIC_FIELD(ExtraBigbannerLeftPosition)
        .STATIC_FIELD(ExtraBigbannerRightPosition)
        .STATIC_FIELD(BannerGamePlayPosition)
        .STATIC_FIELD(userConsent);
}

}  // namespace game
