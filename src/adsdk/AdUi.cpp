/*
 * Small builders for the ad screens' UI: Element makes a placed child object, and Label and
 * Picture put a text or an image on it. They return plain pointers to what they added, so callers
 * can adjust it further.
 */
#include "adsdk/AdUi.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace adsdk {

using engine::GameObject;
using engine::Vector2;

GameObject* AdUi::Element(GameObject& parent, const char* name, Vector2 anchorMin,
                          Vector2 anchorMax, Vector2 position, Vector2 size, Vector2 pivot) {
    GameObject* o = parent.scene()->CreateObject(name, &parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    rect->pivot = pivot;
    return o;
}

engine::Text* AdUi::Label(GameObject& o, const std::string& text, int size, engine::Color color,
                          bool bold) {
    auto* label = o.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->wrapping = false;
    // Labels never take the pointer, so a press on a button's caption reaches the button beneath.
    label->raycastTarget = false;
    return label;
}

engine::Image* AdUi::Picture(GameObject& o, const std::string& picture, engine::Color color,
                             bool takesPointer) {
    auto* image = o.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = takesPointer;
    if (!picture.empty()) {
        std::string why;
        auto asset = o.engine().resources().LoadAsset(typeid(engine::Sprite), picture, why);
        // The cast gives null both for a failed load and for an asset that is not a Sprite. Either
        // way a warning is logged and the image stays, without a sprite.
        image->sprite = std::dynamic_pointer_cast<engine::Sprite>(asset);
        if (!image->sprite) o.engine().log().Warning("House ad picture " + picture + ": " + why);
        image->preserveAspect = true;
    }
    return image;
}

engine::Color AdUi::Shade(engine::Color c, float by) {
    // Clamped per channel: 0.95 shaded by 0.1 stops at 1. Alpha is left as it was.
    auto f = [by](float v) { return std::clamp(v + by, 0.0f, 1.0f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

}  // namespace adsdk
