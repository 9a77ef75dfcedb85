#pragma once

namespace engine {

class Engine;
class GlProgram;
class Graphic;
class OverlayBatch;
class Scene;
class TextDrawer;
class TextureCache;

/// Draws the canvases over the 3-D view, bottom canvas first and, inside a
/// canvas, in hierarchy order (the order the pointer routing also uses), then
/// the busy spinner while the device says it is busy.
class UiPass {
  public:
    UiPass(Engine& engine, TextureCache& textures) : engine_(engine), textures_(textures) {}

    void Draw(OverlayBatch& batch, GlProgram& program, TextDrawer* text, int width, int height);
    /// Reads the pictures of every image in the scene (hidden panels too) before
    /// its first frame, so a panel shown mid-race does not wait for its file.
    void Prepare(Scene& scene);

  private:
    void AddGraphic(OverlayBatch& batch, TextDrawer* text, Graphic& g);
    void AddSpinner(OverlayBatch& batch, int width, int height);

    Engine& engine_;
    TextureCache& textures_;
};

}  // namespace engine
