#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"

namespace game {

/// Paints an opponent craft with one of four materials drawn at random, the
/// second twice as likely as each other one.
class AIShipTextChange : public engine::Component {
  public:
    using Paint = std::shared_ptr<engine::Material>;

    std::vector<engine::Ptr<engine::GameObject>> ThisObjMaterials;
    Paint MatObj1;
    Paint MatObj2;
    Paint MatObj3;
    Paint MatObj4;
    int32_t rndcounter = 0;

    void Awake() override;
    void Start() override;

    /// The material a draw of 0..4 stands for.
    const Paint& Chosen(int32_t draw) const;

    static void Describe(engine::TypeBuilder<AIShipTextChange>& c);
};

}  // namespace game
