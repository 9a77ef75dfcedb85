#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One vertex of a mesh: position, unit normal and texture coordinates.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// Triangles over shared vertices. Each triangle's corners go so that
/// cross(b - a, c - a) points out of the surface (clockwise on screen when
/// seen from outside, in the engine's left-handed space).
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
        vertices.push_back({position, normal, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Two triangles a-b-c and a-c-d.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

}  // namespace engine
