#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Lets a button of the scene open or close a panel that no menu handler
/// closes (the privacy panel, the not-enough-cash message, the promotions).
class PanelSwitch : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> panel;

    void Show();
    void Hide();

    static void Describe(engine::TypeBuilder<PanelSwitch>& c);
};

}  // namespace game
