#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The ring races' menu: a craft on a display stand to browse, buy with the
/// stored score and choose, the music switch, and two level lists whose locks
/// follow the stored progress. Ownership, score, choice, progress and music
/// live in the settings store; the menu keeps only the shown craft and the
/// music flag. A missing scene object makes the step that needs it do nothing.
class Menu : public engine::Component {
  public:
    template <class T>
    using Ptr = engine::Ptr<T>;
    using Object = Ptr<engine::GameObject>;

    std::vector<std::shared_ptr<engine::Template>> PlayerCars;
    std::vector<int32_t> CarUnlockingPoints;
    Object SpawnPiont;
    Object spwanPosition;
    int32_t car = 0;
    Ptr<engine::Text> TotalScore, CarPrice, carPurchasingInfoText;
    Object SelectBTN, BuyBTN, CoinsInfoPanel;
    Ptr<engine::Image> soundimage;
    std::shared_ptr<engine::Sprite> musicon, musicoff;
    int32_t music = 0;
    Object MusicObject;
    bool musicstrt = true;
    Object MenuPanel, ModePanel, ShipSelectionPanel;
    Object ShipCamera, MenuCamera;
    std::vector<Ptr<engine::Button>> levelsbuttonAA;
    std::vector<Object> levelsLockAA;
    std::vector<Ptr<engine::Button>> levelsbuttonBB;
    std::vector<Object> levelsLockBB;

    void Start() override;

    /// Craft screen on, main screen off.
    void PlayClick();
    /// Main screen on, craft screen off.
    void ShipSelection_BackClick();
    /// Shows the next craft and stores it as the choice; none past the last.
    void NextCar();
    /// Shows the previous craft and stores it as the choice; none before the first.
    void PreCar();
    /// Stores the shown craft as the choice.
    void SelectCar();
    /// Buys the shown craft with the stored score when it reaches the price.
    void BuyVehicle();
    /// Switches the menu music off or on and stores the switch.
    void CheckMusic();
    void Activatepanel(engine::GameObject* panel);
    void Deactivatepanel(engine::GameObject* panel);
    /// Starts the busy indicator and loads the scene of that name.
    void loadScene(std::string name);

    static void Describe(engine::TypeBuilder<Menu>& c);

  private:
    void OpenLevels(const std::vector<Ptr<engine::Button>>& buttons,
                    const std::vector<Object>& locks, const char* progressKey);
    void ShowScore();
    void ShowCraftButtons();
    void ShowCraft();
    void StepCraft(int32_t step);
    void ShowPurchaseMessage(const char* text);
    engine::Routine LoadRoutine();
};

}  // namespace game
