#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/render/WindowOptions.h"

namespace engine {

class Engine;
class TextDrawer;
class Window;

/// The OpenGL renderer of a windowed engine: each frame step ends with the
/// active camera's view and the canvases on top (or, for scripts, frames are
/// drawn only when a screenshot asks). Headless engines have none.
class Renderer : public EngineService {
  public:
    /// Opens the window and its context and builds the shaders; null with the reason.
    static std::unique_ptr<Renderer> Create(Engine& engine, const WindowOptions& options,
                                            std::string& error);
    ~Renderer() override;

    void Render() override;
    /// Makes, before the scene's first frame, the glyphs its texts can show and the HUD's
    /// digits, and its meshes, textures and shader states (WorldPass::Prepare).
    void SceneLoaded(Scene& scene) override;
    /// Draws the current state of the scene into the back buffer.
    void DrawFrame();
    /// Shows the drawn frame.
    void Present();
    /// Waits until the GPU has finished the frame (offscreen contexts do not flush by themselves).
    void Finish();
    /// Draws the current state and writes it as a PNG file (folders are made);
    /// false with the reason.
    bool Screenshot(const std::filesystem::path& file, std::string& error);
    void SetDrawEveryFrame(bool every);

    Window& window();
    /// The GL version, vendor and renderer strings, e.g. "OpenGL ES 3.2 Mesa … (llvmpipe …)".
    const std::string& description() const;
    /// Draw calls of the last frame.
    int drawCalls() const;
    /// The text drawer, null when no font could be read.
    const TextDrawer* text() const;

  private:
    struct Parts;
    explicit Renderer(Engine& engine);

    Engine& engine_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
