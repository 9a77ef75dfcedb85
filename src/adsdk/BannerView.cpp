/*
 * Takes one ad unit's banner from request to screen. LoadAd starts a timed load, Update polls it,
 * and CompleteLoad stores the served ad, builds its overlay and tells the listeners. Show and Hide
 * only set a flag; Refresh combines it with the presence of an ad, so they can come before, during
 * or after a load.
 */
#include "adsdk/BannerView.h"

#include "adsdk/AdNetwork.h"
#include "engine/core/Engine.h"

namespace adsdk {

BannerView& BannerView::Create(engine::GameObject& parent, const std::string& adUnitId, AdSize size,
                               AdPosition position) {
    engine::GameObject* holder = parent.scene()->CreateObject("BannerView " + adUnitId, &parent);
    auto* view = holder->AddComponent<BannerView>();
    view->adUnitId = adUnitId;
    view->size = size;
    view->position = position;
    return *view;
}

AdNetwork* BannerView::network() const {
    return AdNetwork::Find(engine());
}

// Loads are timed on the network's clock, or on the engine's unscaled time when there is no
// network.
double BannerView::now() const {
    AdNetwork* n = network();
    return n ? n->now() : engine().time().unscaledTime();
}

void BannerView::Record(const char* op, const std::string& arg) const {
    if (AdNetwork* n = network()) n->Record({AdApi::Banner, op, {arg}});
}

void BannerView::LoadAd(const AdRequest&) {
    Record("load", adUnitId);
    load_.Begin(adUnitId, now());
}

void BannerView::Show() {
    Record("show", adUnitId);
    shown_ = true;
    Refresh();
}

void BannerView::Hide() {
    Record("hide", adUnitId);
    shown_ = false;
    Refresh();
}

void BannerView::Click() {
    // Being visible also means that there is an ad, so reading ad_ below is valid. An ad without a
    // url still raises OnAdOpening.
    if (!IsVisible()) return;
    Record("click", ad_->url);
    if (!ad_->url.empty()) engine().device().OpenURL(ad_->url);
    OnAdOpening.Invoke(*this, {});
}

void BannerView::CompleteLoad() {
    std::string why;
    const HouseAd* served = load_.Complete(network(), AdFormat::Banner, why);
    if (!served) {
        // A banner that fails to refresh keeps the ad it has.
        log().Warning("Ad failed to load (banner, unit '" + adUnitId + "'): " + why);
        OnAdFailedToLoad.Invoke(*this, {why});
        return;
    }
    // Kept as a copy, so the banner does not depend on the pointer it was served.
    ad_ = *served;
    overlay_ =
        std::make_unique<BannerOverlay>(gameObject(), *ad_, size, position, [this] { Click(); });
    // Applies the current flag to the new overlay before listeners run, so a banner hidden during
    // the load stays down.
    Refresh();
    OnAdLoaded.Invoke(*this, {});
}

void BannerView::Refresh() {
    if (overlay_) overlay_->SetVisible(IsVisible());
}

void BannerView::Update() {
    if (load_.Due(now())) CompleteLoad();
}

void BannerView::OnDestroy() {
    overlay_.reset();
}

void BannerView::Describe(engine::TypeBuilder<BannerView>& c) {
    c.FIELD(adUnitId)
        .FIELD(size)
        .FIELD(position)
        .METHOD(Show)
        .METHOD(Hide)
        .METHOD(Click)
        .METHOD(IsLoaded)
        .METHOD(IsLoading)
        .METHOD(IsShown)
        .METHOD(IsVisible);
}

}  // namespace adsdk
