/*
 * Works out where UI elements lie on the screen. FrameOf climbs the parents until it reaches a
 * root canvas, or runs out of parents and takes a default frame; on the way back down, PlaceIn
 * fits each RectTransform into the frame above it. The rectangle and hit queries all start from
 * FrameOf, and nothing is cached here, so each query repeats the climb and sees the current
 * anchors.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 ScreenSize(Engine& e) {
    return {static_cast<float>(e.input().screenWidth()),
            static_cast<float>(e.input().screenHeight())};
}

// The frame UI gets when no canvas is above it: a default canvas on the screen.
UiFrame DefaultFrame(const GameObject& object) {
    Vector2 screen = ScreenSize(object.engine());
    return Canvas::ScreenFrame(screen, Canvas::ScaleFactorFor(screen, Canvas::kReferenceResolution,
                                                              Canvas::kDefaultMatch));
}

}  // namespace

Rect RectTransform::rect() const {
    return FrameOf(gameObject()).rect;
}

Rect RectTransform::screenRect() const {
    return FrameOf(gameObject()).screenRect();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return FrameOf(gameObject()).Contains(screen);
}

Rect RectTransform::canvasRect() const {
    Rect r = screenRect();
    float s = CanvasScaleOf(gameObject());
    return {r.x / s, r.y / s, r.width / s, r.height / s};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // The size shrinks by `move` while the pivot shifts by its share, which leaves offsetMax
    // unchanged. With pivot 0.5, size 100 and position 0, changing the offset from -50 to -30
    // gives size 80 and position 10, so the far corner stays at 50.
    const Vector2 move = value - offsetMin();
    sizeDelta -= move;
    anchoredPosition += Vector2::Scale(move, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 move = value - offsetMax();
    sizeDelta += move;
    anchoredPosition += Vector2::Scale(move, pivot);
}

UiFrame RectTransform::PlaceIn(const UiFrame& parent) const {
    const Rect& p = parent.rect;
    Vector2 lo = p.min() + Vector2::Scale(p.size(), anchorMin);
    Vector2 hi = p.min() + Vector2::Scale(p.size(), anchorMax);
    Vector2 pivotAt = lo + Vector2::Scale(hi - lo, pivot) + anchoredPosition;
    // Size adds to the anchors' span: anchors 0 and 1 in a parent 400 wide with a sizeDelta of -20
    // give 380.
    Vector2 size = hi - lo + sizeDelta;
    const Vector3 ls = transform().localScale();
    const Quaternion turn = transform().localRotation();
    // The element's own axes, scaled and turned, in its parent's units; seen
    // flat on the screen, so a turn about z shows as it is.
    const Vector3 x = turn * Vector3{ls.x, 0, 0}, y = turn * Vector3{0, ls.y, 0};

    UiFrame f;
    f.rect = Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    f.origin = parent.ToScreen(pivotAt);
    f.axisX = parent.Apply({x.x, x.y});
    f.axisY = parent.Apply({y.x, y.y});
    return f;
}

UiFrame RectTransform::FrameOf(const GameObject& object) {
    // A canvas that is not a root does not end the climb; it is placed like any other object.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->frame();
    UiFrame parent = object.parent() ? FrameOf(*object.parent()) : DefaultFrame(object);
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->PlaceIn(parent);
    return parent;
}

float RectTransform::CanvasScaleOf(const GameObject& object) {
    const Canvas* root = nullptr;
    // There is no early exit, so the topmost canvas wins over nested ones.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    if (root) return root->scaleFactor();
    return DefaultFrame(object).axisX.x;
}

void RectTransform::Describe(TypeBuilder<RectTransform>& c) {
    c.FIELD(anchorMin).FIELD(anchorMax).FIELD(pivot).FIELD(anchoredPosition).FIELD(sizeDelta);
}

}  // namespace engine
