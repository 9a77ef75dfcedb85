#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Turns its object slowly about its own up axis, as a showroom turntable
/// shows a craft from every side (the garage's craft stand on one).
class Turntable : public engine::Component {
  public:
    float degreesPerSecond = 15;

    void Update() override;

    static void Describe(engine::TypeBuilder<Turntable>& c);
};

}  // namespace game
