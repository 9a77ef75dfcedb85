#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// How much of an image shows, for bars and round gauges.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
/// Names of FillMethod values for scene files and scripts.
const EnumTable& DescribeEnum(FillMethod);

/// How a picture covers the image's rectangle: stretched whole, or sliced in
/// nine by the sprite's border (corners kept, edges and centre stretched).
enum class ImageType { Simple, Sliced };
/// Names of ImageType values for scene files and scripts.
const EnumTable& DescribeEnum(ImageType);

/// A picture (or a plain tinted rectangle without one). With a fill method,
/// only `fillAmount` (0..1) of it shows, growing from `fillOrigin`:
/// horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
/// 1 right, 2 top, 3 left, turning clockwise unless `fillClockwise` is false.
/// The pointer hits the whole rectangle whatever the fill.
///
/// `imageType` Sliced draws a bordered sprite (a rounded button, a panel) at
/// any size: the corners keep their shape, `pixelsPerUnitMultiplier` sprite
/// pixels making one canvas unit (2 draws a picture made at twice the size
/// sharp at half of it); corners that do not fit shrink together. Without
/// `fillCenter` only the frame shows. A sliced image ignores the fill method.
class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::None;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;

    /// The shown fraction, always within 0..1.
    float fillAmount() const;
    /// Sets the shown fraction, clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float amount);

    /// The picture a widget's state shows instead of `sprite` (a pressed
    /// button's), or null; `sprite` itself stays as the scene set it.
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s) { overrideSprite_ = std::move(s); }
    /// The picture drawn: the override when there is one, else `sprite`.
    const Sprite* activeSprite() const {
        return overrideSprite_ ? overrideSprite_.get() : sprite.get();
    }

    static void Describe(TypeBuilder<Image>& c);

  private:
    float fillAmount_ = 1;
    std::shared_ptr<Sprite> overrideSprite_;
};

}  // namespace engine
