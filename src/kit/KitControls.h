#pragma once
#include <optional>
#include <vector>

#include "engine/core/EngineService.h"
#include "kit/TouchButton.h"

namespace engine {
class Engine;
}

namespace kit {

class SteeringWheel;

/// The kit's on-screen controls of one engine: the touch buttons and
/// steering wheels that are enabled, and a steering input held by a script.
class KitControls : public engine::EngineService {
  public:
    /// The engine's controls, or null when the kit's services were not added.
    static KitControls* Of(engine::Engine& engine);

    void Add(TouchButton& b);
    void Remove(TouchButton& b);
    void Add(SteeringWheel& w);
    void Remove(SteeringWheel& w);

    /// Whether any enabled button of that role is pressed.
    bool Pressing(TouchRole role) const;
    /// The first enabled steering wheel's input; the held value when there is none.
    float SteerInput() const;
    /// Holds every steering wheel at an input (-1..1); 0 lets go.
    void HoldSteer(float input);
    const std::optional<float>& steerHold() const { return steerHold_; }

  private:
    std::vector<TouchButton*> buttons_;
    std::vector<SteeringWheel*> wheels_;
    std::optional<float> steerHold_;
};

}  // namespace kit
