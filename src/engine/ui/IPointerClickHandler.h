#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that reacts when a pointer goes down and up
/// on its object (a click).
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    /// The pointer was pressed and released on the object.
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

}  // namespace engine
