#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A corner of an image's triangles: where it is and which point of the picture it shows.
struct ImageCorner {
    Vector2 position;
    Vector2 uv;
};

/// The triangles (three corners each) that show an image's fill of a
/// rectangle: the whole rectangle without a fill method, else the part
/// `amount` of it that grows from the fill origin.
std::vector<ImageCorner> BuildImageMesh(const Rect& rect, FillMethod method, int origin,
                                        float amount, bool clockwise);

/// The largest rectangle of the picture's aspect centred in `rect`.
Rect FitAspect(const Rect& rect, Vector2 pictureSize);

}  // namespace engine
