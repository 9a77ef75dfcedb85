/*
 * Runs a covering ad through its stages, driven by Update: a pending load, a loaded ad, then a
 * showing one. Show moves the ad from loaded_ to showing_ and opens the overlay; Tick runs the
 * count, reports completion once and then offers the close button; Close ends it. The network is
 * told of each opening and closing, and OnDestroy reports the closing if the ad is still open.
 */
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
    load_.Begin(adUnitId, now());
}

void FullScreenAd::CompleteLoad() {
    std::string why;
    const HouseAd* ad = load_.Complete(network(), format_, why);
    if (!ad) {
        log().Warning(std::string("Ad failed to load (") + AdCatalogue::FormatName(format_) +
                      ", unit '" + load_.adUnitId() + "'): " + why);
        OnAdFailedToLoad.Invoke(*this, {why});
        return;
    }
    loaded_ = *ad;
    OnAdLoaded.Invoke(*this, {});
}

void FullScreenAd::Show() {
    if (AdNetwork* n = network()) n->Record({api_, "show", {}});
    // The call is recorded before this test, so refused shows are in the record too. A show while
    // an ad is open leaves the next loaded ad in place.
    if (showing_ || !loaded_) return;
    showing_ = std::move(loaded_);
    // Moving out of an optional leaves it holding a value, so without the reset IsLoaded would
    // stay true.
    loaded_.reset();
    completed_ = false;
    closeOffered_ = false;
    // The ad's own length is capped, so a long one cannot hold the screen beyond the network's
    // limit.
    countSeconds_ = std::min(showing_->seconds, AdNetwork::kMaxOpenSeconds);
    countEnds_ = now() + countSeconds_;
    overlay_ = std::make_unique<AdOverlay>(
        gameObject(), *showing_, [this] { Close(); }, [this] { OpenPage(); });
    overlay_->SetCount(static_cast<int>(std::ceil(countEnds_ - now())));
    if (AdNetwork* n = network()) n->FullScreenOpened();
    OnAdOpening.Invoke(*this, {});
}

void FullScreenAd::Close() {
    // Makes a second call harmless. The state is cleared before OnAdClosed, so a listener may show
    // the next ad at once. Closing before the count ends means OnAdCompleted is not raised.
    if (!showing_) return;
    showing_.reset();
    overlay_.reset();
    if (AdNetwork* n = network()) n->FullScreenClosed();
    OnAdClosed.Invoke(*this, {});
}

void FullScreenAd::OpenPage() {
    if (!showing_ || showing_->url.empty()) return;
    if (AdNetwork* n = network()) n->Record({api_, "click", {showing_->url}});
    engine().device().OpenURL(showing_->url);
}

void FullScreenAd::Update() {
    if (load_.Due(now())) CompleteLoad();
    if (showing_) Tick();
}

void FullScreenAd::Tick() {
    const double left = countEnds_ - now();
    // With 2.3 of 5 seconds left the overlay shows 3 and a progress of 0.54. The tolerance keeps a
    // rounding remainder from counting as another second.
    if (left > 1e-9) {
        overlay_->SetCount(static_cast<int>(std::ceil(left)),
                           static_cast<float>(1 - left / countSeconds_));
        return;
    }
    if (!completed_) {
        completed_ = true;
        OnAdCompleted.Invoke(*this, {});
    }
    AdNetwork* n = network();
    // The close button shows for a frame even when nobody will press it, so a
    // screenshot can catch it.
    if (closeOffered_ && (!n || n->closesByItself())) {
        Close();
        return;
    }
    if (!closeOffered_) {
        closeOffered_ = true;
        // A completion listener may have closed the ad just above, which leaves no overlay.
        if (overlay_) overlay_->OfferClose();
    }
}

void FullScreenAd::OnDestroy() {
    // The overlay's objects go with this object; only the pointer block must be given back.
    if (showing_)
        if (AdNetwork* n = network()) n->FullScreenClosed();
    overlay_.reset();
}

void FullScreenAd::Describe(engine::TypeBuilder<FullScreenAd>& c) {
    c.METHOD(IsLoaded).METHOD(IsLoading).METHOD(IsShowing).METHOD(Show).METHOD(Close);
}

}  // namespace adsdk
