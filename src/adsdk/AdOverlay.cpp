/*
 * Builds the screen of an open full-screen ad and takes it from counting to closable. The
 * constructor creates every object under one root and registers a pointer blocker; the destructor
 * takes both away. In between the owner calls SetCount while the count runs and OfferClose at its
 * end, as this class keeps no time of its own.
 */
#include "adsdk/AdOverlay.h"

#include "adsdk/AdUi.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace adsdk {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kInk = Color::white();
constexpr Color kCallToAction{0.98f, 0.55f, 0.12f, 1};

}  // namespace

AdOverlay::AdOverlay(GameObject& parent, const HouseAd& ad, std::function<void()> onClose,
                     std::function<void()> onPage)
    : engine_(parent.engine()), video_(ad.format == AdFormat::Rewarded) {
    root_ = AdUi::Element(parent, "AdOverlay", {0, 0}, {1, 1}, {}, {});
    root_->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    GameObject* backdrop = AdUi::Element(*root_, "Backdrop", {0, 0}, {1, 1}, {}, {});
    AdUi::Picture(*backdrop, "", ad.color, true);
    if (!ad.picture.empty())
        AdUi::Picture(
            *AdUi::Element(*backdrop, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {240, 240}),
            ad.picture, kInk);
    AdUi::Label(*AdUi::Element(*backdrop, "Title", {0, 0.5f}, {1, 0.5f}, {0, -20}, {-160, 90}),
                ad.title, 64, kInk, true);
    AdUi::Label(*AdUi::Element(*backdrop, "Text", {0, 0.5f}, {1, 0.5f}, {0, -90}, {-240, 60}),
                ad.text, 32, kInk);
    // The page button needs both an address and a handler; without either one the ad is shown with
    // no button, and onPage is dropped.
    if (!ad.url.empty() && onPage) {
        GameObject* page =
            AdUi::Element(*backdrop, "Page", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {340, 84});
        AdUi::Picture(*page, "", kCallToAction, true);
        page->AddComponent<engine::Button>()->onClick.AddListener(std::move(onPage));
        AdUi::Label(*AdUi::Element(*page, "Label", {0, 0}, {1, 1}, {}, {}),
                    video_ ? "GET THE GAME" : "PLAY NOW", 34, kInk, true);
    }
    AdUi::Label(*AdUi::Element(*backdrop, "Badge", {0, 1}, {0, 1}, {60, -40}, {80, 40}), "Ad", 26,
                Color{1, 1, 1, 0.7f}, true);
    count_ = AdUi::Element(*backdrop, "Count", {1, 1}, {1, 1}, {-130, -60}, {240, 80});
    AdUi::Label(*count_, "", 36, kInk);
    close_ = AdUi::Element(*backdrop, "Close", {1, 1}, {1, 1}, {-70, -60}, {96, 96});
    AdUi::Picture(*close_, "", Color{0, 0, 0, 0.6f}, true);
    close_->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClose));
    AdUi::Label(*AdUi::Element(*close_, "X", {0, 0}, {1, 1}, {}, {}), "X", 48, kInk, true);
    // Built now but kept inactive, so the ad cannot be closed by hand before OfferClose.
    close_->SetActive(false);
    if (video_) AddVideoBar(*backdrop);
    // The event system is optional. Without it blocker_ stays 0, which the destructor reads as
    // nothing to remove.
    if (auto* events = engine_.service<engine::EventSystem>())
        blocker_ = events->AddBlocker(kSortingOrder);
}

// Only rewarded videos get this bar. For other ads bar_ stays null, which is why SetCount and
// OfferClose test it.
void AdOverlay::AddVideoBar(GameObject& backdrop) {
    GameObject* track = AdUi::Element(backdrop, "Track", {0, 0}, {1, 0}, {0, 30}, {-120, 14});
    AdUi::Picture(*track, "", Color{0, 0, 0, 0.45f});
    GameObject* bar = AdUi::Element(*track, "Played", {0, 0}, {1, 1}, {}, {});
    bar_ = AdUi::Picture(*bar, "", Color{1, 0.85f, 0.25f, 1});
    bar_->fillMethod = engine::FillMethod::Horizontal;
    bar_->SetFillAmount(0);
}

AdOverlay::~AdOverlay() {
    if (blocker_)
        if (auto* events = engine_.service<engine::EventSystem>()) events->RemoveBlocker(blocker_);
    // The other objects were all built beneath the root, so it is the only one destroyed here.
    if (root_) engine_.Destroy(root_.get());
}

// With 3 seconds left a video reads "Reward in 3" and an interstitial "3"; at 0 or below the label
// is cleared. The bar is set first, so it moves even when the label is gone.
void AdOverlay::SetCount(int secondsLeft, float played) {
    if (bar_) bar_->SetFillAmount(played);
    if (!count_) return;
    auto* label = count_->GetComponent<engine::Text>();
    if (!label) return;
    if (secondsLeft <= 0)
        label->text = "";
    else
        label->text =
            video_ ? "Reward in " + std::to_string(secondsLeft) : std::to_string(secondsLeft);
}

// The count and the close button share the top right corner, so one is hidden as the other
// appears. The bar is filled completely, whatever share SetCount last gave it.
void AdOverlay::OfferClose() {
    if (count_) count_->SetActive(false);
    if (close_) close_->SetActive(true);
    if (bar_) bar_->SetFillAmount(1);
}

}  // namespace adsdk
