#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Shows the scene objects of the stored difficulty: the easy one for easy,
/// the medium one for medium, neither for any other value.
class EasyDifficultyTrigger : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> EasyDifficultyObj;
    engine::Ptr<engine::GameObject> MediumDifficultyObj;

    void Start() override;

    static void Describe(engine::TypeBuilder<EasyDifficultyTrigger>& c);
};

}  // namespace game
