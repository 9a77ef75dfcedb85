#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that follows a pointer moving while pressed on
/// its object (slider handles, steering wheels).
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    /// The pressed pointer moved.
    virtual void OnDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
