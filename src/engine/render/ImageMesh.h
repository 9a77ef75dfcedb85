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

/// The triangles of a sliced picture over `rect`: nine quads, the corners at
/// the sprite's border (pixels of a picture of `pictureSize`) divided by
/// `pixelsPerUnit`, shrunk evenly on an axis whose two borders do not fit,
/// the edges and the centre stretched between them; uv in 0..1 of the
/// picture. Without `fillCenter` the middle quad is left out. A picture of
/// unknown size stretches whole; an empty rectangle has no triangles.
std::vector<ImageCorner> BuildSlicedMesh(const Rect& rect, Vector2 pictureSize,
                                         const SpriteBorder& border, float pixelsPerUnit,
                                         bool fillCenter);

/// The largest rectangle of the picture's aspect centred in `rect`.
Rect FitAspect(const Rect& rect, Vector2 pictureSize);

}  // namespace engine
