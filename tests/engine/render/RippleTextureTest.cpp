/*
 * Checks that a generated 128 x 128 ripple texture tiles in both directions, has dark and bright
 * spots, and comes out identical on a second call. Tiling is judged by comparing the step across
 * the wrap with the steps inside the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/RippleTexture.h"

using namespace engine;

namespace {

TEST(RippleTextureTest, TilesWithoutASeamAndHasCrests) {
    const int n = 128;
    std::vector<uint8_t> t = MakeRippleTexture(n);
    ASSERT_EQ(t.size(), static_cast<size_t>(n * n * 4));
    // Reads the first of a pixel's four bytes; the other channels are not compared.
    auto at = [&](int x, int y) {
        return static_cast<int>(t[(static_cast<size_t>(y) * n + x) * 4]);
    };
    // Across the wrap the picture changes no more than between any two neighbours.
    auto columnStep = [&](int a, int b) {
        long sum = 0;
        for (int y = 0; y < n; ++y) sum += std::abs(at(a, y) - at(b, y));
        return sum;
    };
    auto rowStep = [&](int a, int b) {
        long sum = 0;
        for (int x = 0; x < n; ++x) sum += std::abs(at(x, a) - at(x, b));
        return sum;
    };
    long typical = 0;
    // Despite its name this is the largest step between inner neighbours, 0 to 1 up to 126 to 127;
    // the wrap from 127 to 0 may not exceed it.
    for (int i = 0; i + 1 < n; ++i) typical = std::max(typical, columnStep(i, i + 1));
    EXPECT_LE(columnStep(n - 1, 0), typical);
    // Reset so that rows are measured against rows.
    typical = 0;
    for (int i = 0; i + 1 < n; ++i) typical = std::max(typical, rowStep(i, i + 1));
    EXPECT_LE(rowStep(n - 1, 0), typical);
    int lo = 255, hi = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            lo = std::min(lo, at(x, y));
            hi = std::max(hi, at(x, y));
        }
    EXPECT_LT(lo, 110);
    EXPECT_GT(hi, 240);
    EXPECT_EQ(MakeRippleTexture(n), t) << "the same every time";
}

}  // namespace
