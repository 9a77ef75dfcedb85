/*
 * Draws the 3-D world for one camera: Draw reads the light and sky, gathers the live components,
 * culls and sorts the meshes, then draws opaque meshes, water, sky, blended meshes and text. That
 * order carries the depth logic: what writes depth comes first, and the sky and blended things
 * only test against it. Meshes and water grids are built on first use and kept between frames,
 * while the gathered lists hold plain pointers for the current frame. Init must succeed before
 * Prepare or Draw, with the GL context current.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/Shaders.h"
#include "engine/render/Skybox.h"
#include "engine/render/TextDrawer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Water.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextMesh.h"

namespace engine {

/// The light and air of the frame, from the scene's sun and sky (or defaults).
struct WorldPass::Environment {
    Vector3 toSun;
    Color sun;
    const Skybox* sky = nullptr;  // the scene's, or the defaults
    bool drawSky = true;
    Color clear;
};

namespace {

constexpr int kWaterCells = 64;
// With 0.04, an object of radius 1 turns coarse once it is more than 25 away.
constexpr float kCoarseBelow = 0.04f;  // radius over distance

// Climbs to the root and multiplies parent × local on the way back, so a point passes through the
// object's own transform first and the root's last.
Matrix4 WorldMatrix(const Transform& t) {
    Matrix4 local = Matrix4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

// Rows of the object matrix, then rows of the inverse transpose of its 3 × 3
// part, which keeps normals upright under uneven scale.
std::array<float, GlMesh::kInstanceFloats> InstanceOf(const Matrix4& m) {
    // Floats 0 to 11 hold the three matrix rows and 12 to 20 the three normal rows; the vertex
    // layout has to read them in this order.
    std::array<float, GlMesh::kInstanceFloats> out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) out[r * 4 + c] = m.at(r, c);
    Vector3 c0{m.at(0, 0), m.at(1, 0), m.at(2, 0)}, c1{m.at(0, 1), m.at(1, 1), m.at(2, 1)},
        c2{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    float det = Vector3::Dot(c0, Vector3::Cross(c1, c2));
    // A flattened object (one scale zero) has no inverse; dividing by 1 instead keeps infinities
    // and NaNs out of the buffer.
    if (std::fabs(det) < 1e-12f) det = 1;
    // The cross products over the determinant are the rows of the inverse, so writing k[c][r]
    // below transposes it. A scale of (2, 1, 1) gives det 2 and k[0] = (0.5, 0, 0): normals shrink
    // along x where the shape grows.
    Vector3 k[3] = {Vector3::Cross(c1, c2) / det, Vector3::Cross(c2, c0) / det,
                    Vector3::Cross(c0, c1) / det};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[12 + r * 3 + c] = k[c][r];
    return out;
}

// Shapes whose vertices, normals (through the inverse transpose) and uvs at any size
// are their unit shape's scaled: one mesh serves every size, drawn in one call per
// material, and a size that changes every frame (a growing splash) makes no new one.
bool ScalesLinearly(MeshShape shape) {
    // MeshOf and Collect must both go by this answer: a shape listed here gets a unit mesh and its
    // size in the matrix, another has its size built into the mesh. If they disagreed, the size
    // would count twice or not at all.
    return shape == MeshShape::Box || shape == MeshShape::Plane || shape == MeshShape::Sphere ||
           shape == MeshShape::Cylinder;
}

// The scale that turns the unit shape into one of `size` (thin sides kept as thin as
// the mesh builder keeps them; a plane has no height).
Vector3 UnitShapeScale(MeshShape shape, Vector3 size) {
    const float kMin = 1e-4f;
    Vector3 s{std::max(size.x, kMin), std::max(size.y, kMin), std::max(size.z, kMin)};
    if (shape == MeshShape::Plane) s.y = 1;
    return s;
}

// The templates a component's fields (or lists of them) hold.
void ForEachTemplateOf(Component& c, const std::function<void(const Template&)>& fn) {
    auto visitAsset = [&](const TypeDesc& type, const void* at) {
        if (type.kind != Kind::AssetRef || type.assetType != typeid(Template)) return;
        if (auto t = std::dynamic_pointer_cast<Template>(type.getAsset(at))) fn(*t);
    };
    // Goes from the component's own class up through its bases, so inherited fields are found too;
    // self() gives the address from which that class's fields are located.
    for (const TypeInfo* info = c.typeInfo(); info; info = info->base)
        for (const FieldInfo& f : info->fields) {
            if (f.isStatic || !f.type || !info->self) continue;
            void* at = f.locate(info->self(&c));
            if (f.type->kind == Kind::List && f.type->element) {
                for (size_t i = 0, n = f.type->size(at); i < n; ++i)
                    visitAsset(*f.type->element, f.type->at(at, i));
            } else {
                visitAsset(*f.type, at);
            }
        }
}

// Cache keys in thousandths: 1.2344 and 1.2341 both become 1234 and share a mesh, built for
// whichever came first.
int Quantize(float v) {
    return static_cast<int>(std::lround(v * 1000));
}

void Rgb(GLint location, Color c) {
    gl::Uniform3f(location, c.r, c.g, c.b);
}

const Material& DefaultMaterial() {
    // One instance for all, so renderers without a material have the same pointer and can fall
    // into one run in OrderOpaque.
    static const Material m;
    return m;
}

const char* ShadingDefine(int shading) {
    // These numbers must stay equal to kUnlit and kMatte, because ShadingOf's result picks among
    // the programs that Init builds with this define.
    if (shading == 2) return shaders::kUnlitDefine;
    if (shading == 1) return shaders::kMatteDefine;
    return "";
}

}  // namespace

WorldPass::WorldPass(Engine& engine, TextureCache& textures)
    : engine_(engine), textures_(textures) {}

WorldPass::~WorldPass() {
    // The GL functions are pointers that are null until loaded, so a pass that never had GL has
    // nothing to free.
    if (!gl::DeleteBuffers) return;
    if (instances_) gl::DeleteBuffers(1, &instances_);
    if (skyVao_) gl::DeleteVertexArrays(1, &skyVao_);
}

bool WorldPass::Init(const char* header, std::string& error) {
    for (int blended = 0; blended < 2; ++blended)
        for (int shading = 0; shading < kShadings; ++shading) {
            // Blended ones apart: a discard in an opaque one would cost the early depth test.
            const std::string fragment = std::string(blended ? shaders::kBlendedDefine : "") +
                                         ShadingDefine(shading) + shaders::kMeshFragment;
            // The first index is 1 for blended, as DrawItems picks it. The first failed build ends
            // Init, with the reason in error.
            if (!meshes_[blended][shading].Build(header, shaders::kMeshVertex, fragment, error))
                return false;
        }
    if (!sky_.Build(header, shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    if (!water_.Build(header, shaders::kWaterVertex, shaders::kWaterFragment, error)) return false;
    gl::GenBuffers(1, &instances_);
    gl::GenVertexArrays(1, &skyVao_);  // the sky's triangle needs no vertex data, only a VAO
    return true;
}

WorldPass::Environment WorldPass::Read(Camera& camera) const {
    static const Skybox kDefaultSky;
    Environment env;
    Skybox* scene = Skybox::Of(engine_);
    // env.sky is never null after this, which SetLighting, DrawWater and DrawSky count on; the
    // static default outlives the frame.
    env.sky = scene ? scene : &kDefaultSky;
    if (Light* l = Light::Sun(engine_)) {
        env.toSun = -l->direction();
        env.sun = l->color * l->intensity;
    } else {
        env.toSun = -(Quaternion::Euler(40, -35, 0) * Vector3::forward());
        env.sun = Color{1, 0.96f, 0.88f, 1};
    }
    env.drawSky = camera.clearFlags == CameraClear::Skybox;
    env.clear = env.drawSky ? env.sky->horizonColor : camera.backgroundColor;
    return env;
}

const GlMesh& WorldPass::MeshFor(MeshShape shape, Vector3 size, bool coarse) {
    // The mesh sits behind a unique_ptr, so the address an Item stores stays valid as the map
    // grows.
    MeshKey key{static_cast<int>(shape), Quantize(size.x), Quantize(size.y), Quantize(size.z),
                coarse};
    auto it = glMeshes_.find(key);
    if (it == glMeshes_.end())
        it = glMeshes_
                 .emplace(key,
                          std::make_unique<GlMesh>(MeshBuilder::Build(shape, size, coarse), true))
                 .first;
    return *it->second;
}

const GlMesh& WorldPass::MeshOf(const MeshRenderer& r, bool coarse) {
    return MeshFor(r.mesh, ScalesLinearly(r.mesh) ? Vector3::one() : r.size, coarse);
}

const GlMesh& WorldPass::WaterGridFor(float size) {
    int key = Quantize(size);
    auto it = waterGrids_.find(key);
    if (it == waterGrids_.end())
        it = waterGrids_
                 .emplace(key, std::make_unique<GlMesh>(MeshBuilder::FocusedGrid(kWaterCells, size),
                                                        false))
                 .first;
    return *it->second;
}

void WorldPass::Gather() {
    renderers_.clear();
    waters_.clear();
    textMeshes_.clear();
    // One walk for the three kinds, as each one's own walk would find them: enabled
    // components of active objects, in hierarchy order, this scene's before the kept ones.
    auto visit = [this](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            Component* p = c.get();
            if (auto* r = dynamic_cast<MeshRenderer*>(p))
                renderers_.push_back(r);
            else if (auto* w = dynamic_cast<Water*>(p))
                waters_.push_back(w);
            else if (auto* t = dynamic_cast<TextMesh*>(p))
                textMeshes_.push_back(t);
        }
    };
    engine_.scene().ForEachObject(visit);
    engine_.persistentScene().ForEachObject(visit);
}

void WorldPass::Collect(const Matrix4& vp, Vector3 eye) {
    opaque_.clear();
    blended_.clear();
    Frustum frustum(vp);
    for (MeshRenderer* r : renderers_) {
        if (r->mesh == MeshShape::None || r->gameObject().destroyPending()) continue;
        Matrix4 m = WorldMatrix(r->transform());
        Vector3 centre{m.at(0, 3), m.at(1, 3), m.at(2, 3)};
        Vector3 ls = r->transform().lossyScale();
        float scale = std::max({std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z)});
        // Half the diagonal of the size box times the largest axis scale encloses a centred mesh
        // however it is turned: size (2, 2, 1) has magnitude 3, so a scale of 2 gives radius 3.
        const float radius = 0.5f * r->size.magnitude() * scale;
        if (!frustum.MaySee(centre, radius)) continue;
        const float distance = Vector3::Distance(centre, eye);
        // Small on screen (under about 25 pixels across at 720 lines): fewer segments do.
        const bool coarse = radius < distance * kCoarseBelow;
        const Material* mat = r->material ? r->material.get() : &DefaultMaterial();
        Item item{ShadingOf(*mat), &MeshOf(*r, coarse), mat, distance,
                  InstanceOf(ScalesLinearly(r->mesh)
                                 ? m * Matrix4::TRS({}, Quaternion::identity(),
                                                    UnitShapeScale(r->mesh, r->size))
                                 : m)};
        (mat->transparent() ? blended_ : opaque_).push_back(item);
    }
    OrderOpaque();
    // Blending needs the farthest first, as each layer mixes with what is already behind it.
    std::sort(blended_.begin(), blended_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

int WorldPass::ShadingOf(const Material& m) {
    if (m.unlit) return kUnlit;
    return m.specular == 0 ? kMatte : kLit;
}

void WorldPass::OrderOpaque() {
    // Alike items side by side, each run nearest first...
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        // Distance comes last in the key, so the first item of each run is its nearest. Pointer
        // order only brings equals together.
        return std::tie(a.shading, a.mesh, a.material, a.distance) <
               std::tie(b.shading, b.mesh, b.material, b.distance);
    });
    // Mesh A at 5 and 40 and mesh B at 10 give the runs A (nearest 5, count 2) and B (nearest 10),
    // drawn as A5, A40, B10. Shading need not be compared, because it follows from the material.
    runs_.clear();
    for (size_t i = 0; i < opaque_.size(); ++i) {
        const Item& a = opaque_[i];
        if (i == 0 || a.mesh != opaque_[i - 1].mesh || a.material != opaque_[i - 1].material)
            runs_.push_back({i, 0, a.distance});
        ++runs_.back().count;
    }
    // ...and the runs nearest first: what is near fills the depth buffer, so the
    // software renderer never shades the fragments it hides.
    std::stable_sort(runs_.begin(), runs_.end(),
                     [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
    ordered_.clear();
    for (const Run& r : runs_)
        ordered_.insert(ordered_.end(), opaque_.begin() + static_cast<std::ptrdiff_t>(r.first),
                        opaque_.begin() + static_cast<std::ptrdiff_t>(r.first + r.count));
    opaque_.swap(ordered_);
}

void WorldPass::SetLighting(GlProgram& p, const Environment& env, Vector3 eye) {
    gl::Uniform3f(p.Uniform("uSunDir"), env.toSun.x, env.toSun.y, env.toSun.z);
    Rgb(p.Uniform("uSunColor"), env.sun);
    Rgb(p.Uniform("uAmbient"), env.sky->ambientColor);
    gl::Uniform3f(p.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
    const Color& f = env.sky->fogColor;
    gl::Uniform4f(p.Uniform("uFogColor"), f.r, f.g, f.b, env.sky->fog ? 1.0f : 0.0f);
    gl::Uniform2f(p.Uniform("uFogRange"), env.sky->fogStart, env.sky->fogEnd);
}

void WorldPass::DrawItems(const std::vector<Item>& items, bool blended, const Environment& env,
                          const Matrix4& vp, Vector3 eye) {
    if (items.empty()) return;
    upload_.clear();
    for (const Item& i : items) upload_.insert(upload_.end(), i.instance.begin(), i.instance.end());
    gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
    const size_t bytes = upload_.size() * sizeof(float);
    // Growth leaves room to spare: a need of 1000 bytes over a smaller capacity makes it 2000.
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
    // Passing null asks for fresh storage, so the driver need not wait for earlier draws that
    // still read the old contents.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                   GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());

    GlProgram* program = nullptr;
    const Material* bound = nullptr;
    for (size_t first = 0; first < items.size();) {
        // Alike neighbours share one call; blended ones too, since instances draw in
        // order and so keep their far-to-near sort (a buoy's ripples beside the next).
        size_t end = first + 1;
        while (end < items.size() && items[end].mesh == items[first].mesh &&
               items[end].material == items[first].material)
            ++end;
        GlProgram& p = meshes_[blended ? 1 : 0][items[first].shading];
        if (&p != program) {
            program = &p;
            p.Use();
            gl::UniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, vp.m.data());
            gl::Uniform1i(p.Uniform("uTexture"), 0);
            SetLighting(p, env, eye);
            // The colour, uv and specular uniforms belong to the program too, so the material has
            // to be set again even if it is the same one.
            bound = nullptr;
        }
        const Material& m = *items[first].material;
        if (&m != bound) {
            textures_.Get(m.texture.get(), true).Bind(0);
            gl::Uniform4f(p.Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
            gl::Uniform4f(p.Uniform("uUvTransform"), m.textureScale.x, m.textureScale.y,
                          m.textureOffset.x, m.textureOffset.y);
            gl::Uniform1f(p.Uniform("uSpecular"), m.specular);
            bound = &m;
        }
        items[first].mesh->DrawInstances(instances_, first, end - first);
        ++drawCalls_;
        first = end;
    }
}

void WorldPass::DrawWater(const Water& w, const Environment& env, const Matrix4& vp, Vector3 eye) {
    water_.Use();
    gl::UniformMatrix4fv(water_.Uniform("uViewProjection"), 1, GL_FALSE, vp.m.data());
    SetLighting(water_, env, eye);
    // The grid follows the viewer; the waves and ripples stay put in the world.
    float y = w.transform().position().y;
    gl::Uniform3f(water_.Uniform("uOrigin"), eye.x, y, eye.z);
    float t = static_cast<float>(engine_.time().time());
    // Wave number in radians per metre: a waveLength of 10 gives about 0.628. The floor of 0.01
    // keeps a zero length from dividing by zero.
    float k = 2 * Mathf::PI / std::max(w.waveLength, 0.01f);
    gl::Uniform3f(water_.Uniform("uWaves"), w.waveHeight, k, t * w.waveSpeed);
    Rgb(water_.Uniform("uDeep"), w.deepColor);
    Rgb(water_.Uniform("uShallow"), w.shallowColor);
    Rgb(water_.Uniform("uSkyTop"), env.sky->topColor);
    Rgb(water_.Uniform("uSkyHorizon"), env.sky->horizonColor);
    // Offsets wrap at whole repeats, so float precision holds in long sessions.
    auto wrap = [](float v) { return v - std::floor(v); };
    // The second layer swaps the axes, reverses one and uses other factors, so the ripples cross
    // instead of moving together. wrap also brings negatives into 0 to 1: -0.25 becomes 0.75.
    gl::Uniform4f(water_.Uniform("uScroll"), wrap(t * w.scrollSpeed.x), wrap(t * w.scrollSpeed.y),
                  wrap(-t * w.scrollSpeed.y * 0.8f), wrap(t * w.scrollSpeed.x * 1.3f));
    gl::Uniform1f(water_.Uniform("uTexScale"), w.textureScale);
    gl::Uniform1i(water_.Uniform("uTexture"), 0);
    (w.texture ? textures_.Get(w.texture.get(), true) : textures_.ripples()).Bind(0);
    WaterGridFor(std::max(w.size.x, w.size.y)).Draw();
    ++drawCalls_;
}

void WorldPass::DrawSky(const Environment& env, const Matrix4& vp, Vector3 eye) {
    sky_.Use();
    Matrix4 inv = Matrix4::Inverse(vp);
    gl::UniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, inv.m.data());
    gl::Uniform3f(sky_.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
    gl::Uniform3f(sky_.Uniform("uSunDir"), env.toSun.x, env.toSun.y, env.toSun.z);
    Rgb(sky_.Uniform("uSunColor"), env.sun);
    Rgb(sky_.Uniform("uTop"), env.sky->topColor);
    Rgb(sky_.Uniform("uHorizon"), env.sky->horizonColor);
    Rgb(sky_.Uniform("uGround"), env.sky->groundColor);
    gl::Uniform1f(sky_.Uniform("uSunSize"), env.sky->sunSize);
    gl::BindVertexArray(skyVao_);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void WorldPass::DrawTextMeshes(OverlayBatch& overlay, GlProgram& program, TextDrawer& text,
                               const Matrix4& vp) {
    // The overlay has to arrive empty, since Flush draws all it holds with this camera's matrix.
    const Font& font = text.font();
    for (TextMesh* t : textMeshes_) {
        if (t->text.empty() || t->characterSize <= 0) continue;
        TextStyle style;
        // Dividing by lineHeight makes characterSize the height of one line: 2 with a lineHeight
        // of 1.25 asks for a font size of 1.6.
        style.fontSize = t->characterSize / font.lineHeight();
        style.alignment = t->anchor;
        style.wrap = false;
        const Transform& tr = t->transform();
        // Text is laid out flat at z = 0 of its object and each point is moved to the world here,
        // so strings with different transforms share one flush.
        text.Draw(overlay, t->text, style, t->color, false, [&tr](Vector2 p) {
            return tr.TransformPoint({p.x, p.y, 0});
        });
    }
    if (overlay.empty()) return;
    text.SyncPages();
    overlay.Flush(program, vp, textures_.white());
    ++drawCalls_;
}

void WorldPass::Prepare(Scene& scene) {
    static const Skybox kDefaultSky;
    Environment env;
    // The light does not matter here, but SetLighting and DrawWater read through env.sky, so it
    // has to point at a Skybox.
    env.sky = &kDefaultSky;
    // Nothing reaches the screen: every vertex lands on the collapsed clip point.
    Matrix4 nowhere;
    nowhere.m.fill(0);
    std::vector<Item> warm[2];
    std::set<std::tuple<int, const GlTexture*>> seen[2];
    std::vector<Water*> waters;
    std::set<const Template*> templates;
    // The visitor calls itself for the templates it finds. Unlike Gather, it does not ask whether
    // an object is active or a component enabled.
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        for (const auto& c : o.components()) {
            // What the scene may copy in later (a landing's splash, a crate's burst).
            ForEachTemplateOf(*c, [&](const Template& t) {
                // Each template is entered once; without the set, one that holds itself, directly
                // or through another, would recurse for ever.
                if (templates.insert(&t).second) t.prototype().ForEachInHierarchy(visit);
            });
            if (auto* w = dynamic_cast<Water*>(c.get())) waters.push_back(w);
            auto* r = dynamic_cast<MeshRenderer*>(c.get());
            if (!r || r->mesh == MeshShape::None) continue;
            const GlMesh& fine = MeshOf(*r, false);
            // Called for its side effect: the coarse mesh is built and cached now, not when the
            // object is first seen from afar.
            MeshOf(*r, true);
            const Material* mat = r->material ? r->material.get() : &DefaultMaterial();
            const GlTexture& texture = textures_.Get(mat->texture.get(), true);
            // The software renderer compiles a shader for each state and kind of texture
            // (a size not a power of two is another) when it is first drawn.
            const int blended = mat->transparent() ? 1 : 0;
            if (seen[blended].insert({ShadingOf(*mat), &texture}).second)
                warm[blended].push_back({ShadingOf(*mat), &fine, mat, 0, {}});
        }
    };
    scene.ForEachObject(visit);
    // The state changes follow Draw's, so what the renderer compiles for each state is what the
    // real frame will ask for.
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CW);
    DrawItems(warm[0], false, env, nowhere, {});
    gl::Disable(GL_CULL_FACE);
    for (Water* w : waters) DrawWater(*w, env, nowhere, {});
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_CULL_FACE);
    DrawItems(warm[1], true, env, nowhere, {});
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_DEPTH_TEST);
    // GL may put work off; Finish waits until it is done, so the cost falls here and not in the
    // first frame.
    gl::Finish();
}

void WorldPass::Draw(Camera& camera, OverlayBatch& overlay, GlProgram& overlayProgram,
                     TextDrawer* text) {
    drawCalls_ = 0;
    const Environment env = Read(camera);
    const Vector3 eye = camera.transform().position();
    const Matrix4 vp = camera.projectionMatrix() * camera.viewMatrix();
    gl::ClearColor(env.clear.r, env.clear.g, env.clear.b, 1);
    // glClear obeys the depth mask, so with writes off the old depth would survive the clear.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Gather();
    Collect(vp, eye);

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::Disable(GL_BLEND);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CW);  // see MeshData: outward faces go clockwise on screen
    DrawItems(opaque_, false, env, vp, eye);

    gl::Disable(GL_CULL_FACE);  // the surface is seen from below too
    // Still unblended and writing depth, so the sky and blended things behind the surface are
    // hidden by it.
    for (Water* w : waters_) DrawWater(*w, env, vp, eye);

    if (env.drawSky) {
        // A sky at the far plane has the very depth the buffer was cleared to, and GL_LESS would
        // reject it there. With writes off it leaves the depth buffer as it was.
        gl::DepthFunc(GL_LEQUAL);
        gl::DepthMask(GL_FALSE);
        DrawSky(env, vp, eye);
    }

    gl::Enable(GL_BLEND);
    // Alpha has its own factors: a half-clear layer over alpha 1 leaves 0.5 + 0.5 = 1, where
    // GL_SRC_ALPHA for both would leave 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_CULL_FACE);
    DrawItems(blended_, true, env, vp, eye);
    gl::Disable(GL_CULL_FACE);
    if (text) DrawTextMeshes(overlay, overlayProgram, *text, vp);
    // Depth writes go back on for the next user, and the test goes off so that later 2-D drawing
    // is not hidden by the world. Blending stays on.
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_DEPTH_TEST);
}

}  // namespace engine
