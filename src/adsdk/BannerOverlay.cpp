/*
 * Builds a banner's objects in one go, in the constructor: a root with its own canvas stretched
 * over the parent, a tappable frame placed by its anchor, a row or stacked layout inside the
 * frame, and a corner mark. The layouts only add children to the frame and take their measures
 * from its height. After that the overlay changes nothing but visibility, until the destructor
 * destroys the root.
 */
#include "adsdk/BannerOverlay.h"

#include <algorithm>

#include "adsdk/AdUi.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace adsdk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kInk = Color::white();
constexpr Color kCallToAction{0.98f, 0.55f, 0.12f, 1};

void LeftAligned(engine::Text* label) {
    label->alignment = engine::TextAnchor::MiddleLeft;
}

// The small "Ad" mark every banner carries in its corner.
void Badge(GameObject& frame) {
    // The pivot equals the anchor, so the mark sits flush in the frame's top left corner.
    GameObject* badge = AdUi::Element(frame, "Badge", {0, 1}, {0, 1}, {0, 0}, {24, 15}, {0, 1});
    AdUi::Picture(*badge, "", Color{0, 0, 0, 0.55f});
    AdUi::Label(*AdUi::Element(*badge, "Label", {0, 0}, {1, 1}, {}, {}), "Ad", 11, kInk, true);
}

// The anchor doubles as the pivot, so the position is an inset from that edge: {1, 0.5} with {-8,
// 0} leaves 8 units to the right of the button.
void CallToAction(GameObject& frame, Vector2 anchor, Vector2 position, Vector2 size,
                  const char* caption, int font) {
    GameObject* cta = AdUi::Element(frame, "Play", anchor, anchor, position, size, anchor);
    AdUi::Picture(*cta, "", kCallToAction);
    AdUi::Label(*AdUi::Element(*cta, "Label", {0, 0}, {1, 1}, {}, {}), caption, font, kInk, true);
}

}  // namespace

BannerOverlay::BannerOverlay(GameObject& parent, const HouseAd& ad, AdSize size,
                             AdPosition position, std::function<void()> onTap)
    : engine_(parent.engine()) {
    root_ = AdUi::Element(parent, "Banner", {0, 0}, {1, 1}, {}, {});
    root_->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    const Vector2 anchor = AdLayout::AnchorOf(position);
    const Vector2 dims = AdLayout::SizeOf(size);
    // A width of 0 spans the screen: the anchors stretch across it.
    const bool spans = dims.x <= 0;
    // With the anchors at 0 and 1, the size is added to the stretched width, so a width of 0 is
    // exactly the parent's width. Otherwise both anchors coincide and dims is the plain size.
    // Using the anchor as pivot keeps the frame inside the edge it is attached to.
    frame_ = AdUi::Element(*root_, "Frame", {spans ? 0 : anchor.x, anchor.y},
                           {spans ? 1 : anchor.x, anchor.y}, {0, 0}, dims, anchor);
    // The frame's own picture takes the pointer while the labels let it through, so a tap on the
    // text still reaches the button.
    AdUi::Picture(*frame_, "", ad.color, true);
    frame_->AddComponent<engine::Button>()->onClick.AddListener(std::move(onTap));
    // A 300 by 250 banner is stacked (250 is at least 180), a 320 by 50 one is a row (50 is under
    // 192). A spanning width of 0 would pass the ratio test at any height, hence the second
    // condition.
    if (dims.y >= 0.6f * dims.x && !spans)
        LayOutBox(*frame_, ad, dims);
    else
        LayOutStrip(*frame_, ad, dims);
    Badge(*frame_);
}

void BannerOverlay::LayOutStrip(GameObject& frame, const HouseAd& ad, Vector2 size) {
    const float h = size.y;
    // Sizes grow with the height up to a cap: 50 units give 1, and from 90 units on it stays 1.8.
    const float scale = std::min(h / 50, 1.8f);
    float left = 8;
    if (!ad.picture.empty()) {
        GameObject* icon = AdUi::Element(frame, "Picture", {0, 0.5f}, {0, 0.5f}, {6, 0},
                                         {h - 8, h - 8}, {0, 0.5f});
        AdUi::Picture(*icon, ad.picture, kInk);
        // At height 50 the picture runs from 6 to 48 and the text starts at 54.
        left = h + 4;
    }
    const float ctaWidth = 70 * scale;
    // Negative because the labels stretch with the frame and this is added to its width. At height
    // 50 with a picture it is -138: in a 320 wide frame the text runs from 54 to 236, and the
    // button starts at 242.
    const float textWidth = -(left + ctaWidth + 14);
    LeftAligned(AdUi::Label(*AdUi::Element(frame, "Title", {0, 0.5f}, {1, 0.5f}, {left, h * 0.2f},
                                           {textWidth, h * 0.5f}, {0, 0.5f}),
                            ad.title, static_cast<int>(20 * scale), kInk, true));
    LeftAligned(AdUi::Label(*AdUi::Element(frame, "Text", {0, 0.5f}, {1, 0.5f}, {left, -h * 0.22f},
                                           {textWidth, h * 0.4f}, {0, 0.5f}),
                            ad.text, static_cast<int>(12 * scale), Color{1, 1, 1, 0.85f}));
    CallToAction(frame, {1, 0.5f}, {-8, 0}, {ctaWidth, h * 0.62f}, "PLAY",
                 static_cast<int>(16 * scale));
}

void BannerOverlay::LayOutBox(GameObject& frame, const HouseAd& ad, Vector2 size) {
    const float h = size.y;
    // Running distance from the top edge. At height 250 the picture is 110 high, so the title
    // starts at 130 and the text at 164, ending at 190, just above the button's top at 198.
    float top = 14;
    if (!ad.picture.empty()) {
        const float side = h * 0.44f;
        AdUi::Picture(*AdUi::Element(frame, "Picture", {0.5f, 1}, {0.5f, 1}, {0, -top},
                                     {side, side}, {0.5f, 1}),
                      ad.picture, kInk);
        top += side + 6;
    }
    AdUi::Label(*AdUi::Element(frame, "Title", {0, 1}, {1, 1}, {0, -top}, {-16, 34}, {0.5f, 1}),
                ad.title, 26, kInk, true);
    AdUi::Label(*AdUi::Element(frame, "Text", {0, 1}, {1, 1}, {0, -top - 34}, {-16, 26}, {0.5f, 1}),
                ad.text, 15, Color{1, 1, 1, 0.85f});
    CallToAction(frame, {0.5f, 0}, {0, 12}, {170, 40}, "PLAY NOW", 20);
}

BannerOverlay::~BannerOverlay() {
    // The root may already be gone, for instance with its parent, and then there is nothing to
    // destroy.
    if (root_) engine_.Destroy(root_.get());
}

void BannerOverlay::SetVisible(bool visible) {
    if (root_ && root_->activeSelf() != visible) root_->SetActive(visible);
}

}  // namespace adsdk
