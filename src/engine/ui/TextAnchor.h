#pragma once
#include "engine/reflection/Reflection.h"

namespace engine {

/// Where text sits in its box (labels) or relative to its position (3-D text).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Names of TextAnchor values for scene files and scripts.
const EnumTable& DescribeEnum(TextAnchor);

}  // namespace engine
