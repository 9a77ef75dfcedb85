#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Remembers the heading its object started with; nothing reads it.
class jumpcontrol : public engine::Component {
  public:
    float startHeading = 0;  // degrees about the vertical, 0..360

    void Start() override;

    static void Describe(engine::TypeBuilder<jumpcontrol>& c);
};

}  // namespace game
