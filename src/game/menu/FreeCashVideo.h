#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class MainMenuDazoDudozav;

/// Sits on the free-cash button: asks the menu for a rewarded video and shows
/// it as soon as it has loaded, so one press is enough. When none arrives in
/// time, the menu's show finds nothing to show.
class FreeCashVideo : public engine::Component {
  public:
    engine::Ptr<MainMenuDazoDudozav> menu;
    float waitSeconds = 3;

    /// Requests a video (unless one is loaded) and shows it once loaded.
    void Watch();
    /// Whether a press is waiting for its video.
    bool waiting() const { return waiting_; }

    void Update() override;

    static void Describe(engine::TypeBuilder<FreeCashVideo>& c);

  private:
    bool waiting_ = false;
    double giveUpAt_ = 0;
};

}  // namespace game
