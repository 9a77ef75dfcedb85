#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A trigger that switches a group of traffic on or off each time a crowd
/// controller comes in, once until the one inside has left.
class trafficcontrol : public engine::Component {
  public:
    bool trig = false;
    engine::Ptr<engine::GameObject> TrafficCars;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<trafficcontrol>& c);
};

}  // namespace game
