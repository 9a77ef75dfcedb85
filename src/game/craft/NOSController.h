#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Image;
}

namespace game {

class RaceManager;

/// The player's nitro. The charge is the nitro button's radial fill (0..1): it refills at
/// 0.15 a second; a tap when it is full and the race has started gives the craft one
/// forward velocity change of 25, lights the flames and drains the charge at the same
/// rate; the flames go out when it is empty and the refill starts again.
class NOSController : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> carFlames;
    engine::Ptr<engine::GameObject> CurrentPlayerVehicle;
    engine::Ptr<engine::GameObject> NOSBtn;
    engine::Ptr<engine::Image> NosImage;
    bool NosBool = false;
    bool FillBool = false;
    engine::Ptr<RaceManager> RaceManagerScript;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The boost request of the nitro button.
    void NOSbtnPressed();
    /// Finds the player's craft and its flames (3.5 s after the start).
    void Initialise();
    /// Wires the nitro button and puts the flames out (0.5 s after Initialise).
    void InitialiseNos();

    static void Describe(engine::TypeBuilder<NOSController>& c);

  private:
    void Boost();
    void Charge(float deltaTime);
};

}  // namespace game
