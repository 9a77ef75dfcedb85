/*
 * Lists root canvases and each canvas's graphics from bottom to top, then hit-tests by walking
 * both lists backwards, so the first match is the topmost. The lists are rebuilt on every call and
 * hold plain pointers, so they must not outlive the objects.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Collect(GameObject& o, bool isRoot, std::vector<Graphic*>& out) {
    if (!o.activeInHierarchy()) return;
    // Only nested canvases are tested; the enabled state of the canvas given to GraphicsOf is not
    // checked here.
    if (!isRoot)
        if (auto* nested = o.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    // An object's own graphics go in before its children's, so children draw over their parent.
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    for (size_t i = 0; i < o.children().size(); ++i) Collect(*o.children()[i], false, out);
}

bool Hits(Graphic& g, Vector2 screenPoint) {
    if (!g.raycastTarget || g.gameObject().destroyPending()) return false;
    const RectTransform* rt = g.rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace

std::vector<Canvas*> GraphicRaycaster::RootCanvases(Engine& engine) {
    std::vector<Canvas*> out;
    for (Scene* s : {&engine.scene(), &engine.persistentScene()})
        for (Canvas* c : s->FindObjectsOfType<Canvas>(true))
            if (c->isRootCanvas() && !c->gameObject().destroyPending()) out.push_back(c);
    // Must stay stable: equal orders keep the order of collection, which puts the persistent scene
    // on top.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

std::vector<Graphic*> GraphicRaycaster::GraphicsOf(Canvas& canvas) {
    std::vector<Graphic*> out;
    Collect(canvas.gameObject(), true, out);
    return out;
}

Graphic* GraphicRaycaster::Raycast(Engine& engine, Vector2 screenPoint, int minSortingOrder) {
    std::vector<Canvas*> canvases = RootCanvases(engine);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        // The order is ascending, so everything left is lower too: with orders 0, 5, 10 and a
        // minimum of 5, the walk stops at 0.
        if ((*c)->sortingOrder < minSortingOrder) break;
        std::vector<Graphic*> graphics = GraphicsOf(**c);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (Hits(**g, screenPoint)) return *g;
    }
    return nullptr;
}

}  // namespace engine
