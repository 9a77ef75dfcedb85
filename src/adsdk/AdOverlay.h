#pragma once
#include <functional>

#include "adsdk/AdCatalogue.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace adsdk {

/// The screen of an open full-screen ad: a canvas above every game canvas
/// with the house ad, its count and a close button, which takes the pointer
/// from the game until it is removed.
class AdOverlay {
  public:
    /// Draws above any canvas a scene may have.
    static constexpr int kSortingOrder = 32000;

    /// Builds the overlay under `parent`; `onClose` runs when its close button is pressed.
    AdOverlay(engine::GameObject& parent, const HouseAd& ad, std::function<void()> onClose);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    /// Shows the seconds left of the count.
    void SetCount(int secondsLeft);
    /// The count is over: the close button appears.
    void OfferClose();
    engine::GameObject* root() const { return root_; }

  private:
    engine::Engine& engine_;
    engine::Ptr<engine::GameObject> root_;
    engine::Ptr<engine::GameObject> count_;
    engine::Ptr<engine::GameObject> close_;
    int blocker_ = 0;
};

}  // namespace adsdk
