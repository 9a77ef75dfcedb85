#include "engine/render/UiPass.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/TextDrawer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void AddImage(OverlayBatch& batch, const UiFrame& frame, Image& image, const GlTexture& texture) {
    Rect r = frame.rect;
    if (image.preserveAspect && image.sprite) r = FitAspect(r, image.sprite->size());
    std::vector<ImageCorner> corners = BuildImageMesh(r, image.fillMethod, image.fillOrigin,
                                                      image.fillAmount(), image.fillClockwise);
    std::vector<OverlayBatch::Corner> out;
    out.reserve(corners.size());
    for (const ImageCorner& c : corners) {
        Vector2 s = frame.ToScreen(c.position);
        out.push_back({{s.x, s.y, 0}, c.uv});
    }
    batch.Add(out.data(), out.size(), image.color, OverlayBatch::Mode::Picture, texture);
}

}  // namespace

void UiPass::AddGraphic(OverlayBatch& batch, TextDrawer* text, Graphic& g) {
    if (g.gameObject().destroyPending() || !g.rectTransform()) return;
    const UiFrame frame = RectTransform::FrameOf(g.gameObject());
    if (auto* image = dynamic_cast<Image*>(&g)) {
        AddImage(batch, frame, *image, textures_.Get(image->sprite.get(), false));
        return;
    }
    auto* label = dynamic_cast<Text*>(&g);
    if (!label || !text) return;
    TextStyle style;
    style.fontSize = static_cast<float>(label->fontSize);
    style.alignment = label->alignment;
    style.wrap = label->wrapping;
    style.width = frame.rect.width;
    style.height = frame.rect.height;
    const Vector2 corner = frame.rect.min();
    text->Draw(batch, label->text, style, label->color, label->bold, [&](Vector2 p) {
        Vector2 s = frame.ToScreen(corner + p);
        return Vector3{s.x, s.y, 0};
    });
}

void UiPass::AddSpinner(OverlayBatch& batch, int width, int height) {
    // Twelve dots round the middle of the screen, the brightest one turning.
    const Vector2 centre{width * 0.5f, height * 0.5f};
    const float scale =
        Canvas::ScaleFactorFor({static_cast<float>(width), static_cast<float>(height)},
                               Canvas::kReferenceResolution, Canvas::kDefaultMatch);
    const float radius = 28 * scale, dot = 5 * scale;
    const int lead = static_cast<int>(engine_.time().unscaledTime() * 12) % 12;
    for (int i = 0; i < 12; ++i) {
        float a = -i * Mathf::PI / 6;
        Vector2 p = centre + Vector2{std::cos(a), std::sin(a)} * radius;
        int behind = (lead - i + 12) % 12;  // dots fade behind the leading one
        float alpha = 1 - behind * 0.07f;
        OverlayBatch::Corner c[4] = {{{p.x - dot, p.y - dot, 0}, {0, 0}},
                                     {{p.x + dot, p.y - dot, 0}, {1, 0}},
                                     {{p.x + dot, p.y + dot, 0}, {1, 1}},
                                     {{p.x - dot, p.y + dot, 0}, {0, 1}}};
        batch.Quad(c, Color{1, 1, 1, Mathf::Clamp01(alpha)}, OverlayBatch::Mode::Picture,
                   textures_.white());
    }
}

void UiPass::Draw(OverlayBatch& batch, GlProgram& program, TextDrawer* text, int width,
                  int height) {
    for (Canvas* canvas : GraphicRaycaster::RootCanvases(engine_))
        for (Graphic* g : GraphicRaycaster::GraphicsOf(*canvas)) AddGraphic(batch, text, *g);
    if (engine_.device().busy()) AddSpinner(batch, width, height);
    if (batch.empty()) return;
    if (text) text->SyncPages();
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Flush(program,
                Matrix4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1),
                textures_.white());
}

}  // namespace engine
