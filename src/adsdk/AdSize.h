#pragma once
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/reflection/Reflection.h"

namespace adsdk {

/// The banner sizes the network serves (sizes in the canvas's reference units,
/// which match a phone's points): Banner 320 × 50, LargeBanner 320 × 100,
/// MediumRectangle 300 × 250, IABBanner 468 × 60, Leaderboard 728 × 90 and
/// SmartBanner, 50 high across the whole width.
enum class AdSize { Banner, LargeBanner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
const engine::EnumTable& DescribeEnum(AdSize);

/// Where on the screen a banner sits.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const engine::EnumTable& DescribeEnum(AdPosition);

/// Sizes and places of banners, and their names in deployment settings.
struct AdLayout {
    /// Width and height in canvas units; a width of 0 spans the screen.
    static engine::Vector2 SizeOf(AdSize size);
    /// The anchor (and pivot) of a position: 0..1 across and up the screen.
    static engine::Vector2 AnchorOf(AdPosition position);
    /// Reads a size or position by its name; false (and `out` untouched) for any other text.
    static bool Parse(std::string_view name, AdSize& out);
    static bool Parse(std::string_view name, AdPosition& out);
};

}  // namespace adsdk
