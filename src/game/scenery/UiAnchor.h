#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A layout tool for HUD rectangles: turns pixel offsets into anchors relative
/// to the parent, so a rectangle keeps its place and size now and scales with
/// its parent from then on. A one-off operation; at run time it does nothing.
class UiAnchor : public engine::Component {
  public:
    /// Converts one object's rectangle; objects that are no rectangle inside a
    /// rectangle, or whose parent has no size, are left as they are.
    void setanchors(engine::GameObject* object);
    /// setanchors on this object and every object below it.
    void AnchorHierarchy();

    static void Describe(engine::TypeBuilder<UiAnchor>& c);
};

}  // namespace game
