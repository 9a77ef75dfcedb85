#include "adsdk/AdOverlay.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace adsdk {
namespace {

using engine::GameObject;
using engine::Vector2;

GameObject* Element(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
    GameObject* o = parent.scene()->CreateObject(name, &parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

engine::Text* Label(GameObject& o, const std::string& text, int size, engine::Color color) {
    auto* label = o.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace

AdOverlay::AdOverlay(GameObject& parent, const HouseAd& ad, std::function<void()> onClose)
    : engine_(parent.engine()) {
    root_ = Element(parent, "AdOverlay", {0, 0}, {1, 1}, {}, {});
    root_->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    GameObject* backdrop = Element(*root_, "Backdrop", {0, 0}, {1, 1}, {}, {});
    backdrop->AddComponent<engine::Image>()->color = ad.color;
    const engine::Color ink = engine::Color::white();
    Label(*Element(*backdrop, "Title", {0, 0.5f}, {1, 0.5f}, {0, 90}, {-160, 120}), ad.title, 64,
          ink)
        ->bold = true;
    Label(*Element(*backdrop, "Text", {0, 0.5f}, {1, 0.5f}, {0, -60}, {-240, 160}), ad.text, 32,
          ink);
    count_ = Element(*backdrop, "Count", {1, 1}, {1, 1}, {-90, -60}, {120, 80});
    Label(*count_, "", 36, ink);
    close_ = Element(*backdrop, "Close", {1, 1}, {1, 1}, {-70, -60}, {96, 96});
    close_->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.6f};
    close_->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClose));
    Label(*Element(*close_, "X", {0, 0}, {1, 1}, {}, {}), "X", 48, ink);
    close_->SetActive(false);
    if (auto* events = engine_.service<engine::EventSystem>())
        blocker_ = events->AddBlocker(kSortingOrder);
}

AdOverlay::~AdOverlay() {
    if (blocker_)
        if (auto* events = engine_.service<engine::EventSystem>()) events->RemoveBlocker(blocker_);
    if (root_) engine_.Destroy(root_.get());
}

void AdOverlay::SetCount(int secondsLeft) {
    if (!count_) return;
    if (auto* label = count_->GetComponent<engine::Text>())
        label->text = secondsLeft > 0 ? std::to_string(secondsLeft) : "";
}

void AdOverlay::OfferClose() {
    if (count_) count_->SetActive(false);
    if (close_) close_->SetActive(true);
}

}  // namespace adsdk
