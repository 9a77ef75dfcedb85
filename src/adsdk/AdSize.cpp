/*
 * Holds the fixed tables behind banner settings: the names of sizes and positions, the size in
 * canvas units and the screen anchor. Both Parse overloads go through one template, which looks a
 * name up in the same table that DescribeEnum returns for that enum.
 */
#include "adsdk/AdSize.h"

namespace adsdk {
namespace {

template <class E>
bool ParseName(std::string_view name, E& out) {
    // E{} only selects the DescribeEnum overload; its value is ignored.
    for (const auto& [text, value] : DescribeEnum(E{}))
        if (text == name) {
            out = static_cast<E>(value);
            return true;
        }
    return false;
}

}  // namespace

const engine::EnumTable& DescribeEnum(AdSize) {
    // ParseName casts these numbers straight to the enum, so they must follow the order of its
    // declaration: "Leaderboard" is 4, the fifth enumerator.
    static const engine::EnumTable table = {{"Banner", 0},          {"LargeBanner", 1},
                                            {"MediumRectangle", 2}, {"IABBanner", 3},
                                            {"Leaderboard", 4},     {"SmartBanner", 5}};
    return table;
}

const engine::EnumTable& DescribeEnum(AdPosition) {
    static const engine::EnumTable table = {{"Top", 0},      {"Bottom", 1},     {"TopLeft", 2},
                                            {"TopRight", 3}, {"BottomLeft", 4}, {"BottomRight", 5},
                                            {"Center", 6}};
    return table;
}

engine::Vector2 AdLayout::SizeOf(AdSize size) {
    switch (size) {
        case AdSize::Banner:
            return {320, 50};
        case AdSize::LargeBanner:
            return {320, 100};
        case AdSize::MediumRectangle:
            return {300, 250};
        case AdSize::IABBanner:
            return {468, 60};
        case AdSize::Leaderboard:
            return {728, 90};
        case AdSize::SmartBanner:
            return {0, 50};
    }
    // Reached only by a value outside the enum, which gets the Banner size.
    return {320, 50};
}

engine::Vector2 AdLayout::AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1};
        case AdPosition::Bottom:
            return {0.5f, 0};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomRight:
            return {1, 0};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    // As in SizeOf, a value outside the enum gets a fallback, here the bottom centre.
    return {0.5f, 0};
}

bool AdLayout::Parse(std::string_view name, AdSize& out) {
    return ParseName(name, out);
}

bool AdLayout::Parse(std::string_view name, AdPosition& out) {
    return ParseName(name, out);
}

}  // namespace adsdk
