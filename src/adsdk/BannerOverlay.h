#pragma once
#include <functional>

#include "adsdk/AdCatalogue.h"
#include "adsdk/AdSize.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace adsdk {

/// A banner on the screen: a canvas above the game's with the house ad at
/// its position and size (picture, title, text, a call to play) that opens
/// the advertised game's page when tapped. Strips lay the ad out in a row, a
/// rectangle stacks it.
class BannerOverlay {
  public:
    /// Above every game canvas, below full-screen ads.
    static constexpr int kSortingOrder = 31000;

    /// Builds the banner under `parent`; `onTap` runs when it is tapped.
    BannerOverlay(engine::GameObject& parent, const HouseAd& ad, AdSize size, AdPosition position,
                  std::function<void()> onTap);
    ~BannerOverlay();
    BannerOverlay(const BannerOverlay&) = delete;
    BannerOverlay& operator=(const BannerOverlay&) = delete;

    void SetVisible(bool visible);
    engine::GameObject* root() const { return root_; }
    /// The tappable rectangle.
    engine::GameObject* frame() const { return frame_; }

  private:
    void LayOutStrip(engine::GameObject& frame, const HouseAd& ad, engine::Vector2 size);
    void LayOutBox(engine::GameObject& frame, const HouseAd& ad, engine::Vector2 size);

    engine::Engine& engine_;
    engine::Ptr<engine::GameObject> root_;
    engine::Ptr<engine::GameObject> frame_;
};

}  // namespace adsdk
