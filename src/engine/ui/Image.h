#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// How much of an image shows, for bars and round gauges.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
/// Names of FillMethod values for scene files and scripts.
const EnumTable& DescribeEnum(FillMethod);

/// A picture (or a plain tinted rectangle without one). With a fill method,
/// only `fillAmount` (0..1) of it shows, growing from `fillOrigin`:
/// horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
/// 1 right, 2 top, 3 left, turning clockwise unless `fillClockwise` is false.
/// The pointer hits the whole rectangle whatever the fill.
class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    /// The shown fraction, always within 0..1.
    float fillAmount() const;
    /// Sets the shown fraction, clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float amount);

    static void Describe(TypeBuilder<Image>& c);

  private:
    float fillAmount_ = 1;
};

}  // namespace engine
