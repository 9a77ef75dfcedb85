#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A debugging aid: logs the name of every object its object collides with.
class TESTSCRIPT : public engine::Component {
  public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<TESTSCRIPT>& c);
};

}  // namespace game
