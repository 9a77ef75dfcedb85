#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class RaceRankShow;

/// The start numbers 1, 2, 3 and GO, two seconds each, once the ring-race
/// manager lets them run; GO switches the position labels on.
class RaceStartNumber : public engine::Component {
  public:
    using Picture = std::shared_ptr<engine::Sprite>;

    Picture NumerImg1, NumerImg2, NumerImg3, GoImg;
    engine::Ptr<engine::Image> ThisImage;
    bool StartBool = true;
    int32_t Counter = 0;
    engine::Ptr<RaceRankShow> RaceRankShowScript;

    void Start() override;
    void Update() override;

    /// The sequence's steps, each two seconds after the one before.
    void StartNumber1();
    void StartNumber2();
    void StartNumber3();
    void StartNumber4();
    /// Hides the start number object (for an animation or scene event).
    void StartNumber5();

    static void Describe(engine::TypeBuilder<RaceStartNumber>& c);

  private:
    void Show(const Picture& picture);

    int32_t scheduledStep_ = -1;  // the Counter whose next step is already scheduled
};

}  // namespace game
