#pragma once
#include "engine/core/Object.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// Which way a slider's value grows on screen.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
/// Names of SliderDirection values for scene files and scripts.
const EnumTable& DescribeEnum(SliderDirection);

/// A value between `minValue` and `maxValue` that the pointer sets by pressing
/// or dragging along the slider's rectangle. Changes move the fill and handle
/// rectangles' anchors and call the listeners.
class Slider : public Selectable, public IDragHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ptr<RectTransform> fillRect;
    Ptr<RectTransform> handleRect;
    Listeners<float> onValueChanged;

    /// The value, always within the range (and whole when asked).
    float value() const;
    /// Sets the value, clamped (and rounded); listeners hear of a change.
    void SetValue(float v);
    /// Sets the value like SetValue without telling the listeners.
    void SetValueWithoutNotify(float v);
    /// The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    /// Sets the value from a fraction of the range.
    void SetNormalizedValue(float t);

    void Awake() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    static void Describe(TypeBuilder<Slider>& c);

  private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screenPoint);
    void UpdateVisuals() const;
    int axis() const;
    bool reversed() const;

    float value_ = 0;
};

}  // namespace engine
