#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GlApi.h"
#include "engine/render/Matrix4.h"

namespace engine {

class GlProgram;
class GlTexture;

/// Textured, tinted triangles for the canvases and 3-D text, gathered in draw
/// order and drawn in as few calls as the textures allow. A triangle shows a
/// picture or a glyph from a distance-field page.
class OverlayBatch {
  public:
    enum class Mode { Picture = 0, Glyph = 1, BoldGlyph = 2 };
    struct Corner {
        Vector3 position;
        Vector2 uv;
    };

    OverlayBatch();
    ~OverlayBatch();
    OverlayBatch(const OverlayBatch&) = delete;
    OverlayBatch& operator=(const OverlayBatch&) = delete;

    /// Adds triangles (three corners each) of one colour and mode.
    void Add(const Corner* corners, size_t count, Color color, Mode mode, const GlTexture& texture);
    /// Two triangles over four corners in order around the quad.
    void Quad(const Corner (&c)[4], Color color, Mode mode, const GlTexture& texture);
    /// Draws everything gathered through `matrix`, then empties the batch.
    void Flush(GlProgram& program, const Matrix4& matrix, const GlTexture& white);
    bool empty() const { return vertices_.empty(); }

  private:
    struct Vertex {
        float x, y, z, u, v;
        uint8_t rgba[4];
        float mode;
    };
    struct Run {
        const GlTexture* picture;
        const GlTexture* glyphs;
        size_t first, count;
    };

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
};

}  // namespace engine
