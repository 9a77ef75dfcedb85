#pragma once
#include <functional>

#include "adsdk/AdCatalogue.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
class Image;
}  // namespace engine

namespace adsdk {

/// The screen of an open full-screen ad: a canvas above every game canvas
/// with the house ad (picture, title, text, a button to the advertised game's
/// page), its count and a close button, which takes the pointer from the game
/// until it is removed. A rewarded video counts down to its reward with a bar.
class AdOverlay {
  public:
    /// Draws above any canvas a scene may have, and above banners.
    static constexpr int kSortingOrder = 32000;

    /// Builds the overlay under `parent`; `onClose` runs when its close button is
    /// pressed, `onPage` when the ad's page button is (it has one only with a page).
    AdOverlay(engine::GameObject& parent, const HouseAd& ad, std::function<void()> onClose,
              std::function<void()> onPage = {});
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    /// Shows the seconds left of the count and, for a video, how much has played (0..1).
    void SetCount(int secondsLeft, float played = 0);
    /// The count is over: the close button appears.
    void OfferClose();
    engine::GameObject* root() const { return root_; }

  private:
    void AddVideoBar(engine::GameObject& backdrop);

    engine::Engine& engine_;
    bool video_ = false;
    engine::Ptr<engine::GameObject> root_;
    engine::Ptr<engine::GameObject> count_;
    engine::Ptr<engine::GameObject> close_;
    engine::Ptr<engine::Image> bar_;
    int blocker_ = 0;
};

}  // namespace adsdk
