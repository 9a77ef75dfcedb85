#include "adsdk/FullScreenAd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace adsdk {

FullScreenAd::~FullScreenAd() = default;

AdNetwork* FullScreenAd::network() const {
    return AdNetwork::Find(engine());
}

double FullScreenAd::now() const {
    AdNetwork* n = network();
    return n ? n->now() : engine().time().unscaledTime();
}

void FullScreenAd::BeginLoad(const std::string& adUnitId) {
    if (AdNetwork* n = network()) n->Record({api_, "load", {adUnitId}});
    // A newer request replaces one still on its way, as a real SDK does.
    loading_ = true;
    loadDue_ = now() + AdNetwork::kLoadSeconds;
    loadingUnit_ = adUnitId;
}

void FullScreenAd::CompleteLoad() {
    loading_ = false;
    std::string why;
    const HouseAd* ad = nullptr;
    if (loadingUnit_.empty())
        why = "no ad unit identifier";
    else if (AdNetwork* n = network())
        ad = n->Serve(format_, why);
    else
        why = "the engine has no ad network";
    if (!ad) {
        log().Warning(std::string("Ad failed to load (") + AdCatalogue::FormatName(format_) +
                      ", unit '" + loadingUnit_ + "'): " + why);
        OnAdFailedToLoad.Invoke(*this, {why});
        return;
    }
    loaded_ = *ad;
    OnAdLoaded.Invoke(*this, {});
}

void FullScreenAd::Show() {
    if (AdNetwork* n = network()) n->Record({api_, "show", {}});
    if (showing_ || !loaded_) return;
    showing_ = std::move(loaded_);
    loaded_.reset();
    completed_ = false;
    countEnds_ = now() + std::min(showing_->seconds, AdNetwork::kMaxOpenSeconds);
    overlay_ = std::make_unique<AdOverlay>(gameObject(), *showing_, [this] { Close(); });
    overlay_->SetCount(static_cast<int>(std::ceil(countEnds_ - now())));
    OnAdOpening.Invoke(*this, {});
}

void FullScreenAd::Close() {
    if (!showing_) return;
    showing_.reset();
    overlay_.reset();
    OnAdClosed.Invoke(*this, {});
}

void FullScreenAd::Update() {
    if (loading_ && now() + 1e-9 >= loadDue_) CompleteLoad();
    if (showing_) Tick();
}

void FullScreenAd::Tick() {
    const double left = countEnds_ - now();
    if (left > 1e-9) {
        overlay_->SetCount(static_cast<int>(std::ceil(left)));
        return;
    }
    if (!completed_) {
        completed_ = true;
        OnAdCompleted.Invoke(*this, {});
        if (overlay_) overlay_->OfferClose();
    }
    AdNetwork* n = network();
    if (!n || n->closesByItself()) Close();
}

void FullScreenAd::OnDestroy() {
    // The overlay's objects go with this object; only the pointer block must be given back.
    overlay_.reset();
}

void FullScreenAd::Describe(engine::TypeBuilder<FullScreenAd>& c) {
    c.METHOD(IsLoaded).METHOD(IsLoading).METHOD(IsShowing).METHOD(Show).METHOD(Close);
}

}  // namespace adsdk
