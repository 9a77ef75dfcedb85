#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Sits on the nitro button and hides it, whenever it is enabled, while the stored
/// "NosOff" is 1 (nitro switched off for good by the race rewards).
class CheckNosBtn : public engine::Component {
  public:
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<CheckNosBtn>& c);
};

}  // namespace game
