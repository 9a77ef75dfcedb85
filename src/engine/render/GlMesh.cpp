/*
 * Uploads a mesh once into static buffers and draws it, alone or in instances. The constructor
 * records the vertex layout in a vertex array; DrawInstances adds the per-instance part at each
 * call, because the buffer and starting point vary.
 */
#include "engine/render/GlMesh.h"

#include <cstdint>

namespace engine {
namespace {

// With a buffer bound, GL reads this pointer argument as a byte offset into it.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}

}  // namespace

GlMesh::GlMesh(const MeshData& data, bool instanced)
    : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    gl::GenVertexArrays(1, &vao_);
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vertices_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::BufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(MeshVertex), data.vertices.data(),
                   GL_STATIC_DRAW);
    gl::GenBuffers(1, &indices_);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(uint32_t),
                   data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            Offset(offsetof(MeshVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    // Locations 3 to 8 advance once per instance, not per vertex; their pointers are set in
    // DrawInstances.
    for (GLuint a = 3; instanced && a <= 8; ++a) {
        gl::EnableVertexAttribArray(a);
        gl::VertexAttribDivisor(a, 1);
    }
    // Unbound so that a later index buffer binding cannot replace this mesh's own.
    gl::BindVertexArray(0);
}

GlMesh::~GlMesh() {
    // The pointers are null if Load never ran.
    if (!gl::DeleteBuffers) return;
    gl::DeleteBuffers(1, &vertices_);
    gl::DeleteBuffers(1, &indices_);
    gl::DeleteVertexArrays(1, &vao_);
}

void GlMesh::DrawInstances(GLuint instanceBuffer, size_t first, size_t count) const {
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // The start is applied as a byte offset: a stride of 21 * 4 = 84 puts instance 10 at 840, its
    // matrix rows at 840, 856 and 872 and its normal rows at 888, 900 and 912.
    const size_t base = first * stride;
    for (GLuint row = 0; row < 3; ++row)
        gl::VertexAttribPointer(3 + row, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + row * 16));
    for (GLuint row = 0; row < 3; ++row)
        gl::VertexAttribPointer(6 + row, 3, GL_FLOAT, GL_FALSE, stride,
                                Offset(base + 48 + row * 12));
    gl::DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(count));
}

void GlMesh::Draw() const {
    gl::BindVertexArray(vao_);
    gl::DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
