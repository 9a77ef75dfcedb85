/*
 * Turns pointer positions and code calls into a constrained value and shows it through the anchors
 * of the fill and handle. Pointer input becomes a fraction of the range and goes through
 * SetNormalizedValue and SetValue to Set, which stores the value, moves the visuals and then
 * notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const EnumTable& DescribeEnum(SliderDirection) {
    static const EnumTable table = {
        {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
    return table;
}

float Slider::value() const {
    // The field may have been written raw (scene data, scripts): read it constrained.
    return Constrain(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // A range without width has no meaningful fraction, so it reads as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::Awake() {
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

float Slider::Constrain(float v) const {
    float c = Mathf::Clamp(v, minValue, maxValue);
    return wholeNumbers ? Mathf::Round(c) : c;
}

void Slider::Set(float v, bool notify) {
    float next = Constrain(v);
    // Compares with the constrained reading, not the raw field: with a maximum of 1 and a raw 5,
    // setting 1 stores 1 but notifies nobody.
    bool changed = next != value();
    value_ = next;
    UpdateVisuals();
    // Listeners run last, so they find the value and visuals already updated.
    if (changed && notify) onValueChanged.Invoke(next);
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    int a = axis();
    float extent = a == 0 ? r.width : r.height;
    if (extent <= 0) return;
    // A track 200 pixels wide starting at x 100 and pressed at 160 gives 0.3, or 0.7 when
    // reversed; points beyond the ends clamp to 0 or 1.
    float t = Mathf::Clamp01((screenPoint[a] - r.min()[a]) / extent);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::UpdateVisuals() const {
    float t = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        // Only the anchors along the slider's axis change. At 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        fill->anchorMin[a] = reversed() ? 1 - t : 0;
        fill->anchorMax[a] = reversed() ? 1 : t;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed() ? 1 - t : t;
        handle->anchorMin[a] = at;
        handle->anchorMax[a] = at;
    }
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::Describe(TypeBuilder<Slider>& c) {
    // "value" is bound to the field itself, so writing it skips Constrain and the listeners; Awake
    // and value() make up for the range.
    c.base<Selectable>()
        .FIELD(minValue)
        .FIELD(maxValue)
        .FIELD(wholeNumbers)
        .FIELD(direction)
        .FIELD(fillRect)
        .FIELD(handleRect)
        .field("value", &Slider::value_)
        .METHOD(SetValue);
}

}  // namespace engine
