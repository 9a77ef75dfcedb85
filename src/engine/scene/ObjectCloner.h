#pragma once
#include <functional>
#include <memory>

#include "engine/reflection/Reflection.h"

namespace engine {

class GameObject;
class Log;

/// Copies an object tree with its components' reflected fields; references
/// into the copied tree are pointed at the copies (as prefab copies expect).
class ObjectCloner {
  public:
    /// A detached copy (in no scene) of `source` and its descendants.
    static std::unique_ptr<GameObject> Clone(GameObject& source, Log& log);
    /// Visits every object and component reference inside a value, through lists and records.
    static void VisitRefs(const Slot& slot, const std::function<void(const Slot&)>& fn);
};

}  // namespace engine
