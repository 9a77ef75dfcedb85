/*
 * Names the image enums' values, keeps the shown fraction within 0..1 and registers the fields.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

const EnumTable& DescribeEnum(FillMethod) {
    // Built on the first call and kept, so the returned reference stays valid.
    static const EnumTable table = {
        {"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Radial360", 3}};
    return table;
}

const EnumTable& DescribeEnum(ImageType) {
    static const EnumTable table = {{"Simple", 0}, {"Sliced", 1}};
    return table;
}

float Image::fillAmount() const {
    // The field may have been written raw (scene data, scripts): read it clamped.
    return std::isnan(fillAmount_) ? 0.0f : Mathf::Clamp01(fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::Describe(TypeBuilder<Image>& c) {
    // `fillAmount` is bound to the raw private member, so values written through it skip
    // SetFillAmount; the getter's clamp covers them.
    c.base<Graphic>()
        .FIELD(sprite)
        .FIELD(imageType)
        .FIELD(fillMethod)
        .FIELD(fillOrigin)
        .FIELD(fillClockwise)
        .FIELD(fillCenter)
        .FIELD(preserveAspect)
        .FIELD(pixelsPerUnitMultiplier)
        .field("fillAmount", &Image::fillAmount_)
        .METHOD(SetFillAmount);
}

}  // namespace engine
