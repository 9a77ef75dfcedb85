#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace kit {

/// The on-screen steering wheel: dragging round its centre turns it up to
/// `maximumSteeringAngle` either way; released, it returns to the centre.
/// `input` is the turn in -1..1 (positive: right). Each frame with a turn
/// it writes the shared rider pose (3 right, 2 left), at the frame's end; disabling writes 0.
class SteeringWheel : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
  public:
    static inline int32_t riderPose = 0;

    float maximumSteeringAngle = 200;
    float wheelReleasedSpeed = 350;  // degrees per second back to the centre
    float wheelAngle = 0;
    float input = 0;
    bool pressing = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    static void Describe(engine::TypeBuilder<SteeringWheel>& c);

  private:
    float PointerAngle(engine::Vector2 screen) const;

    engine::Vector2 centre_;
    float lastPointerAngle_ = 0;
};

}  // namespace kit
