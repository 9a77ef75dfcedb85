#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;
class LevelData;

/// The finish line: counts every collider that crosses it; the player's craft
/// wins only as the first, otherwise it loses and is told its place.
class gamefinishscript : public engine::Component {
  public:
    int32_t count = 0;
    engine::Ptr<engine::Text> finishtitle;
    engine::Ptr<GameManager> gamemanagerscript;
    engine::Ptr<LevelData> levelDataScript;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<gamefinishscript>& c);

  private:
    void PlayerArrived();
};

}  // namespace game
