#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Promotion buttons that open the store pages of three other games.
class cp : public engine::Component {
  public:
    void promoGameThree();
    void promoGameFour();
    void promoGameFive();

    static void Describe(engine::TypeBuilder<cp>& c);
};

}  // namespace game
