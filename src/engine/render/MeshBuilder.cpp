/*
 * Generates the vertices and triangles of the basic shapes from a size, centred on the origin.
 * Build picks the shape and its level of detail, and the shape functions can also be called
 * directly. Smooth shapes add shared vertices with outward normals, join them with quads in any
 * winding and let Orient turn the triangles afterwards. Flat faces go through FlatTriangle, which
 * gives each triangle its own vertices and turns it at once. Sizes pass through a small positive
 * minimum first, so later divisions by a width or radius are defined.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kTau = 2 * Mathf::PI;

// The outward normal of an ellipsoid with these radii at a point on it.
Vector3 EllipsoidNormal(Vector3 p, Vector3 r) {
    // Dividing by the squared radii gives the surface's gradient, which differs from the direction
    // to the point when radii differ. With radii (2, 1, 1) the point (1.414, 0.707, 0) gives
    // (0.354, 0.707, 0), leaning towards the short axis.
    return Vector3{p.x / (r.x * r.x), p.y / (r.y * r.y), p.z / (r.z * r.z)}.normalized();
}

Vector3 Positive(Vector3 v) {
    // Zero and negative sizes become this thin extent.
    const float kMin = 1e-4f;
    return {std::max(v.x, kMin), std::max(v.y, kMin), std::max(v.z, kMin)};
}

// A triangle with its own vertices and face normal, turned to face along `outward`.
void FlatTriangle(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Vector2 ua,
                  Vector2 ub, Vector2 uc) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    // The cross product's length is twice the area, so this drops triangles whose corners coincide
    // or lie in line, before the normal is normalized.
    if (n.sqrMagnitude() < 1e-12f) return;
    if (Vector3::Dot(n, outward) < 0) {
        std::swap(b, c);
        // The uvs swap along with their corners, or the texture would be skewed on turned
        // triangles.
        std::swap(ub, uc);
        n = -n;
    }
    n = n.normalized();
    // C++ does not fix the order in which these arguments are evaluated, so the vertices may be
    // stored in any order; each index still reaches its own corner.
    m.Triangle(m.Add(a, n, ua), m.Add(b, n, ub), m.Add(c, n, uc));
}

// Rings of vertices from the top pole to the bottom one: each ring a height
// on the shape's axis and a radius factor; quads join neighbouring rings.
struct Ring {
    float y;       // centre height of the ring
    float phi;     // polar angle of the ring on its sphere part
    float centre;  // height of that sphere part's centre
};

void Lathe(MeshData& m, const std::vector<Ring>& rings, Vector3 r, int segments) {
    // Indices start after the vertices the mesh already holds.
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (size_t j = 0; j < rings.size(); ++j)
        for (int i = 0; i <= segments; ++i) {
            // The last column repeats the first one's position but with u = 1 instead of 0, so the
            // texture does not run backwards across the last quad.
            float theta = kTau * i / segments;
            float s = std::sin(rings[j].phi);
            Vector3 local{s * std::cos(theta) * r.x, std::cos(rings[j].phi) * r.y,
                          s * std::sin(theta) * r.z};
            // The normal needs the point relative to its own sphere part, so the shift along the
            // axis is applied only here.
            Vector3 p{local.x, local.y + rings[j].centre, local.z};
            m.Add(
                p, EllipsoidNormal(local, r),
                {static_cast<float>(i) / segments, 1 - static_cast<float>(j) / (rings.size() - 1)});
        }
    const uint32_t stride = segments + 1;
    for (uint32_t j = 0; j + 1 < rings.size(); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
            // a and b lie on the upper ring, d and c below them. On a pole's ring a and b are the
            // same point, so one triangle of each such quad has no area.
            uint32_t a = first + j * stride + i, b = a + 1, c = a + stride + 1, d = a + stride;
            m.Quad(a, b, c, d);
        }
}

}  // namespace

MeshData MeshBuilder::Build(MeshShape shape, Vector3 size, bool coarse) {
    // Coarse counts stay multiples of four, so the extremes on every axis remain vertices.
    const int seg = coarse ? 8 : 24;
    switch (shape) {
        case MeshShape::Box:
            return Box(size);
        case MeshShape::Plane:
            return Plane(size);
        case MeshShape::Cylinder:
            return Cylinder(size, seg);
        case MeshShape::Sphere:
            // Coarse is 8 by 6 quads, 96 triangles, of which the 16 collapsed ones at the poles
            // are dropped; fine is 24 by 16.
            return Sphere(size, seg, coarse ? 6 : 16);
        case MeshShape::Capsule:
            return Capsule(size, seg, coarse ? 2 : 8);
        case MeshShape::Torus:
            return Torus(size, coarse ? 12 : 32, coarse ? 8 : 12);
        case MeshShape::Hull:
            return Hull(size);
        case MeshShape::VeeHull:
            return Hull(size, 16, HullForm::DeepVee());
        case MeshShape::Wedge:
            return Wedge(size);
        case MeshShape::None:
            break;
    }
    // MeshShape::None ends here with an empty mesh.
    return {};
}

// Rebuilds the index list so that every triangle's face normal agrees with the normals of its
// vertices. Those normals must already point outwards, as they alone decide the winding.
void MeshBuilder::Orient(MeshData& m) {
    std::vector<uint32_t> kept;
    kept.reserve(m.indices.size());
    // The bound skips an incomplete last triple and copes with an empty list, where size() - 2
    // would wrap around.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const MeshVertex &va = m.vertices[a], &vb = m.vertices[b], &vc = m.vertices[c];
        Vector3 n = Vector3::Cross(vb.position - va.position, vc.position - va.position);
        // The limit applies to small faces too: one of 1e-4 by 1e-4 has a cross product of 1e-8,
        // squared 1e-16, and is dropped.
        if (n.sqrMagnitude() < 1e-14f) continue;  // the poles' collapsed quads
        if (Vector3::Dot(n, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
        kept.insert(kept.end(), {a, b, c});
    }
    // Only the indices shrink; vertices of dropped triangles stay, so indices held elsewhere
    // remain valid.
    m.indices.swap(kept);
}

MeshData MeshBuilder::Box(Vector3 size) {
    MeshData m;
    Vector3 h = Positive(size) * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // One face per axis and sign: n points out and u and v are the next two axes in turn,
            // so for x they are y and z. The faces share no vertices, 24 in all, which keeps the
            // edges sharp.
            Vector3 n, u, v;
            n[axis] = sign;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            Vector3 c = Vector3::Scale(n, h), du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
            uint32_t a = m.Add(c - du - dv, n, {0, 0});
            uint32_t b = m.Add(c + du - dv, n, {1, 0});
            uint32_t d = m.Add(c + du + dv, n, {1, 1});
            uint32_t e = m.Add(c - du + dv, n, {0, 1});
            // The same corner order serves both signs, so it winds the wrong way on one of two
            // opposite faces until Orient runs.
            m.Quad(a, b, d, e);
        }
    Orient(m);
    return m;
}

MeshData MeshBuilder::Plane(Vector3 size) {
    MeshData m;
    Vector3 h = Positive(size) * 0.5f;
    Vector3 up = Vector3::up();
    // A single quad at height 0 facing up; size.y has no effect and there is no underside.
    m.Quad(m.Add({-h.x, 0, -h.z}, up, {0, 0}), m.Add({h.x, 0, -h.z}, up, {1, 0}),
           m.Add({h.x, 0, h.z}, up, {1, 1}), m.Add({-h.x, 0, h.z}, up, {0, 1}));
    Orient(m);
    return m;
}

MeshData MeshBuilder::FocusedGrid(int cells, float size) {
    MeshData m;
    // Fewer than 2 cells would leave no vertex between the rims.
    cells = std::max(cells, 2);
    const float half = std::max(size, 1e-3f) / 2;
    // sinh spreads the cells: fine in the middle, coarse at the rim.
    const float k = 5, norm = std::sinh(k);
    // Maps 0..cells to -half..half. With 4 cells and size 2 the sinh arguments are -5, -2.5, 0,
    // 2.5 and 5, so the coordinates are -1, -0.082, 0, 0.082 and 1.
    auto coord = [&](int i) { return half * std::sinh(k * (2.0f * i / cells - 1)) / norm; };
    // The uv follows the cell number, not the position, so each cell shows an equal share of the
    // texture whatever its size.
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            m.Add({coord(i), 0, coord(j)}, Vector3::up(),
                  {static_cast<float>(i) / cells, static_cast<float>(j) / cells});
    const uint32_t stride = cells + 1;
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            uint32_t a = j * stride + i;
            m.Quad(a, a + 1, a + stride + 1, a + stride);
        }
    Orient(m);
    return m;
}

MeshData MeshBuilder::Cylinder(Vector3 size, int segments) {
    MeshData m;
    Vector3 s = Positive(size);
    float rx = s.x / 2, rz = s.z / 2, h = s.y / 2;
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * i / segments, c = std::cos(a), sn = std::sin(a);
        // An ellipse's normal is (c / rx, sn / rz); multiplying by rx * rz gives this form without
        // divisions. For rx = 2, rz = 1 at 45 degrees it is (0.447, 0, 0.894), leaning towards the
        // narrow axis.
        Vector3 n = Vector3{c * rz, 0, sn * rx}.normalized();
        float u = static_cast<float>(i) / segments;
        // Bottom vertices get even indices and top ones odd, which the quads below rely on.
        m.Add({c * rx, -h, sn * rz}, n, {u, 0});
        m.Add({c * rx, h, sn * rz}, n, {u, 1});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        m.Quad(2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    // The caps add their own rim vertices, because the wall's normals point sideways and would
    // round off the edge.
    for (float side : {1.0f, -1.0f}) {
        Vector3 n{0, side, 0};
        uint32_t centre = m.Add({0, side * h, 0}, n, {0.5f, 0.5f});
        // Read after the centre is added, so it is the index of the first rim vertex.
        uint32_t ring = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i <= segments; ++i) {
            float a = kTau * i / segments, c = std::cos(a), sn = std::sin(a);
            m.Add({c * rx, side * h, sn * rz}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
            m.Triangle(centre, ring + i, ring + i + 1);
    }
    Orient(m);
    return m;
}

MeshData MeshBuilder::Sphere(Vector3 size, int segments, int rings) {
    MeshData m;
    std::vector<Ring> rs;
    // Polar angles run from 0 at the top to pi at the bottom, both included, so `rings` bands need
    // one more ring of vertices.
    for (int j = 0; j <= rings; ++j) rs.push_back({0, Mathf::PI * j / rings, 0});
    Lathe(m, rs, Positive(size) * 0.5f, segments);
    Orient(m);
    return m;
}

MeshData MeshBuilder::Capsule(Vector3 size, int segments, int rings) {
    MeshData m;
    Vector3 s = Positive(size) * 0.5f;
    // The caps are as round as the narrower width allows; the rest is straight.
    float ry = std::min({s.x, s.z, s.y});
    // Half the length of the straight wall. Size (1, 2, 1) gives half sizes 0.5, 1, 0.5, a cap
    // radius of 0.5 and straight = 0.5, so the top is at 0.5 + 0.5 = 1.
    float straight = s.y - ry;
    std::vector<Ring> rs;
    for (int j = 0; j <= rings; ++j) rs.push_back({0, Mathf::PI / 2 * j / rings, straight});
    // The second cap starts with the equator again, lowered to the other end; the band between the
    // two equators is the wall. When straight is 0 that band has no area and Orient removes it.
    for (int j = 0; j <= rings; ++j)
        rs.push_back({0, Mathf::PI / 2 + Mathf::PI / 2 * j / rings, -straight});
    Lathe(m, rs, {s.x, ry, s.z}, segments);
    Orient(m);
    return m;
}

MeshData MeshBuilder::Torus(Vector3 size, int segments, int sides) {
    MeshData m;
    Vector3 s = Positive(size);
    // The tube is as thick as the smallest extent. Size (4, 1, 4) gives t = 0.5 and rx = 1.5, so
    // the outer edge is at 2; a cube size gives rx = 0 and the hole closes.
    float t = std::min({s.y, s.x, s.z}) / 2;
    float rx = std::max(s.x / 2 - t, 0.0f), rz = std::max(s.z / 2 - t, 0.0f);
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * i / segments;
        Vector3 out{std::cos(a), 0, std::sin(a)};
        Vector3 centre{out.x * rx, 0, out.z * rz};
        // Both loops include their end value, repeating the first row with uv 1 so that the
        // texture closes.
        for (int j = 0; j <= sides; ++j) {
            float b = kTau * j / sides;
            // Goes round the tube in the plane of `out` and up: b = 0 is the outer side, a quarter
            // turn the top.
            Vector3 n = out * std::cos(b) + Vector3::up() * std::sin(b);
            m.Add(centre + n * t, n,
                  {static_cast<float>(i) / segments, static_cast<float>(j) / sides});
        }
    }
    const uint32_t stride = sides + 1;
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(sides); ++j) {
            uint32_t a = i * stride + j;
            m.Quad(a, a + stride, a + stride + 1, a + 1);
        }
    Orient(m);
    return m;
}

MeshData MeshBuilder::Wedge(Vector3 size) {
    MeshData m;
    Vector3 h = Positive(size) * 0.5f;
    // The side view is a right triangle: bottom, back and the sloping top.
    const Vector3 backLow{0, -h.y, -h.z}, backHigh{0, h.y, -h.z}, front{0, -h.y, h.z};
    const Vector3 left{-h.x, 0, 0}, right{h.x, 0, 0};
    // Perpendicular to the slope: its edge runs along (0, -2 h.y, 2 h.z), and the dot product with
    // this is zero.
    const Vector3 slope = Vector3{0, 2 * h.z, 2 * h.y}.normalized();
    // Looks at the wedge from the side and ignores x, so both sides show the same picture,
    // mirrored as seen from outside.
    auto uv = [&](Vector3 p) { return Vector2{p.z / (2 * h.z) + 0.5f, p.y / (2 * h.y) + 0.5f}; };
    for (Vector3 side : {left, right}) {
        Vector3 n = side.normalized();
        FlatTriangle(m, backLow + side, backHigh + side, front + side, n, uv(backLow), uv(backHigh),
                     uv(front));
    }
    // Spans the wedge's width between two edges of the side view, with u from left to right and v
    // from a to b.
    auto face = [&](Vector3 a, Vector3 b, Vector3 outward) {
        FlatTriangle(m, a + left, a + right, b + right, outward, {0, 0}, {1, 0}, {1, 1});
        FlatTriangle(m, a + left, b + right, b + left, outward, {0, 0}, {1, 1}, {0, 1});
    };
    face(backLow, front, Vector3::down());
    face(backLow, backHigh, Vector3::back());
    face(backHigh, front, slope);
    // Needs no Orient, as FlatTriangle has already turned every triangle.
    return m;
}

MeshData MeshBuilder::Hull(Vector3 size, int sections, const HullForm& form) {
    MeshData m;
    Vector3 s = Positive(size);
    const float halfBeam = s.x / 2, depth = s.y, keelBase = -s.y / 2, top = s.y / 2;
    sections = std::max(sections, 2);
    // Stopping at 0.95 keeps the divisions by 1 - bowStart and 1 - riseStart away from zero.
    const float bowStart = std::clamp(form.bowStart, 0.0f, 0.95f);
    const float riseStart = std::clamp(form.keelRiseStart, 0.0f, 0.95f);
    // Cross-sections from the transom (z = -length/2) to the bow: deck edge,
    // chine and keel on each side; full width aft, narrowing to a point at the
    // bow while the keel sweeps up and the sheer rises.
    std::vector<std::array<Vector3, 5>> profile;
    for (int i = 0; i <= sections; ++i) {
        float f = static_cast<float>(i) / sections;
        float z = -s.z / 2 + s.z * f;
        // Stays 0 up to bowStart, then grows to 1 at the tip. With bowStart 0.5, f = 0.75 gives
        // 0.5.
        float bow = std::max(0.0f, (f - bowStart) / (1 - bowStart));
        float sweep = std::max(0.0f, (f - riseStart) / (1 - riseStart));
        // The share of the full width, 1 aft and 0 at the tip. For bow = 0.5 and a fullness of 0.5
        // it is the root of 0.75, 0.866. An exponent of 0 would make the tip full width, since
        // pow(0, 0) is 1, hence the minimum.
        float w = std::pow(std::max(0.0f, 1 - bow * bow), std::max(form.bowFullness, 0.05f));
        // Squaring lets the keel leave its straight part without a kink.
        float lift = depth * form.keelRise * sweep * sweep;
        // The deck is lowest at the transom, by the whole sheer drop, and reaches `top` at the
        // bow.
        float deck = top - depth * form.sheerDrop * (1 - f * f);
        float keel = keelBase + lift;
        float chine =
            std::min(deck - depth * 0.05f, keelBase + depth * form.chineHeight + lift * 0.7f);
        float chineOut = halfBeam * std::clamp(form.chineWidth, 0.05f, 1.0f) * w;
        // Later steps rely on this order: 0 and 4 are the deck edges, 1 and 3 the chines, 2 the
        // keel, and strip k lies between points k and k + 1.
        profile.push_back({Vector3{-halfBeam * w, deck, z}, Vector3{-chineOut, chine, z},
                           Vector3{0, keel, z}, Vector3{chineOut, chine, z},
                           Vector3{halfBeam * w, deck, z}});
    }
    auto uvSide = [&](Vector3 p) { return Vector2{p.z / s.z + 0.5f, (p.y - keelBase) / depth}; };
    auto uvDeck = [&](Vector3 p) { return Vector2{p.x / s.x + 0.5f, p.z / s.z + 0.5f}; };
    // The four strips of the sides and bottom (deck edge to chine to keel, each side) are
    // smooth along the length and creased across it: each section's normal on a strip is
    // the mean of the two faces beside it, turned away from the hull's centre line.
    const size_t n = profile.size();
    auto faceNormal = [&](size_t i, int k) {
        const auto &p = profile[i], &q = profile[i + 1];
        // The cross product of the diagonals gives a mean normal even for a twisted quad, or one
        // with a side closed up at the bow.
        Vector3 f = Vector3::Cross(q[k + 1] - p[k], q[k] - p[k + 1]);
        Vector3 mid = (p[k] + p[k + 1] + q[k] + q[k + 1]) * 0.25f;
        // Measures from a point on the centre line halfway between deck and keel, so bottom strips
        // count as facing down and side strips as facing out.
        Vector3 out = mid - Vector3{0, (p[0].y + p[2].y) * 0.5f, mid.z};
        return Vector3::Dot(f, out) < 0 ? -f : f;
    };
    for (int k = 0; k < 4; ++k) {
        const uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (size_t i = 0; i < n; ++i) {
            Vector3 sum;
            // Normalized first, so both neighbours count equally whatever their area. The first
            // and last sections have only one neighbour.
            if (i > 0) sum = sum + faceNormal(i - 1, k).normalized();
            if (i + 1 < n) sum = sum + faceNormal(i, k).normalized();
            // Without a usable sum the normal points sideways: strips 0 and 1 are on the -x side,
            // 2 and 3 on the +x side.
            if (sum.sqrMagnitude() < 1e-12f) sum = Vector3{k < 2 ? -1.0f : 1.0f, 0, 0};
            Vector3 normal = sum.normalized();
            // Each strip adds its own copy of the points on its edges, so neighbouring strips keep
            // separate normals along the chine and keel.
            m.Add(profile[i][k], normal, uvSide(profile[i][k]));
            m.Add(profile[i][k + 1], normal, uvSide(profile[i][k + 1]));
        }
        for (uint32_t i = 0; i + 1 < n; ++i) {
            uint32_t a = first + 2 * i;
            m.Quad(a, a + 1, a + 3, a + 2);
        }
    }
    // Only the strips need this; the deck and transom added below are turned by FlatTriangle.
    Orient(m);
    for (size_t i = 0; i + 1 < n; ++i) {
        const auto &p = profile[i], &q = profile[i + 1];
        FlatTriangle(m, p[0], p[4], q[4], Vector3::up(), uvDeck(p[0]), uvDeck(p[4]), uvDeck(q[4]));
        // At the bow q[0] and q[4] meet, so the last of these triangles has no area and
        // FlatTriangle skips it.
        FlatTriangle(m, p[0], q[4], q[0], Vector3::up(), uvDeck(p[0]), uvDeck(q[4]), uvDeck(q[0]));
    }
    const auto& t = profile.front();
    // Closes the stern with a fan of three triangles from the first deck edge. The bow needs no
    // cap, as its section has no width.
    for (int k = 1; k < 4; ++k)
        FlatTriangle(m, t[0], t[k], t[k + 1], Vector3::back(), uvSide(t[0]), uvSide(t[k]),
                     uvSide(t[k + 1]));
    return m;
}

}  // namespace engine
