/*
 * Gathers triangles on the CPU and draws them later in the order they were added. Add turns
 * corners into vertices and either extends the last run or opens a new one, so the runs cover the
 * vertex list back to back. Flush uploads the whole list at once, draws it run by run and empties
 * both lists. Runs hold plain pointers to their textures, so a texture must stay alive until the
 * next Flush.
 */
#include "engine/render/OverlayBatch.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTexture.h"

namespace engine {
namespace {

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}

// Clamping first keeps the cast from wrapping for colours outside 0 to 1; 0.5 gives 127.5, rounded
// to 128.
uint8_t Byte(float f) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(f) * 255));
}

}  // namespace

OverlayBatch::OverlayBatch() {
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, x)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, u)));
    gl::EnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            Offset(offsetof(Vertex, rgba)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, mode)));
    gl::BindVertexArray(0);
}

OverlayBatch::~OverlayBatch() {
    if (!gl::DeleteBuffers) return;
    gl::DeleteBuffers(1, &vbo_);
    gl::DeleteVertexArrays(1, &vao_);
}

void OverlayBatch::Add(const Corner* corners, size_t count, Color color, Mode mode,
                       const GlTexture& texture) {
    // Invisible triangles are dropped before the run test, so their texture cannot split a run.
    if (count == 0 || color.a <= 0) return;
    const bool glyph = mode != Mode::Picture;
    const GlTexture* picture = glyph ? nullptr : &texture;
    const GlTexture* glyphs = glyph ? &texture : nullptr;
    // A run takes any picture while it has only glyphs, and the other way round.
    bool joins = !runs_.empty() &&
                 (!picture || !runs_.back().picture || runs_.back().picture == picture) &&
                 (!glyphs || !runs_.back().glyphs || runs_.back().glyphs == glyphs);
    // Adding picture A, glyph page G, A again and then picture B makes two runs: the first three
    // calls share one with A and G, and B opens the second.
    if (!joins) runs_.push_back({picture, glyphs, vertices_.size(), 0});
    Run& run = runs_.back();
    if (picture) run.picture = picture;
    if (glyphs) run.glyphs = glyphs;
    run.count += count;
    const uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (size_t i = 0; i < count; ++i) {
        const Corner& c = corners[i];
        vertices_.push_back({c.position.x,
                             c.position.y,
                             c.position.z,
                             c.uv.x,
                             c.uv.y,
                             {rgba[0], rgba[1], rgba[2], rgba[3]},
                             static_cast<float>(mode)});
    }
}

void OverlayBatch::Quad(const Corner (&c)[4], Color color, Mode mode, const GlTexture& texture) {
    const Corner tris[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
    Add(tris, 6, color, mode, texture);
}

void OverlayBatch::Flush(GlProgram& program, const Matrix4& matrix, const GlTexture& white) {
    if (vertices_.empty()) return;
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // A fresh store each time, so the driver need not wait for the last frame's draws.
    if (bytes > capacity_) capacity_ = bytes * 2;
    // An outgrown capacity is set to twice the need, so 3000 bytes against a capacity of 2000 make
    // it 6000; it never shrinks.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    program.Use();
    gl::UniformMatrix4fv(program.Uniform("uMatrix"), 1, GL_FALSE, matrix.m.data());
    gl::Uniform1i(program.Uniform("uImage"), 0);
    gl::Uniform1i(program.Uniform("uGlyphs"), 1);
    // The white texture fills whichever slot a run left null, so neither sampler keeps a texture
    // bound by an earlier draw.
    for (const Run& r : runs_) {
        (r.picture ? *r.picture : white).Bind(0);
        (r.glyphs ? *r.glyphs : white).Bind(1);
        gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
    }
    vertices_.clear();
    runs_.clear();
}

}  // namespace engine
