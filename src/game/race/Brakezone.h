#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A trigger volume on the track that caps the computer drivers' speed inside it.
class Brakezone final : public engine::Component {
  public:
    float targetSpeed = 50;

    static void Describe(engine::TypeBuilder<Brakezone>& c);
};

}  // namespace game
