// The wrapper's banners and its hide-all and show-all lists.
#include "adsdk/BannerView.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/MediationSettings.h"

namespace game {

// The slot functions build their value from the settings on each call, so a changed ad unit is
// noticed at the next request or show.
AdsPlugin::BannerSlot AdsPlugin::SmallBanner() {
    return {"small", MediationSettings::bannerAdUnitId, MediationSettings::banner1Size,
            MediationSettings::banner1Position};
}
AdsPlugin::BannerSlot AdsPlugin::BigBanner() {
    return {"big", MediationSettings::banner2AdUnitId, MediationSettings::banner2Size,
            MediationSettings::banner2Position};
}
// The left banner has no size setting of its own: it is the right one's twin.
AdsPlugin::BannerSlot AdsPlugin::LeftBanner() {
    return {"left", MediationSettings::ExtraBigbannerLeftAdUnitId,
            MediationSettings::ExtraBigBannerSizeSmall,
            MediationSettings::ExtraBigbannerLeftPosition};
}
// Shares its size with the left banner but has its own key, unit and position, so the two are
// separate views.
AdsPlugin::BannerSlot AdsPlugin::RightBanner() {
    return {"right", MediationSettings::ExtraBigbannerRightAdUnitId,
            MediationSettings::ExtraBigBannerSizeSmall,
            MediationSettings::ExtraBigbannerRightPosition};
}
// The prefix keeps gameplay units apart from the fixed roles: a unit called "small" is stored as
// "game small" and cannot take the small banner's place.
AdsPlugin::BannerSlot AdsPlugin::GameBanner(const std::string& id) {
    return {"game " + id, id, MediationSettings::BannerGamePlay,
            MediationSettings::BannerGamePlayPosition};
}

// Looks up without adding an entry, so asking about a banner does not create one.
adsdk::BannerView* AdsPlugin::banner(const std::string& slot) const {
    auto it = banners_.find(slot);
    return it == banners_.end() ? nullptr : it->second.get();
}

// Returns the slot's view, making it when there is none. The unit is compared on every call, but
// size and position are read only at creation, so a change to those alone leaves an existing
// banner as it is.
adsdk::BannerView& AdsPlugin::ViewFor(const BannerSlot& slot) {
    engine::Ptr<adsdk::BannerView>& view = banners_[slot.key];
    // A unit changed by the deployment gets a banner of its own.
    if (view && view->adUnitId != slot.adUnitId) {
        // Taken down before it is destroyed, and the entry is then cleared so that the code below
        // builds the replacement.
        view->Hide();
        Destroy(&view->gameObject());
        view = nullptr;
    }
    if (view) return *view;
    // Starts with the value the warning promises for a size text that is not recognised; the
    // position below works the same way.
    adsdk::AdSize size = adsdk::AdSize::Banner;
    if (!adsdk::AdLayout::Parse(slot.size, size))
        log().Warning("Ads: unknown banner size \"" + slot.size + "\" for the " + slot.key +
                      " banner; it shows as a Banner");
    adsdk::AdPosition position = adsdk::AdPosition::Bottom;
    if (!adsdk::AdLayout::Parse(slot.position, position))
        log().Warning("Ads: unknown banner position \"" + slot.position + "\" for the " + slot.key +
                      " banner; it shows at the Bottom");
    view = &adsdk::BannerView::Create(gameObject(), slot.adUnitId, size, position);
    return *view;
}

// Only a load under way blocks a new one. Unlike Preload for full-screen ads, a banner that
// already has an ad loads again.
void AdsPlugin::RequestBanner(const BannerSlot& slot) {
    if (!Allowed()) return;
    adsdk::BannerView& view = ViewFor(slot);
    if (!view.IsLoading()) view.LoadAd(adsdk::AdRequest::Builder().Build());
}

// Makes the view if needed but starts no load; that is left to RequestBanner.
void AdsPlugin::ShowBanner(const BannerSlot& slot) {
    if (Allowed()) ViewFor(slot).Show();
}

void AdsPlugin::HideBanner(const BannerSlot& slot) {
    // Not behind the switch: taking a banner down never shows an ad, and a
    // switch turned off must not leave one up.
    if (adsdk::BannerView* view = banner(slot.key); view && view->IsShown()) view->Hide();
}

// Views stay in banners_ with their ads, so they can be shown again later. Entries whose view has
// gone are skipped.
void AdsPlugin::HideEveryBanner() {
    for (auto& [key, view] : banners_)
        if (view && view->IsShown()) view->Hide();
}

// The banner operations share this pattern: record the call first, then act on the slot. The
// record therefore holds requests that the switch turns down.
void AdsPlugin::requestBannerAd() {
    Note("requestBannerAd");
    RequestBanner(SmallBanner());
}
void AdsPlugin::showBannerAd() {
    Note("showBannerAd");
    ShowBanner(SmallBanner());
}
// Only the slot's key matters for hiding, so a unit changed in the settings since the banner went
// up does not keep it from being found.
void AdsPlugin::hideBannerAd() {
    Note("hideBannerAd");
    HideBanner(SmallBanner());
}
void AdsPlugin::requestBigBannerAd() {
    Note("requestBigBannerAd");
    RequestBanner(BigBanner());
}
void AdsPlugin::showBigBannerAd() {
    Note("showBigBannerAd");
    ShowBanner(BigBanner());
}
void AdsPlugin::hideBigBannerAd() {
    Note("hideBigBannerAd");
    HideBanner(BigBanner());
}
void AdsPlugin::requestExtraBigBannerAdLeft() {
    Note("requestExtraBigBannerAdLeft");
    RequestBanner(LeftBanner());
}
void AdsPlugin::showExtraBigBannerAdLeft() {
    Note("showExtraBigBannerAdLeft");
    ShowBanner(LeftBanner());
}
// Takes down the left banner alone; the right one is hidden by its own operation.
void AdsPlugin::hideExtraBigBannerAdLeft() {
    Note("hideExtraBigBannerAdLeft");
    HideBanner(LeftBanner());
}
void AdsPlugin::requestExtraBigBannerAdRight() {
    Note("requestExtraBigBannerAdRight");
    RequestBanner(RightBanner());
}
void AdsPlugin::showExtraBigBannerAdRight() {
    Note("showExtraBigBannerAdRight");
    ShowBanner(RightBanner());
}
void AdsPlugin::hideExtraBigBannerAdRight() {
    Note("hideExtraBigBannerAdRight");
    HideBanner(RightBanner());
}
// Each id gets its own view, so several gameplay banners can exist side by side; asking for one
// does not hide another.
void AdsPlugin::requestGameBanner(std::string id) {
    Note("requestGameBanner", {id});
    RequestBanner(GameBanner(id));
}
void AdsPlugin::showBannerAd(std::string id) {
    Note("showBannerAd", {id});
    ShowBanner(GameBanner(id));
}
// The id must be the one used to show the banner; an unknown id is recorded and otherwise does
// nothing.
void AdsPlugin::hideBannerAd(std::string id) {
    Note("hideBannerAd", {id});
    HideBanner(GameBanner(id));
}

// Runs whatever components put in the list, so a banner without an entry there is not touched. The
// switch is not asked, in keeping with HideBanner.
void AdsPlugin::hideAllAds() {
    Note("hideAllAds");
    hideAll_.CallAll();
}

// The switch is not asked here; operations on the list that call this wrapper's show functions
// meet it there.
void AdsPlugin::showAllAds() {
    Note("showAllAds");
    showAll_.CallAll();
}

}  // namespace game
