/*
 * Owns a window's GL context with all that is made in it, and draws frames in two passes. Create
 * opens the window, loads the GL functions and then builds the shaders and passes, each step
 * relying on the one before. DrawFrame draws the world through the active camera and then the
 * canvases, both passes sharing one overlay batch and program, while Present only swaps.
 * Screenshot draws its own frame and reads it back without a swap.
 */
#include "engine/render/Renderer.h"

#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/SceneGlyphs.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextDrawer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPass.h"
#include "engine/render/Window.h"
#include "engine/render/WorldPass.h"

namespace engine {

/// Everything that lives in the GL context, declared so that the window (and
/// with it the context) goes last.
struct Renderer::Parts {
    // Members are destroyed in reverse order, so the order here matters beyond the window: the
    // text drawer is built on the font, and both passes on the texture cache, so each must be
    // declared after what it uses.
    std::unique_ptr<Window> window;
    WindowOptions options;
    std::string description;
    std::unique_ptr<Font> font;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextDrawer> text;
    std::unique_ptr<OverlayBatch> overlay;
    std::unique_ptr<GlProgram> overlayProgram;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<UiPass> ui;
    int drawCalls = 0;
    bool glErrorLogged = false;
};

namespace {

// GetString gives null on failure, from which a std::string must not be built.
std::string GlString(GLenum name) {
    const GLubyte* s = gl::GetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine), parts_(std::make_unique<Parts>()) {}

// This body runs before parts_ is destroyed, so the context is current while the members free
// their GL objects. The window is null when opening it failed in Create.
Renderer::~Renderer() {
    // GL objects go with the context they were made in.
    if (parts_->window) parts_->window->MakeCurrent();
}

std::unique_ptr<Renderer> Renderer::Create(Engine& engine, const WindowOptions& options,
                                           std::string& error) {
    // The constructor is private, so make_unique cannot reach it. Each early return below destroys
    // the half-built renderer through its destructor.
    std::unique_ptr<Renderer> r(new Renderer(engine));
    Parts& p = *r->parts_;
    p.options = options;
    p.window = Window::Open(options, error);
    if (!p.window) return nullptr;
    // The functions have to be loaded before the first GL object is made, and the overlay batch
    // already makes some in its constructor.
    if (!gl::Load(error)) return nullptr;
    p.description = GlString(GL_VERSION) + " (" + GlString(GL_RENDERER) + ")";
    p.textures = std::make_unique<TextureCache>(engine.log());
    p.overlay = std::make_unique<OverlayBatch>();
    p.overlayProgram = std::make_unique<GlProgram>();
    const char* header = p.window->shaderHeader();
    if (!p.overlayProgram->Build(header, shaders::kOverlayVertex, shaders::kOverlayFragment, error))
        return nullptr;
    p.world = std::make_unique<WorldPass>(engine, *p.textures);
    if (!p.world->Init(header, error)) return nullptr;
    p.ui = std::make_unique<UiPass>(engine, *p.textures);
    // The font's reason goes into a string of its own, because a missing font is logged and does
    // not make Create fail.
    std::string why;
    p.font = Font::OpenDefault(engine.options().assetsDir, why);
    // Without a font the game still runs; labels stay blank.
    if (p.font)
        p.text = std::make_unique<TextDrawer>(*p.font);
    else
        engine.log().Error("Renderer: " + why + "; text is not drawn");
    int w = 0, h = 0;
    p.window->DrawableSize(w, h);
    engine.input().SetScreenSize(w, h);
    engine.log().Info("Renderer: " + p.description + " on " + p.window->driver());
    r->SceneLoaded(engine.scene());  // a scene loaded before the window opened
    return r;
}

// The world and canvas passes prepare even without a font; only the glyph work below is skipped
// then.
void Renderer::SceneLoaded(Scene& scene) {
    parts_->window->MakeCurrent();
    parts_->world->Prepare(scene);
    parts_->ui->Prepare(scene);
    TextDrawer* text = parts_->text.get();
    if (!text) return;
    // About a millisecond a glyph (two for Chinese): made here, they cannot
    // stall the frames that first show them.
    const auto start = std::chrono::steady_clock::now();
    size_t made = text->Prepare(SceneCharacters(scene)) + text->Prepare(kHudCharacters);
    // A scene that needs no new glyphs logs nothing.
    if (made == 0) return;
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    engine_.log().Info("Renderer: made " + std::to_string(made) + " glyphs for '" + scene.name() +
                       "' in " + std::to_string(static_cast<int>(ms.count())) + " ms");
}

void Renderer::Render() {
    // With the option off, the engine's frame step draws nothing, and frames come only from
    // Screenshot or direct calls to DrawFrame.
    if (!parts_->options.drawEveryFrame) return;
    DrawFrame();
    Present();
}

void Renderer::DrawFrame() {
    Parts& p = *parts_;
    p.window->MakeCurrent();
    int w = 0, h = 0;
    p.window->DrawableSize(w, h);
    // Leaving before SetScreenSize lets the input keep the last real size, not zero.
    if (w <= 0 || h <= 0) return;  // minimised
    engine_.input().SetScreenSize(w, h);
    gl::Viewport(0, 0, w, h);
    if (Camera* camera = Camera::Active(engine_)) {
        p.world->Draw(*camera, *p.overlay, *p.overlayProgram, p.text.get());
        p.drawCalls = p.world->drawCalls();
    } else {
        gl::ClearColor(0.06f, 0.09f, 0.13f, 1);
        // Clearing obeys the depth mask, so depth writes must be on or the old depth values would
        // survive.
        gl::DepthMask(GL_TRUE);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        p.drawCalls = 0;
    }
    p.ui->Draw(*p.overlay, *p.overlayProgram, p.text.get(), w, h);
    // Once is enough to point at a driver problem; every frame would flood the log.
    if (GLenum e = gl::GetError(); e != GL_NO_ERROR && !p.glErrorLogged) {
        p.glErrorLogged = true;
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", e);
        engine_.log().Error(std::string("Renderer: OpenGL reported error ") + code +
                            " while drawing");
    }
}

void Renderer::Present() {
    parts_->window->Swap();
}

void Renderer::Finish() {
    parts_->window->MakeCurrent();
    gl::Finish();
}

// The pixels are read before any swap, as the back buffer's content is undefined after one.
// DrawFrame also makes the context current for the GL calls here.
bool Renderer::Screenshot(const std::filesystem::path& file, std::string& error) {
    DrawFrame();
    int w = 0, h = 0;
    parts_->window->DrawableSize(w, h);
    if (w <= 0 || h <= 0) {
        error = "the window has no area to read";
        return false;
    }
    // Offscreen contexts do not flush on their own.
    gl::Finish();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // GL rows run bottom up and PNG rows top down, so with h = 3 output row 0 reads row 2.
            // Copying three of the four bytes drops the alpha, which keeps the picture opaque
            // whatever blending left there.
            const uint8_t* s = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            std::memcpy(&rgb[(static_cast<size_t>(y) * w + x) * 3], s, 3);
        }
    std::error_code ec;
    // The error code is not checked here: if the folder cannot be made, the write below fails and
    // reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.c_str(), w, h, 3, rgb.data(), w * 3)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

void Renderer::SetDrawEveryFrame(bool every) {
    parts_->options.drawEveryFrame = every;
}

// Create hands out no renderer without a window, so the pointer is set here; the reference lasts
// as long as the renderer.
Window& Renderer::window() {
    return *parts_->window;
}

const std::string& Renderer::description() const {
    return parts_->description;
}

int Renderer::drawCalls() const {
    return parts_->drawCalls;
}

const TextDrawer* Renderer::text() const {
    return parts_->text.get();
}

}  // namespace engine
