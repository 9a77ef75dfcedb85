#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshShape.h"

namespace engine {

class Camera;
class Engine;
class Scene;
class Material;
class MeshRenderer;
class OverlayBatch;
class TextDrawer;
class TextMesh;
class TextureCache;
class Water;

/// Draws the active camera's view of the 3-D scene: the meshes (alike ones
/// in one instanced call, opaque runs nearest first), the water, the sky,
/// blended surfaces back to front, and 3-D text.
class WorldPass {
  public:
    WorldPass(Engine& engine, TextureCache& textures);
    ~WorldPass();
    bool Init(const char* shaderHeader, std::string& error);

    /// Clears and draws the camera's view into the current viewport.
    void Draw(Camera& camera, OverlayBatch& overlay, GlProgram& overlayProgram, TextDrawer* text);
    /// Makes, before the scene's first frame, what its meshes will need when
    /// they first show (inactive ones too: effects switched on mid-race): their
    /// GL meshes, textures and every shader state they are drawn with, so that
    /// none of it stalls a frame. Leaves the back buffer to be cleared.
    void Prepare(Scene& scene);
    /// Draws calls issued in the last frame (for benchmarks).
    int drawCalls() const { return drawCalls_; }

  private:
    struct Environment;
    /// What a surface's fragments compute: fewer terms are cheaper on a software renderer.
    enum Shading { kLit, kMatte, kUnlit, kShadings };
    struct Item {
        int shading;
        const GlMesh* mesh;
        const Material* material;
        float distance;
        std::array<float, GlMesh::kInstanceFloats> instance;
    };
    /// Neighbouring alike items, drawn in one call.
    struct Run {
        size_t first, count;
        float nearest;
    };
    using MeshKey = std::tuple<int, int, int, int, bool>;

    Environment Read(Camera& camera) const;
    /// The scene's enabled mesh renderers, water and 3-D texts, in one walk.
    void Gather();
    void Collect(const Matrix4& viewProjection, Vector3 eye);
    static int ShadingOf(const Material& m);
    void OrderOpaque();
    void SetLighting(GlProgram& p, const Environment& env, Vector3 eye);
    void DrawItems(const std::vector<Item>& items, bool blended, const Environment& env,
                   const Matrix4& vp, Vector3 eye);
    void DrawWater(const Water& water, const Environment& env, const Matrix4& vp, Vector3 eye);
    void DrawSky(const Environment& env, const Matrix4& vp, Vector3 eye);
    void DrawTextMeshes(OverlayBatch& overlay, GlProgram& program, TextDrawer& text,
                        const Matrix4& vp);
    const GlMesh& MeshFor(MeshShape shape, Vector3 size, bool coarse);
    const GlMesh& MeshOf(const MeshRenderer& renderer, bool coarse);
    const GlMesh& WaterGridFor(float size);

    Engine& engine_;
    TextureCache& textures_;
    GlProgram meshes_[2][kShadings];  // [blended][shading]
    GlProgram sky_, water_;
    GLuint instances_ = 0;
    size_t instanceCapacity_ = 0;
    GLuint skyVao_ = 0;
    std::map<MeshKey, std::unique_ptr<GlMesh>> glMeshes_;
    std::map<int, std::unique_ptr<GlMesh>> waterGrids_;
    std::vector<Item> opaque_, blended_, ordered_;
    std::vector<Run> runs_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Water*> waters_;
    std::vector<TextMesh*> textMeshes_;
    std::vector<float> upload_;
    int drawCalls_ = 0;
};

}  // namespace engine
