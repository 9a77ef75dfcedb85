/*
 * Sets the linked slider to 0 on request, or does nothing without one; the label is only exposed
 * as a field.
 */
#include "game/menu/levelLoadingMenuStart.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void levelLoadingMenuStart::LoadAgain() {
    if (sliderboatimag) sliderboatimag->SetValue(0);
}

void levelLoadingMenuStart::Describe(engine::TypeBuilder<levelLoadingMenuStart>& c) {
    c.FIELD(sliderboatimag).FIELD(loadingTxt).METHOD(LoadAgain);
}

}  // namespace game
