#pragma once
#include <climits>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;

/// The UI's draw order and what the pointer hits in it. Root canvases go
/// bottom to top by `sortingOrder` (on a tie the active scene's before the
/// persistent one's, then hierarchy order); inside a canvas, later objects in
/// hierarchy order draw on top. The renderer and the event system share this.
class GraphicRaycaster {
  public:
    /// Active, enabled root canvases of the active and persistent scenes, bottom first.
    static std::vector<Canvas*> RootCanvases(Engine& engine);
    /// Enabled graphics on active objects of a canvas, bottom first; a disabled
    /// nested canvas hides its subtree.
    static std::vector<Graphic*> GraphicsOf(Canvas& canvas);
    /// The topmost raycast target containing a screen point, among the canvases
    /// whose sortingOrder is at least `minSortingOrder`; null when none.
    static Graphic* Raycast(Engine& engine, Vector2 screenPoint, int minSortingOrder = INT_MIN);
};

}  // namespace engine
