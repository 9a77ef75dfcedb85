/*
 * Turns the UI into quads and draws them with blending. Draw gathers the graphics of the root
 * canvases, adds a spinner while the device is busy, uploads changed glyph pages and then flushes
 * the batch in screen pixels. Images and text take their place from the same kind of frame, which
 * button pulses scale for drawing only. Prepare loads image textures ahead, so that drawing finds
 * them in the cache.
 */
#include "engine/render/UiPass.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/TextDrawer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::vector<ImageCorner> ImageCorners(const Rect& rect, const Image& image, const Sprite* sprite) {
    Rect r = rect;
    // Fitting comes first, so slicing and filling work on the fitted rectangle. A sliced image
    // takes no notice of fillAmount; without a sprite it falls through to the plain mesh.
    if (image.preserveAspect && sprite) r = FitAspect(r, sprite->size());
    if (image.imageType == ImageType::Sliced && sprite)
        return BuildSlicedMesh(r, sprite->size(), sprite->border(), image.pixelsPerUnitMultiplier,
                               image.fillCenter);
    return BuildImageMesh(r, image.fillMethod, image.fillOrigin, image.fillAmount(),
                          image.fillClockwise);
}

void AddImage(OverlayBatch& batch, const UiFrame& frame, Image& image, const GlTexture& texture) {
    const Sprite* sprite = image.activeSprite();
    std::vector<ImageCorner> corners = ImageCorners(frame.rect, image, sprite);
    // Corners carry uv within the sprite; an atlas sprite is one rectangle of its texture.
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    std::vector<OverlayBatch::Corner> out;
    out.reserve(corners.size());
    for (const ImageCorner& c : corners) {
        Vector2 s = frame.ToScreen(c.position);
        // With a sprite at uv.x 0.25 and 0.5 wide, a corner's u of 1 becomes 0.75 in the texture.
        out.push_back({{s.x, s.y, 0}, {uv.x + c.uv.x * uv.width, uv.y + c.uv.y * uv.height}});
    }
    batch.Add(out.data(), out.size(), image.drawColor(), OverlayBatch::Mode::Picture, texture);
}

// A pressed button's pulse scales what it holds round its pivot, where it is drawn only.
UiFrame WithPulses(UiFrame frame, const GameObject& object) {
    // Goes from the object up, so an outer button's pulse scales what an inner one already did,
    // and each can use its unpulsed pivot.
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Button* button = o->GetComponent<Button>();
        if (!button || !button->isActiveAndEnabled()) continue;
        const float k = button->pulseScale();
        if (k == 1) continue;
        const Vector2 pivot = RectTransform::FrameOf(*o).origin;
        // With the pivot at 100, an origin at 140 and k 0.9, the origin moves to 136. The rect is
        // left alone, so text keeps its line breaks through a pulse.
        frame.origin = pivot + (frame.origin - pivot) * k;
        frame.axisX = frame.axisX * k;
        frame.axisY = frame.axisY * k;
    }
    return frame;
}

}  // namespace

void UiPass::AddGraphic(OverlayBatch& batch, TextDrawer* text, Graphic& g) {
    if (g.gameObject().destroyPending() || !g.rectTransform()) return;
    // A faded-out graphic (a screen fade at rest covers the whole screen) changes no
    // pixel, but blending it costs the software renderer a full pass.
    if (g.drawColor().a <= 0) return;
    const UiFrame frame = WithPulses(RectTransform::FrameOf(g.gameObject()), g.gameObject());
    if (auto* image = dynamic_cast<Image*>(&g)) {
        AddImage(batch, frame, *image, textures_.Get(image->activeSprite(), false));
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
    text->Draw(batch, label->text, style, label->drawColor(), label->bold, [&](Vector2 p) {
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
    // The lead moves on twelve times a second, one full turn each second.
    const int lead = static_cast<int>(engine_.time().unscaledTime() * 12) % 12;
    for (int i = 0; i < 12; ++i) {
        float a = -i * Mathf::PI / 6;
        Vector2 p = centre + Vector2{std::cos(a), std::sin(a)} * radius;
        // Adding 12 keeps the remainder from going negative: lead 2 and dot 5 give 9, so alpha
        // 0.37; the faintest dot, 11 behind, keeps 0.23.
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

void UiPass::Prepare(Scene& scene) {
    scene.ForEachObject([&](GameObject& o) {
        // The false must match AddGraphic's, or the textures would be cached under a key that
        // drawing never asks for.
        for (const auto& c : o.components())
            if (auto* image = dynamic_cast<Image*>(c.get()))
                textures_.Get(image->activeSprite(), false);
    });
}

void UiPass::Draw(OverlayBatch& batch, GlProgram& program, TextDrawer* text, int width,
                  int height) {
    for (Canvas* canvas : GraphicRaycaster::RootCanvases(engine_))
        for (Graphic* g : GraphicRaycaster::GraphicsOf(*canvas)) AddGraphic(batch, text, *g);
    if (engine_.device().busy()) AddSpinner(batch, width, height);
    if (batch.empty()) return;
    // Adding text may have made new glyphs, so the pages go up after the last text is added and
    // before Flush draws with them.
    if (text) text->SyncPages();
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over an opaque 1 stays 1,
    // where GL_SRC_ALPHA would give 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Flush(program,
                Matrix4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1),
                textures_.white());
}

}  // namespace engine
