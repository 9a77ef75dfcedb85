#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a component that reacts when a pointer goes down on its
/// object or on a child without a handler of its own.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    /// The pointer went down on the object.
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

}  // namespace engine
