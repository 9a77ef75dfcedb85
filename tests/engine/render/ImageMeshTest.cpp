/*
 * Checks the triangle lists that draw pictures partly filled, cut into nine slices, or fitted by
 * aspect ratio. Instead of comparing corners one by one, the tests measure a mesh by its area, its
 * centre of mass and the places where its slices are cut. This leaves the builders free to split a
 * shape into triangles as they like, as long as the covered region and the picture shown on it
 * stay right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/ImageMesh.h"

using namespace engine;

namespace {

// Adds half the cross product of two edges for each group of three corners. The absolute value
// makes winding irrelevant, and overlapping triangles count twice, so a mesh that covers a spot
// twice shows up as too large.
float Area(const std::vector<ImageCorner>& t) {
    float a = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector2 p = t[i].position, q = t[i + 1].position, r = t[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

// Weights each triangle's centre by its area, so the result does not depend on how the shape was
// split. A mesh without area gives (0, 0) instead of dividing by zero.
Vector2 Centroid(const std::vector<ImageCorner>& t) {
    Vector2 sum;
    float total = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        std::vector<ImageCorner> one(t.begin() + i, t.begin() + i + 3);
        float a = Area(one);
        sum += (t[i].position + t[i + 1].position + t[i + 2].position) / 3 * a;
        total += a;
    }
    return total > 0 ? sum / total : Vector2{};
}

TEST(ImageMeshTest, FillsShowTheirShareFromTheirOrigin) {
    const Rect r{10, 20, 200, 100};  // centre (110, 70)
    // Origins count from 0: left then right for horizontal, bottom then top for vertical; radial
    // fills here start at the bottom (0), top (2) or left (3). The left quarter spans x 10 to 60,
    // so its centre is 35. Half a turn clockwise from the left passes over the top and covers y 70
    // to 120, centre 95.
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        Vector2 centroid;
    } cases[] = {
        {"whole picture", FillMethod::None, 0, 0.3f, true, {110, 70}},
        {"left quarter", FillMethod::Horizontal, 0, 0.25f, true, {35, 70}},
        {"right quarter", FillMethod::Horizontal, 1, 0.25f, true, {185, 70}},
        {"bottom half", FillMethod::Vertical, 0, 0.5f, true, {110, 45}},
        {"top tenth", FillMethod::Vertical, 1, 0.1f, true, {110, 115}},
        // Clockwise from the bottom a quarter turn covers the lower-left quarter.
        {"radial clockwise", FillMethod::Radial360, 0, 0.25f, true, {60, 45}},
        {"radial counterclockwise", FillMethod::Radial360, 0, 0.25f, false, {160, 45}},
        {"radial from the top, half", FillMethod::Radial360, 2, 0.5f, true, {160, 70}},
        {"radial from the left, half", FillMethod::Radial360, 3, 0.5f, true, {110, 95}},
    };
    for (const Case& c : cases) {
        auto mesh = BuildImageMesh(r, c.method, c.origin, c.amount, c.clockwise);
        // With no fill method the amount is ignored: the case passes 0.3 and still expects the
        // whole picture.
        float share = c.method == FillMethod::None ? 1 : c.amount;
        EXPECT_NEAR(Area(mesh), r.width * r.height * share, 1.0f) << c.what;
        // Quarter and half turns of a radial fill are quarter and half rectangles.
        Vector2 centroid = Centroid(mesh);
        EXPECT_NEAR(centroid.x, c.centroid.x, 0.5f) << c.what;
        EXPECT_NEAR(centroid.y, c.centroid.y, 0.5f) << c.what;
        for (const ImageCorner& k : mesh) {
            // Each corner shows the picture's point that lies under it.
            EXPECT_NEAR(k.uv.x, (k.position.x - r.x) / r.width, 1e-4) << c.what;
            EXPECT_NEAR(k.uv.y, (k.position.y - r.y) / r.height, 1e-4) << c.what;
        }
    }
    EXPECT_TRUE(BuildImageMesh(r, FillMethod::Radial360, 0, 0, true).empty());
    // NaN fails ordinary comparisons, so it gets its own check: it must give no mesh, not corners
    // at NaN.
    EXPECT_TRUE(BuildImageMesh(r, FillMethod::Horizontal, 0, NAN, true).empty());
}

// The distinct values of one coordinate of a mesh's corners, paired with their uv there.
std::vector<std::pair<float, float>> Cuts(const std::vector<ImageCorner>& mesh, bool x) {
    std::vector<std::pair<float, float>> cuts;
    for (const ImageCorner& c : mesh) {
        std::pair<float, float> p =
            x ? std::make_pair(c.position.x, c.uv.x) : std::make_pair(c.position.y, c.uv.y);
        // Neighbouring slices share an edge, so the same position turns up many times, and the
        // tolerance merges values that differ by rounding. The first uv found at a position is
        // kept: in the narrow case the left column ends at x = 15 with u = 1/3, where the right
        // one starts at 2/3, and the expected 1/3 relies on the left column coming first.
        bool seen = false;
        for (auto& q : cuts) seen = seen || std::fabs(q.first - p.first) < 1e-3f;
        if (!seen) cuts.push_back(p);
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

TEST(ImageMeshTest, ASlicedPictureKeepsItsCornersAndStretchesTheRest) {
    using Cut = std::pair<float, float>;
    using Cuts_ = std::vector<Cut>;
    // Picture size in pixels; borders are measured against it, so 20 of 60 gives u = 1/3 and 10 of
    // 40 gives v = 0.25.
    const Vector2 picture{60, 40};
    struct Case {
        const char* what;
        Rect rect;
        SpriteBorder border;  // left, bottom, right, top
        // Divides the border's size on screen but not its uv: at 2, a border of 20 pixels takes 10
        // units and still ends at u = 1/3.
        float pixelsPerUnit;
        bool fillCenter;
        // Columns times rows, minus one for an unfilled centre. The uneven border has no bottom
        // edge, so 3 columns and 2 rows make 6.
        size_t quads;
        // In the uneven case x is cut at 5 + 10 = 15 and 105 - 30 = 75, and y at 57 - 20 = 37,
        // where v = 1 - 20/40 = 0.5.
        Cuts_ xs, ys;  // where the slices fall, and the picture's u or v there
    } cases[] = {
        {"even border",
         {0, 0, 200, 100},
         {20, 10, 20, 10},
         1,
         true,
         9,
         {{0, 0}, {20, 1 / 3.f}, {180, 2 / 3.f}, {200, 1}},
         {{0, 0}, {10, 0.25f}, {90, 0.75f}, {100, 1}}},
        {"uneven border, offset rectangle",
         {5, 7, 100, 50},
         {10, 0, 30, 20},
         1,
         true,
         6,
         {{5, 0}, {15, 1 / 6.f}, {75, 0.5f}, {105, 1}},
         {{7, 0}, {37, 0.5f}, {57, 1}}},
        {"picture at twice the size",
         {0, 0, 200, 100},
         {20, 10, 20, 10},
         2,
         true,
         9,
         {{0, 0}, {10, 1 / 3.f}, {190, 2 / 3.f}, {200, 1}},
         {{0, 0}, {5, 0.25f}, {95, 0.75f}, {100, 1}}},
        // 30 units cannot hold two corners of 20: both shrink to 15, the middle column goes.
        {"too narrow for its corners",
         {0, 0, 30, 100},
         {20, 10, 20, 10},
         1,
         true,
         6,
         {{0, 0}, {15, 1 / 3.f}, {30, 1}},
         {{0, 0}, {10, 0.25f}, {90, 0.75f}, {100, 1}}},
        {"frame only",
         {0, 0, 200, 100},
         {20, 10, 20, 10},
         1,
         false,
         8,
         {{0, 0}, {20, 1 / 3.f}, {180, 2 / 3.f}, {200, 1}},
         {{0, 0}, {10, 0.25f}, {90, 0.75f}, {100, 1}}},
        {"no border: stretched whole",
         {0, 0, 200, 100},
         {},
         1,
         true,
         1,
         {{0, 0}, {200, 1}},
         {{0, 0}, {100, 1}}},
        {"bad pixels per unit counts as 1",
         {0, 0, 200, 100},
         {20, 10, 20, 10},
         NAN,
         true,
         9,
         {{0, 0}, {20, 1 / 3.f}, {180, 2 / 3.f}, {200, 1}},
         {{0, 0}, {10, 0.25f}, {90, 0.75f}, {100, 1}}},
    };
    for (const Case& c : cases) {
        auto mesh = BuildSlicedMesh(c.rect, picture, c.border, c.pixelsPerUnit, c.fillCenter);
        // Two triangles of three corners each make a quad, with no corners shared.
        EXPECT_EQ(mesh.size(), c.quads * 6) << c.what;
        // These are the numbers of the frame-only case, 160 * 80 = 12800; an unfilled case of
        // another size would need its own.
        const float hole = c.fillCenter ? 0 : (200 - 40) * (100 - 20);
        EXPECT_NEAR(Area(mesh), c.rect.width * c.rect.height - hole, 0.5f) << c.what;
        auto xs = Cuts(mesh, true), ys = Cuts(mesh, false);
        // Has to stop the test on a mismatch, because the loops below index both lists by the same
        // i.
        ASSERT_EQ(xs.size(), c.xs.size()) << c.what;
        ASSERT_EQ(ys.size(), c.ys.size()) << c.what;
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(xs[i].first, c.xs[i].first, 1e-3) << c.what << " x cut " << i;
            EXPECT_NEAR(xs[i].second, c.xs[i].second, 1e-4) << c.what << " u at cut " << i;
        }
        for (size_t i = 0; i < ys.size(); ++i) {
            EXPECT_NEAR(ys[i].first, c.ys[i].first, 1e-3) << c.what << " y cut " << i;
            EXPECT_NEAR(ys[i].second, c.ys[i].second, 1e-4) << c.what << " v at cut " << i;
        }
    }
    EXPECT_TRUE(BuildSlicedMesh({0, 0, 0, 50}, picture, {5, 5, 5, 5}, 1, true).empty());
    EXPECT_EQ(BuildSlicedMesh({0, 0, 80, 50}, {0, 0}, {5, 5, 5, 5}, 1, true).size(), 6u)
        << "size unknown: one stretched quad";
}

// The tighter side decides the scale and the spare room is split evenly. A square in 300 x 100
// becomes 100 wide and starts at (300 - 100) / 2 = 100; a 2:1 picture in 100 x 300 becomes 50 high
// and starts at 125.
TEST(ImageMeshTest, AspectFitCentresThePictureInsideTheRectangle) {
    Rect fit = FitAspect({0, 0, 300, 100}, {64, 64});
    EXPECT_EQ(fit, (Rect{100, 0, 100, 100}));
    fit = FitAspect({0, 0, 100, 300}, {200, 100});
    EXPECT_EQ(fit, (Rect{0, 125, 100, 50}));
    EXPECT_EQ(FitAspect({1, 2, 3, 4}, {0, 0}), (Rect{1, 2, 3, 4})) << "no size known: unchanged";
}

}  // namespace
