#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace adsdk {
class RewardBasedVideoAd;
}

namespace game {

/// Sits on a button that offers the rewarded video: one press asks for a
/// video (unless one is loaded) and shows it as soon as it has loaded. When
/// none arrives within `waitSeconds`, the press ends with the show step
/// finding nothing to show. Whatever pays for the video listens to its closed
/// event; the button only gets it on the screen.
class RewardedVideoButton : public engine::Component {
  public:
    float waitSeconds = 3;

    /// Requests a video (unless one is loaded) and shows it once loaded.
    void Watch();
    /// Whether a press is waiting for its video.
    bool waiting() const { return waiting_; }

    void Update() override;

    static void Describe(engine::TypeBuilder<RewardedVideoButton>& c);

  protected:
    /// The video it offers: the engine's rewarded-video object.
    virtual adsdk::RewardBasedVideoAd* video();
    /// Whatever the button works through is there.
    virtual bool connected() const { return true; }
    /// Asks for a video for the rewarded ad unit.
    virtual void Request();
    /// The show step: shows the loaded video, if there is one.
    virtual void Present();

  private:
    bool waiting_ = false;
    double giveUpAt_ = 0;
};

}  // namespace game
