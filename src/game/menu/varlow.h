#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// The terms panel, asked once, and the promotion panel shown on later visits
/// with three of its links.
class varlow : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> PromotionPanel;
    engine::Ptr<engine::GameObject> CONEST;

    void Start() override;
    /// The terms are accepted.
    void yes();
    void promoGameSix();
    void promoGameSeven();
    void promoGameEight();

    static void Describe(engine::TypeBuilder<varlow>& c);
};

}  // namespace game
