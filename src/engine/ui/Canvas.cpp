/*
 * Maps canvas units to screen pixels. The outermost canvas supplies the reference size and match,
 * ScaleFactorFor blends them with the screen size into one scale, and ScreenFrame builds a frame
 * from that. Nothing is cached, so each call follows the current screen size and hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    return ScaleFactorFor(screenSize(), root.referenceResolution, root.matchWidthOrHeight);
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes on past the first canvas found, so the last one assigned is the outermost.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

UiFrame Canvas::frame() const {
    return ScreenFrame(screenSize(), scaleFactor());
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // A degenerate size (a window being created, a bad scene value) keeps units 1:1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blending logarithms lets opposite ratios cancel: 2560 × 360 gives 1 and -1 against 1280 ×
    // 720, so match 0.5 yields 2^0 = 1.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logW, logH, match));
}

UiFrame Canvas::ScreenFrame(Vector2 screen, float scale) {
    UiFrame f;
    Vector2 size = screen / scale;
    f.rect = Rect(-size.x / 2, -size.y / 2, size.x, size.y);
    f.origin = screen / 2;
    f.axisX = {scale, 0};
    f.axisY = {0, scale};
    return f;
}

Vector2 Canvas::screenSize() const {
    Input& in = engine().input();
    return {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
}

void Canvas::Describe(TypeBuilder<Canvas>& c) {
    c.FIELD(sortingOrder).FIELD(referenceResolution).FIELD(matchWidthOrHeight);
}

}  // namespace engine
