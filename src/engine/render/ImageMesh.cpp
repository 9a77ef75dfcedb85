/*
 * Turns a rectangle into a plain list of triangle corners, three to a triangle with no index list,
 * each pairing a position with a uv. Filled images become one cropped quad or a fan around the
 * centre; sliced images become up to nine quads cut at four positions on each axis. PushQuad is
 * the shared last step for everything but the fan. Nothing is kept between calls, and input that
 * leaves nothing to draw gives an empty list.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Splits the quad along the diagonal from the minimum to the maximum corner, so a and c are
// written twice. uv0 belongs to the minimum corner and uv1 to the maximum.
void PushQuad(std::vector<ImageCorner>& out, const Rect& r, Vector2 uv0, Vector2 uv1) {
    ImageCorner a{r.min(), uv0}, b{{r.x + r.width, r.y}, {uv1.x, uv0.y}}, c{r.max(), uv1},
        d{{r.x, r.y + r.height}, {uv0.x, uv1.y}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

ImageCorner At(const Rect& r, Vector2 uv) {
    return {{r.x + r.width * uv.x, r.y + r.height * uv.y}, uv};
}

// Where a ray from the centre at this angle leaves the unit square, in uv.
Vector2 EdgePoint(float radians) {
    Vector2 d{std::cos(radians), std::sin(radians)};
    // Stretches the direction until its larger component is 0.5, which puts the point on the
    // square's edge. At 45 degrees both are 0.707, s is 0.707 and the point is (1, 1); at 0
    // degrees it is (1, 0.5).
    float s = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * s, 0.5f + d.y * s};
}

void Radial(std::vector<ImageCorner>& out, const Rect& r, int origin, float amount,
            bool clockwise) {
    // Origins 0..3: bottom, right, top, left, as angles from the centre.
    static constexpr float kStart[] = {-90, 0, 90, 180};
    // The second modulo brings negative origins into range: -1 becomes 3, the left side.
    float start = kStart[((origin % 4) + 4) % 4] * Mathf::Deg2Rad;
    float sweep = amount * 2 * Mathf::PI * (clockwise ? -1.0f : 1.0f);
    // Steps small enough that every square corner the sweep passes is a vertex.
    int steps = std::max(1, static_cast<int>(std::ceil(amount * 64)));
    ImageCorner centre = At(r, {0.5f, 0.5f});
    Vector2 previous = EdgePoint(start);
    for (int i = 1; i <= steps; ++i) {
        float a0 = start + sweep * (i - 1) / steps, a1 = start + sweep * i / steps;
        // Split a step at a corner of the square, so the edge stays straight.
        for (int k = 0; k < 4; ++k) {
            float corner = (45 + 90 * k) * Mathf::Deg2Rad;
            // Angles can run from -450 to 540 degrees, so each corner is tried in several whole
            // turns. A clockwise sweep from -90 meets the 315 degree corner at -405, two turns
            // back.
            for (float turn = -4 * Mathf::PI; turn <= 4 * Mathf::PI; turn += 2 * Mathf::PI) {
                float c = corner + turn;
                // The product is negative only when the corner lies strictly between both angles,
                // whichever way the sweep runs. A corner exactly on a step's end is already that
                // step's vertex.
                if ((c - a0) * (c - a1) < 0) {
                    Vector2 p = EdgePoint(c);
                    out.insert(out.end(), {centre, At(r, previous), At(r, p)});
                    previous = p;
                }
            }
        }
        Vector2 next = EdgePoint(a1);
        out.insert(out.end(), {centre, At(r, previous), At(r, next)});
        previous = next;
    }
}

}  // namespace

std::vector<ImageCorner> BuildImageMesh(const Rect& r, FillMethod method, int origin, float amount,
                                        bool clockwise) {
    std::vector<ImageCorner> out;
    amount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    // Without a fill method the amount is ignored, so even 0 or NaN draws the whole picture.
    if (method == FillMethod::None) amount = 1;
    if (amount <= 0) return out;
    switch (method) {
        case FillMethod::None:
            PushQuad(out, r, {0, 0}, {1, 1});
            break;
        case FillMethod::Horizontal: {
            bool fromRight = origin == 1;
            float u0 = fromRight ? 1 - amount : 0, u1 = fromRight ? 1 : amount;
            // Position and uv are cut by the same fractions, so the picture is cropped, not
            // squeezed. An amount of 0.25 from the right gives u from 0.75 to 1 on the right
            // quarter.
            PushQuad(out, {r.x + r.width * u0, r.y, r.width * (u1 - u0), r.height}, {u0, 0},
                     {u1, 1});
            break;
        }
        case FillMethod::Vertical: {
            bool fromTop = origin == 1;
            float v0 = fromTop ? 1 - amount : 0, v1 = fromTop ? 1 : amount;
            PushQuad(out, {r.x, r.y + r.height * v0, r.width, r.height * (v1 - v0)}, {0, v0},
                     {1, v1});
            break;
        }
        case FillMethod::Radial360:
            if (amount >= 1)
                PushQuad(out, r, {0, 0}, {1, 1});
            else
                Radial(out, r, origin, amount, clockwise);
            break;
    }
    return out;
}

std::vector<ImageCorner> BuildSlicedMesh(const Rect& r, Vector2 picture, const SpriteBorder& b,
                                         float pixelsPerUnit, bool fillCenter) {
    std::vector<ImageCorner> out;
    // The negated comparison also turns away NaN, which a plain "<= 0" would let through.
    if (!(r.width > 0) || !(r.height > 0)) return out;
    if (!(picture.x > 0) || !(picture.y > 0) || b.empty()) {
        PushQuad(out, r, {0, 0}, {1, 1});
        return out;
    }
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
    // The two borders of an axis in canvas units, shrunk together when the rectangle is smaller.
    auto fit = [&](float low, float high, float length, float(&at)[4]) {
        low = std::max(low, 0.0f) / pixelsPerUnit;
        high = std::max(high, 0.0f) / pixelsPerUnit;
        if (low + high > length) {
            // Borders of 30 and 10 on a length of 20 give k = 0.5, so they become 15 and 5 and the
            // cuts are 0, 15, 15, 20.
            const float k = length / (low + high);
            low *= k;
            high *= k;
        }
        at[0] = 0, at[1] = low, at[2] = length - high, at[3] = length;
    };
    float xs[4], ys[4];
    fit(b.left, b.right, r.width, xs);
    fit(b.bottom, b.top, r.height, ys);
    // The uv cuts come from the unshrunk borders, so a shrunk corner still shows its whole piece
    // of the picture.
    const float us[4] = {0, b.left / picture.x, 1 - b.right / picture.x, 1};
    const float vs[4] = {0, b.bottom / picture.y, 1 - b.top / picture.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect piece{r.x + xs[i], r.y + ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // A zero border, or a middle closed by shrinking, leaves pieces without area.
            if (piece.width <= 0 || piece.height <= 0) continue;
            PushQuad(out, piece, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
    return out;
}

Rect FitAspect(const Rect& r, Vector2 picture) {
    if (picture.x <= 0 || picture.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // The smaller ratio makes both sides fit: a 50 by 50 picture in 200 by 100 scales by 2, not 4.
    float scale = std::min(r.width / picture.x, r.height / picture.y);
    Vector2 size = picture * scale;
    Vector2 c = r.center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

}  // namespace engine
