#pragma once
#include <cstddef>

#include "engine/render/GlApi.h"
#include "engine/render/MeshData.h"

namespace engine {

/// A mesh on the GPU: vertices, triangle indices and the vertex array that
/// also points at a shared per-instance buffer (transform rows and normal matrix).
class GlMesh {
  public:
    /// Floats per instance: three rows of the object's matrix, then the three
    /// rows of its normal matrix.
    static constexpr int kInstanceFloats = 21;

    /// Uploads a mesh; `instanced` ones draw with per-instance data only.
    GlMesh(const MeshData& data, bool instanced);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// Draws `count` instances starting at `first` in the bound instance buffer.
    void DrawInstances(GLuint instanceBuffer, size_t first, size_t count) const;
    /// Draws a mesh made without instance data (the water grid).
    void Draw() const;
    GLsizei indexCount() const { return indexCount_; }

  private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine
