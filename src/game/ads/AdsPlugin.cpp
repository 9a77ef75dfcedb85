/*
 * Passes the game's ad requests on to the ad SDK, behind a switch read from the store. An
 * interstitial operation records itself with Note, asks Allowed, which also starts the service on
 * first use, and then works on the unit's ad, made by AdFor and kept in interstitials_. A simple
 * ad asked to show while still loading waits in showWhenLoaded_, which Update works through in
 * ShowPending. New operations that request or show must ask Allowed before touching an ad.
 */
#include "game/ads/AdsPlugin.h"

#include <algorithm>

#include "adsdk/BannerView.h"
#include "adsdk/InterstitialAd.h"
#include "engine/core/Engine.h"
#include "game/ads/MediationSettings.h"
#include "game/state/StoreKeys.h"

namespace game {

// Reuses a wrapper the engine already has, so that ads, banners and callback lists are shared by
// all callers. A new one goes into the persistent scene to outlive scene changes.
AdsPlugin& AdsPlugin::Instance(engine::Engine& engine) {
    if (auto* found = engine.FindObjectOfType<AdsPlugin>()) return *found;
    engine::GameObject* holder = engine.persistentScene().CreateObject("AdsPlugin");
    return *holder->AddComponent<AdsPlugin>();
}

// Operations call this before asking the switch, so refused calls are in the record too. Without
// an ad network nothing is recorded.
void AdsPlugin::Note(const char* op, std::vector<std::string> args) const {
    if (auto* network = adsdk::AdNetwork::Find(engine()))
        network->Record({adsdk::AdApi::Wrapper, op, std::move(args)});
}

// ---- the service and the remote switch --------------------------------------------------------

void AdsPlugin::Initialise(bool consent) {
    // Set even when the engine has no ad network, so Allowed does not repeat the start on every
    // request.
    initialised_ = true;
    personalisedAds_ = consent;
    if (auto* network = adsdk::AdNetwork::Find(engine()))
        network->Initialize(MediationSettings::AdAppId, consent);
}

// Does not ask the switch: an explicit call starts the service even while ads are off.
void AdsPlugin::initiliazePlugin(bool consent) {
    Note("initiliazePlugin", {consent ? "true" : "false"});
    Initialise(consent);
    log().Info(std::string("Ads: initialised, personalised ads ") +
               (consent ? "allowed" : "not allowed"));
}

// A stored answer outranks the accepted terms: a stored 0 means no consent even with TermsShown at
// 1, while with no stored answer TermsShown at 1 means consent.
void AdsPlugin::InitialiseWithStoredConsent() {
    // The player's stored answer when there is one; else the accepted terms, which
    // also set the holder's flag, but only when the menu starts: its panels' banners
    // come first, and the service would otherwise start without the consent given.
    const bool consent = store().HasKey(StoreKeys::userConsent)
                             ? store().GetInt(StoreKeys::userConsent) != 0
                             : MediationSettings::userConsent ||
                                   store().GetInt(StoreKeys::TermsShown) == 1;
    Initialise(consent);
    log().Info(std::string("Ads: initialised on first use, personalised ads ") +
               (consent ? "allowed" : "not allowed"));
}

// Read from the store at each use, so a change takes effect without a restart. Values other than 1
// mean off.
bool AdsPlugin::SwitchOn() const {
    return store().GetInt(StoreKeys::RemoteConfigCheck) == 1;
}

// The switch comes first, so a refused request does not start the service.
bool AdsPlugin::Allowed() {
    if (!SwitchOn()) return false;
    if (!initialised_) InitialiseWithStoredConsent();
    return true;
}

// Hiding is repeated on every update while the switch is off, which also catches banners shown
// before it was turned off. ShowPending then clears the waiting ads.
void AdsPlugin::Update() {
    if (!SwitchOn()) HideEveryBanner();
    ShowPending();
}

// ---- full-screen ads --------------------------------------------------------------------------

adsdk::InterstitialAd* AdsPlugin::interstitial(const std::string& adUnit) const {
    auto it = interstitials_.find(adUnit);
    return it == interstitials_.end() ? nullptr : it->second.get();
}

// The lookup adds an empty entry for a new unit, which is filled at once; an entry whose ad has
// gone is filled again in the same way.
adsdk::InterstitialAd& AdsPlugin::AdFor(const std::string& adUnit) {
    engine::Ptr<adsdk::InterstitialAd>& ad = interstitials_[adUnit];
    if (!ad) ad = &adsdk::InterstitialAd::Create(gameObject(), adUnit);
    return *ad;
}

// Asks the network rather than this wrapper's ads, so the count is not limited to units held here.
// Without a network nothing counts as open.
bool AdsPlugin::FullScreenOpen() const {
    auto* network = adsdk::AdNetwork::Find(engine());
    return network && network->fullScreenOpen() > 0;
}

// A unit that is loaded or loading is left alone, so repeated requests do not start a second load.
void AdsPlugin::Preload(const std::string& adUnit) {
    adsdk::InterstitialAd& ad = AdFor(adUnit);
    if (!ad.IsLoaded() && !ad.IsLoading()) ad.LoadAd(adsdk::AdRequest::Builder().Build());
}

void AdsPlugin::ShowLoaded(adsdk::InterstitialAd& ad) {
    // One full-screen ad at a time: a second one would only cover the first.
    if (ad.IsLoaded() && !FullScreenOpen()) ad.Show();
}

void AdsPlugin::requestInterstitialPreLoadAd(std::string adUnit) {
    Note("requestInterstitialPreLoadAd", {adUnit});
    if (Allowed()) Preload(adUnit);
}

// An ad that is not loaded yet is neither shown nor queued; the caller has to ask again.
void AdsPlugin::showInterstitialPreLoadAd(std::string adUnit) {
    Note("showInterstitialPreLoadAd", {adUnit});
    if (Allowed()) ShowLoaded(AdFor(adUnit));
}

void AdsPlugin::requestInterstitialAd(std::string adUnit) {
    Note("requestInterstitialAd", {adUnit});
    if (Allowed()) Preload(adUnit);
}

// A loaded ad is shown now if no other is open, and a loading one is queued once however often it
// is asked for. A unit that was never requested is ignored, as showing does not start a load.
void AdsPlugin::showInterstitialAd(std::string adUnit) {
    Note("showInterstitialAd", {adUnit});
    if (!Allowed()) return;
    adsdk::InterstitialAd& ad = AdFor(adUnit);
    if (ad.IsLoaded()) {
        ShowLoaded(ad);
        return;
    }
    if (ad.IsLoading() &&
        std::find(showWhenLoaded_.begin(), showWhenLoaded_.end(), adUnit) == showWhenLoaded_.end())
        showWhenLoaded_.push_back(adUnit);
}

// The predicate does the showing itself: true takes the unit off the queue, false keeps it for the
// next update.
void AdsPlugin::ShowPending() {
    if (showWhenLoaded_.empty()) return;
    const bool on = SwitchOn();
    std::erase_if(showWhenLoaded_, [&](const std::string& unit) {
        adsdk::InterstitialAd* ad = interstitial(unit);
        // With the switch off the wait is dropped, not paused, so turning it on again does not
        // bring up an old ad.
        if (!ad || !on) return true;
        if (ad->IsLoading()) return false;
        // Loaded (or failed): shown now if the screen is free, else given up.
        ShowLoaded(*ad);
        return true;
    });
}

// ---- the record -------------------------------------------------------------------------------

std::vector<adsdk::AdCall> AdsPlugin::Record(engine::Engine& engine) {
    // Stays empty when the engine has no ad network.
    std::vector<adsdk::AdCall> out;
    if (auto* network = adsdk::AdNetwork::Find(engine))
        for (const adsdk::AdCall& call : network->calls())
            if (call.api == adsdk::AdApi::Wrapper || call.api == adsdk::AdApi::RewardedVideo)
                out.push_back(call);
    return out;
}

void AdsPlugin::ClearRecord(engine::Engine& engine) {
    if (auto* network = adsdk::AdNetwork::Find(engine)) network->ClearCalls();
}

// Makes these operations callable by name, for instance from a click list, which passes at most
// one argument. showBannerAd and hideBannerAd are overloaded, so the casts pick the versions
// without parameters; those taking an id are not listed.
void AdsPlugin::Describe(engine::TypeBuilder<AdsPlugin>& c) {
    c.METHOD(initiliazePlugin)
        .field("initialised", &AdsPlugin::initialised_)
        .field("personalisedAds", &AdsPlugin::personalisedAds_)
        .METHOD(requestInterstitialPreLoadAd)
        .METHOD(showInterstitialPreLoadAd)
        .METHOD(requestInterstitialAd)
        .METHOD(showInterstitialAd)
        .METHOD(requestBannerAd)
        .method("showBannerAd", static_cast<void (AdsPlugin::*)()>(&AdsPlugin::showBannerAd))
        .method("hideBannerAd", static_cast<void (AdsPlugin::*)()>(&AdsPlugin::hideBannerAd))
        .METHOD(requestBigBannerAd)
        .METHOD(showBigBannerAd)
        .METHOD(hideBigBannerAd)
        .METHOD(requestExtraBigBannerAdLeft)
        .METHOD(showExtraBigBannerAdLeft)
        .METHOD(hideExtraBigBannerAdLeft)
        .METHOD(requestExtraBigBannerAdRight)
        .METHOD(showExtraBigBannerAdRight)
        .METHOD(hideExtraBigBannerAdRight)
        .METHOD(requestGameBanner)
        .METHOD(hideAllAds)
        .METHOD(showAllAds);
}

}  // namespace game
