#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiFrame.h"

namespace engine {

/// A screen-space overlay canvas. Its units are those of a 1280 × 720
/// reference screen, scaled to the real one by a blend of the width and
/// height ratios: scale = 2^lerp(log2(w / 1280), log2(h / 720), match), with
/// match 0 following the width, 1 the height, 0.5 by default — so layouts keep
/// their proportions on other aspect ratios. A higher `sortingOrder` draws on
/// top and takes the pointer first. A root canvas's own RectTransform is
/// ignored: it always covers the screen. Nested canvases draw and scale with
/// their root.
class Canvas : public Component {
  public:
    static constexpr Vector2 kReferenceResolution{1280, 720};
    static constexpr float kDefaultMatch = 0.5f;

    int32_t sortingOrder = 0;
    Vector2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = kDefaultMatch;

    /// Screen pixels per canvas unit (the root canvas's for a nested one).
    float scaleFactor() const;
    /// True when no ancestor carries a canvas.
    bool isRootCanvas() const;
    /// The outermost canvas at or above this one.
    const Canvas& rootCanvas() const;
    /// The frame covering the whole screen, in this canvas's units.
    UiFrame frame() const;

    /// The scale for a screen size, reference size and width/height match.
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
    /// A frame that covers the screen at a scale, pivot in the middle.
    static UiFrame ScreenFrame(Vector2 screen, float scale);

    static void Describe(TypeBuilder<Canvas>& c);

  private:
    Vector2 screenSize() const;
};

}  // namespace engine
