#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class MainMenuDazoDudozav;

/// Covers the locked level buttons of the three difficulties with their lock
/// overlays when the menu scene starts (unlock keys change only in races).
class LevelLockCheck : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    engine::Ptr<MainMenuDazoDudozav> mainMenu;  // kept for the scene; the check needs none
    Object ELockLevel2, ELockLevel3, ELockLevel4, ELockLevel5, ELockLevel6, ELockLevel7;
    Object ELockLevel8, ELockLevel9, ELockLevel10, ELockLevel11, ELockLevel12;
    Object MLockLevel2, MLockLevel3, MLockLevel4, MLockLevel5, MLockLevel6, MLockLevel7;
    Object MLockLevel8, MLockLevel9, MLockLevel10, MLockLevel11, MLockLevel12;
    Object HLockLevel2, HLockLevel3, HLockLevel4, HLockLevel5, HLockLevel6, HLockLevel7;
    Object HLockLevel8, HLockLevel9, HLockLevel10, HLockLevel11, HLockLevel12;

    void Start() override;

    /// The overlay field of a difficulty letter and a level from 2 to 12, or null.
    Object* Overlay(char letter, int level);

    static void Describe(engine::TypeBuilder<LevelLockCheck>& c);
};

}  // namespace game
