#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Names a grandstand's crowd object for whoever needs it; no behaviour.
class CrowdData : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> Crowd;

    static void Describe(engine::TypeBuilder<CrowdData>& c);
};

}  // namespace game
