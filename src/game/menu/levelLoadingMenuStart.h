#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The loading panel's parts: its slider and label. Code never advances the
/// slider; the look of the loading screen is the scene's.
class levelLoadingMenuStart : public engine::Component {
  public:
    engine::Ptr<engine::Slider> sliderboatimag;
    engine::Ptr<engine::Text> loadingTxt;

    /// Puts the slider back to 0.
    void LoadAgain();

    static void Describe(engine::TypeBuilder<levelLoadingMenuStart>& c);
};

}  // namespace game
