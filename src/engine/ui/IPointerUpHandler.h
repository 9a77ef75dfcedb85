#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that reacts when a pointer that went down on
/// its object goes up again, wherever that happens.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    /// The pointer that pressed the object was released.
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

}  // namespace engine
