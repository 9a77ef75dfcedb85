#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ImageMesh.h"

using namespace engine;

namespace {

float Area(const std::vector<ImageCorner>& t) {
    float a = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector2 p = t[i].position, q = t[i + 1].position, r = t[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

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
    EXPECT_TRUE(BuildImageMesh(r, FillMethod::Horizontal, 0, NAN, true).empty());
}

TEST(ImageMeshTest, AspectFitCentresThePictureInsideTheRectangle) {
    Rect fit = FitAspect({0, 0, 300, 100}, {64, 64});
    EXPECT_EQ(fit, (Rect{100, 0, 100, 100}));
    fit = FitAspect({0, 0, 100, 300}, {200, 100});
    EXPECT_EQ(fit, (Rect{0, 125, 100, 50}));
    EXPECT_EQ(FitAspect({1, 2, 3, 4}, {0, 0}), (Rect{1, 2, 3, 4})) << "no size known: unchanged";
}

}  // namespace
