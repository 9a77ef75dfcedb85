/*
 * Walks a hierarchy from the top down and moves each rectangle's pixel offsets into its anchors as
 * fractions of the parent's size. Running it again changes nothing, because the offsets are zero
 * by then.
 */
#include "game/scenery/UiAnchor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

bool Measurable(float size) {
    return std::isfinite(size) && size != 0;
}

void AnchorTree(UiAnchor& anchor, engine::GameObject& object) {
    anchor.setanchors(&object);
    for (const auto& child : object.children()) AnchorTree(anchor, *child);
}

}  // namespace

void UiAnchor::setanchors(engine::GameObject* object) {
    if (!object || !object->parent()) return;
    auto* rt = object->GetComponent<engine::RectTransform>();
    auto* parent = object->parent()->GetComponent<engine::RectTransform>();
    if (!rt || !parent) return;
    const engine::Rect area = parent->rect();
    // A parent without width or height has no fractions to give.
    if (!Measurable(area.width) || !Measurable(area.height)) return;
    // Both offsets are read before anything is written, since the anchors and offsets describe the
    // same rectangle.
    const engine::Vector2 lo = rt->offsetMin(), hi = rt->offsetMax();
    // In a parent 800 wide, an anchorMin.x of 0.5 with an offset of 80 becomes 0.6.
    rt->anchorMin = {rt->anchorMin.x + lo.x / area.width, rt->anchorMin.y + lo.y / area.height};
    rt->anchorMax = {rt->anchorMax.x + hi.x / area.width, rt->anchorMax.y + hi.y / area.height};
    rt->SetOffsetMax({0, 0});
    rt->SetOffsetMin({0, 0});
}

void UiAnchor::AnchorHierarchy() {
    AnchorTree(*this, gameObject());
}

void UiAnchor::Describe(engine::TypeBuilder<UiAnchor>& c) {
    c.METHOD(setanchors).METHOD(AnchorHierarchy);
}

}  // namespace game
