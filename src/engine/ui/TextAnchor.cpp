/*
 * Pairs each TextAnchor value with its name; the numbers follow the enum's order, so MiddleCenter,
 * fifth there, is 4.
 */
#include "engine/ui/TextAnchor.h"

namespace engine {

const EnumTable& DescribeEnum(TextAnchor) {
    static const EnumTable table = {
        {"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
        {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
        {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8},
    };
    return table;
}

}  // namespace engine
