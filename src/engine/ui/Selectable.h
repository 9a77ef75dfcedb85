#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;
class Sprite;

/// How a widget shows that it is pressed.
enum class Transition { None, ColorTint, SpriteSwap };
/// Names of Transition values for scene files and scripts.
const EnumTable& DescribeEnum(Transition);

/// Base of the widgets a player operates (button, slider, input field): the
/// interactable switch and the pressed state. A non-interactable widget still
/// takes the pointer, so nothing below it reacts, but it does nothing itself.
///
/// While pressed, the target graphic (the image on the widget's own object
/// unless `targetGraphic` names another) is tinted with `pressedColor`, or
/// shows `pressedSprite` instead of its picture; its own colour and sprite
/// stay untouched, so code that sets them is not undone on release.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ptr<Graphic> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    std::shared_ptr<Sprite> pressedSprite;

    ~Selectable() override = 0;
    /// Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    /// A pointer went down on it and has not been released.
    bool isPressed() const { return pressed_; }
    /// The graphic that shows the state: `targetGraphic`, else the image on its own object.
    Graphic* stateGraphic() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Selectable>& c);

  private:
    void ShowState();

    bool pressed_ = false;
};

}  // namespace engine
