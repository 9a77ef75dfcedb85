#pragma once
#include <set>

#include "engine/core/Component.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace kit {

/// Which drive input an on-screen button is.
enum class TouchRole { None, Gas, Brake, Handbrake, SteerLeft, SteerRight };
const engine::EnumTable& DescribeEnum(TouchRole);

/// An on-screen drive button: `pressing` while any pointer that went down on
/// it is still down, cleared when the button is disabled. Game code may latch it by writing
/// `pressing`; the kit's vehicles read it by `role`.
class TouchButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
  public:
    TouchRole role = TouchRole::None;  // None: taken from the object's name ("Gas", "Brake", ...)
    bool pressing = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    static void Describe(engine::TypeBuilder<TouchButton>& c);

  private:
    std::set<int> pointers_;  // ids of the pointers down on it
};

}  // namespace kit
