/*
 * Checks the generated meshes by measuring them: size, centring, normals, winding, and the form of
 * the hulls, the wedge and the water grid. One table-driven test holds every listed shape to the
 * same rules at fine and coarse detail, and the others look at single features by picking vertices
 * from a certain part of a mesh. Lengths run along z with the bow at the positive end, and the
 * tested shapes are centred on the origin, so a size of 6 reaches from -3 to 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

// Starts inside out, so the first vertex sets both ends; a mesh without vertices would keep min
// above max.
struct Bounds {
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

Bounds BoundsOf(const MeshData& m) {
    Bounds b;
    for (const MeshVertex& v : m.vertices) {
        b.min = Vector3::Min(b.min, v.position);
        b.max = Vector3::Max(b.max, v.position);
    }
    return b;
}

// The extent is given apart from the size because the two can differ: a plane ignores its height
// of 1 and measures 0. The convex flag switches on the outward test, which holds only where no
// face looks back towards the centre, as the inside of a torus does.
struct ShapeCase {
    MeshShape shape;
    Vector3 size;
    Vector3 extent;  // what the bounding box must measure
    bool convex;
};

const ShapeCase kShapes[] = {
    {MeshShape::Box, {2, 1, 3}, {2, 1, 3}, true},
    {MeshShape::Plane, {4, 1, 6}, {4, 0, 6}, false},
    {MeshShape::Cylinder, {1, 3, 2}, {1, 3, 2}, true},
    {MeshShape::Sphere, {2, 4, 2}, {2, 4, 2}, true},
    {MeshShape::Capsule, {1, 3, 1}, {1, 3, 1}, true},
    {MeshShape::Torus, {6, 1, 6}, {6, 1, 6}, false},
    {MeshShape::Hull, {1.8f, 0.8f, 4.4f}, {1.8f, 0.8f, 4.4f}, false},
    {MeshShape::VeeHull, {1.7f, 0.9f, 4.6f}, {1.7f, 0.9f, 4.6f}, false},
    {MeshShape::Wedge, {1.2f, 0.5f, 2}, {1.2f, 0.5f, 2}, true},
};

TEST(MeshBuilderTest, EveryShapeIsClosedOutwardFacingAndOfItsSize) {
    for (bool coarse : {false, true})
        for (const ShapeCase& c : kShapes) {
            // Adds the shape's number and level of detail to failures, as the checks below do not
            // name them.
            SCOPED_TRACE(std::to_string(static_cast<int>(c.shape)) + (coarse ? " coarse" : ""));
            MeshData m = MeshBuilder::Build(c.shape, c.size, coarse);
            ASSERT_FALSE(m.indices.empty());
            // Triangles are read three indices at a time below, so a leftover index has to stop
            // the test here.
            ASSERT_EQ(m.indices.size() % 3, 0u);
            Bounds b = BoundsOf(m);
            for (int axis = 0; axis < 3; ++axis) {
                // Two percent leaves room for round shapes built from few segments, 0.12 on the
                // torus's width of 6. For the plane's zero height only the 1e-4 remains, so it
                // must be truly flat.
                EXPECT_NEAR(b.max[axis] - b.min[axis], c.extent[axis],
                            c.extent[axis] * 0.02f + 1e-4f)
                    << axis;
                EXPECT_NEAR(b.max[axis] + b.min[axis], 0, c.extent[axis] * 0.02f + 1e-4f)
                    << "centred " << axis;
            }
            for (const MeshVertex& v : m.vertices) EXPECT_NEAR(v.normal.magnitude(), 1, 1e-3);
            int inward = 0, wrongWay = 0;
            for (size_t t = 0; t < m.indices.size(); t += 3) {
                ASSERT_LT(m.indices[t + 2], m.vertices.size());
                const MeshVertex &a = m.vertices[m.indices[t]], &bv = m.vertices[m.indices[t + 1]],
                                 &cv = m.vertices[m.indices[t + 2]];
                // The length of this vector is twice the triangle's area; only its direction is
                // used below, so it is not normalised.
                Vector3 face = Vector3::Cross(bv.position - a.position, cv.position - a.position);
                // The winding the renderer culls by agrees with the normals it lights by.
                if (Vector3::Dot(face, a.normal + bv.normal + cv.normal) <= 0) ++wrongWay;
                Vector3 centroid = (a.position + bv.position + cv.position) / 3;
                // From the centre of a convex shape, a face's centroid points outward, so a
                // negative product means a face turned inside. Zero is allowed because the wedge's
                // slope passes through the origin.
                if (c.convex && Vector3::Dot(face, centroid) < 0) ++inward;
            }
            EXPECT_EQ(wrongWay, 0);
            EXPECT_EQ(inward, 0);
        }
}

TEST(MeshBuilderTest, TheHullNarrowsToABowAtPlusZAndSweepsItsKeelUp) {
    // The hull runs from z = -3 to 3, so the limits of 2.9 below pick the vertices at its two
    // ends.
    MeshData m = MeshBuilder::Hull({2, 1, 6});
    // The widths start at the smallest possible value and the keels above the deck at 0.5, so any
    // vertex found replaces them.
    float widthAtBow = 0, widthAft = 0, keelAtBow = 1, keelAft = 1;
    for (const MeshVertex& v : m.vertices) {
        if (v.position.z > 2.9f) {
            widthAtBow = std::max(widthAtBow, std::fabs(v.position.x));
            keelAtBow = std::min(keelAtBow, v.position.y);
        }
        if (v.position.z < -2.9f) {
            widthAft = std::max(widthAft, std::fabs(v.position.x));
            keelAft = std::min(keelAft, v.position.y);
        }
    }
    EXPECT_LT(widthAtBow, 0.05f);
    EXPECT_NEAR(widthAft, 1, 1e-3);
    EXPECT_NEAR(keelAft, -0.5f, 1e-3);
    EXPECT_GT(keelAtBow, keelAft + 0.4f);
    // The transom closes the stern: some faces there look straight back.
    int transom = 0;
    // Counts vertices, not faces, whose normal points almost exactly along -z.
    for (const MeshVertex& v : m.vertices) transom += v.normal.z < -0.99f;
    EXPECT_GE(transom, 9);
}

// How a hull's section looks at a fraction of its length: the half width at the deck and
// how far the keel lies below the chine (the depth of the V).
struct Section {
    float halfWidth = 0, vee = 0;
};

// Looks only at vertices lying on the cut, so z must match a station where the hull has them.
// Between stations nothing is found and the result is zero width and zero depth, since both
// heights keep the same starting value.
Section SectionAt(const MeshData& m, float z) {
    float keel = 1e9f, chine = 1e9f, width = 0;
    for (const MeshVertex& v : m.vertices) {
        if (std::fabs(v.position.z - z) > 1e-3f) continue;
        width = std::max(width, std::fabs(v.position.x));
        // On the centre line the lowest vertex is the keel; the second loop takes the lowest one
        // off the line as the chine.
        if (std::fabs(v.position.x) < 1e-4f) keel = std::min(keel, v.position.y);
    }
    for (const MeshVertex& v : m.vertices)
        if (std::fabs(v.position.z - z) < 1e-3f && std::fabs(v.position.x) > 1e-4f)
            chine = std::min(chine, v.position.y);
    return {width, chine - keel};
}

TEST(MeshBuilderTest, TheRacersHullIsADeeperVWithAFinerBowThanTheRunabouts) {
    const Vector3 size{2, 1, 8};
    // Eight lengthwise steps on a length of 8 put a section on each whole z from -4 to 4, as
    // SectionAt needs.
    MeshData runabout = MeshBuilder::Hull(size, 8, HullForm::Runabout());
    MeshData racer = MeshBuilder::Hull(size, 8, HullForm::DeepVee());
    // Sections fall on whole eighths of the length: the transom, the middle, three quarters.
    Section runaboutAft = SectionAt(runabout, -4), racerAft = SectionAt(racer, -4);
    EXPECT_NEAR(runaboutAft.vee, 0.28f, 1e-3);
    EXPECT_NEAR(racerAft.vee, 0.55f, 1e-3);
    EXPECT_GT(SectionAt(racer, 0).vee, SectionAt(runabout, 0).vee * 1.5f);
    // At z = 2, three quarters of the way to the bow, the racer must be at least a fifth narrower,
    // though both use the same overall size.
    EXPECT_LT(SectionAt(racer, 2).halfWidth, SectionAt(runabout, 2).halfWidth * 0.8f);
    EXPECT_NEAR(racerAft.halfWidth, 1, 1e-3);
}

TEST(MeshBuilderTest, TheWedgeRisesFromItsFrontEdgeToItsFullBack) {
    MeshData m = MeshBuilder::Wedge({1, 0.6f, 2});
    // Starts below the lowest point of the wedge at -0.3, so an end without vertices would fail
    // the checks.
    float frontTop = -1, backTop = -1;
    for (const MeshVertex& v : m.vertices) {
        if (v.position.z > 0.999f) frontTop = std::max(frontTop, v.position.y);
        if (v.position.z < -0.999f) backTop = std::max(backTop, v.position.y);
    }
    EXPECT_NEAR(frontTop, -0.3f, 1e-4);
    EXPECT_NEAR(backTop, 0.3f, 1e-4);
    // Rising 0.6 over a length of 2 gives a slope normal of about (0, 0.96, 0.29), which passes
    // these limits, while the upright and bottom faces do not. Two triangles with unshared
    // vertices make 6.
    int slope = 0;
    for (const MeshVertex& v : m.vertices)
        slope += v.normal.y > 0.5f && v.normal.z > 0.2f && std::fabs(v.normal.x) < 1e-4f;
    EXPECT_EQ(slope, 6) << "the top is one sloping quad, facing up and forward";
}

TEST(MeshBuilderTest, TheWaterGridIsFineInTheMiddleAndReachesTheRim) {
    MeshData m = MeshBuilder::FocusedGrid(128, 1600);
    Bounds b = BoundsOf(m);
    EXPECT_NEAR(b.min.x, -800, 1e-2);
    EXPECT_NEAR(b.max.z, 800, 1e-2);
    std::vector<float> xs;
    // The first 129 vertices form one row along x: 128 cells have 129 edges, and index 64 is the
    // middle.
    for (int i = 0; i <= 128; ++i) xs.push_back(m.vertices[i].position.x);
    // Strictly rising positions mean that no cell is folded over or empty.
    for (size_t i = 1; i < xs.size(); ++i) ASSERT_GT(xs[i], xs[i - 1]);
    // Even spacing would make each cell 1600 / 128 = 12.5 wide, so this limit and the next hold
    // only if the grid is gathered towards its middle.
    EXPECT_LT(xs[65] - xs[64], 1.5f) << "cells at the viewer are about a metre";
    EXPECT_GT(xs[128] - xs[127], 40) << "cells at the rim are large";
}

}  // namespace
