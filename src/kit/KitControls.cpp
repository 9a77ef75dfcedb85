/*
 * Keeps lists of raw pointers to the enabled buttons and wheels and answers input queries from
 * them. The controls join and leave in their own OnEnable and OnDisable; the lists own nothing, so
 * a control must be removed before it is destroyed.
 */
#include "kit/KitControls.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "kit/SteeringWheel.h"

namespace kit {

KitControls* KitControls::Of(engine::Engine& engine) {
    return engine.service<KitControls>();
}

void KitControls::Add(TouchButton& b) {
    if (std::find(buttons_.begin(), buttons_.end(), &b) == buttons_.end()) buttons_.push_back(&b);
}
void KitControls::Remove(TouchButton& b) {
    std::erase(buttons_, &b);
}
void KitControls::Add(SteeringWheel& w) {
    if (std::find(wheels_.begin(), wheels_.end(), &w) == wheels_.end()) wheels_.push_back(&w);
}
void KitControls::Remove(SteeringWheel& w) {
    std::erase(wheels_, &w);
}

bool KitControls::Pressing(TouchRole role) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const TouchButton* b) { return b->role == role && b->pressing; });
}

float KitControls::SteerInput() const {
    if (!wheels_.empty()) return wheels_.front()->input;
    return steerHold_.value_or(0.0f);
}

void KitControls::HoldSteer(float input) {
    // Zero empties the optional instead of storing 0, so a wheel sees no hold and can be dragged
    // or turn back by itself.
    if (input == 0)
        steerHold_.reset();
    else
        steerHold_ = std::clamp(input, -1.0f, 1.0f);
}

}  // namespace kit
