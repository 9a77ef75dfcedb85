#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "kit/TouchButton.h"

namespace game {

/// The gear selector over the kit's touch buttons: Forward latches the gas, Reverse the
/// brake, Neutral the handbrake, until the kit lets go of that button itself (a finger
/// lifted from it, the button disabled). Each position shows its own indicator image.
class AccelerateControl : public engine::Component {
  public:
    engine::Ptr<kit::TouchButton> gobgasbtn;
    engine::Ptr<kit::TouchButton> gobgReversebtn;
    engine::Ptr<kit::TouchButton> gobHandBrake;
    engine::Ptr<engine::GameObject> FowradImageBtn;
    engine::Ptr<engine::GameObject> ReverseImageBtn;
    engine::Ptr<engine::GameObject> NeutralImageBtn;

    void Awake() override;

    /// Forward: gas held, brake and handbrake let go; the Forward image shown.
    void Accelerator();
    /// Reverse: the brake held (the kit reverses on it); the Reverse image shown.
    void Reverse();
    /// Neutral: the handbrake held; the Neutral image shown.
    void Brake();

    /// Whether the gas button is held (latched or under a finger).
    bool GasPressing() const { return gobgasbtn && gobgasbtn->pressing; }
    /// Whether the brake button is held.
    bool BrakePressing() const { return gobgReversebtn && gobgReversebtn->pressing; }

    static void Describe(engine::TypeBuilder<AccelerateControl>& c);

  private:
    enum class Position { Forward, Reverse, Neutral };
    void Select(Position p);
};

}  // namespace game
