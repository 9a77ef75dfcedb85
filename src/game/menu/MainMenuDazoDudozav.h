#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine
namespace adsdk {
class FullScreenAd;
class RewardBasedVideoAd;
struct AdEventArgs;
}  // namespace adsdk

namespace game {

/// The main menu's controller: start panel, race setup and level select,
/// garage, options, achievements, free cash and links, the exit dialog, the
/// name and privacy panels, and the menu's full-screen ads. A missing scene
/// object ends the step that needs it there, as the menu does not check them.
class MainMenuDazoDudozav : public engine::Component {
  public:
    template <class T>
    using Ptr = engine::Ptr<T>;
    using Object = Ptr<engine::GameObject>;

    Ptr<engine::Text> CashText;
    Object MenuPanel, RaceModesPanel, RaceRulesPanel, RaceDifficultyPanel;
    Object EasyRaceSelectionPanel, MediumRaceSelectionPanel, HardRaceSelectionPanel;
    Object BoatSelectionPanel, PlayerNamePanel, OptionPanel, LoadingPanel, AchievemntPanel;
    Ptr<engine::Text> LapText, AiRacerText;
    Object BoatSelectBtn, BoatBuyBtn, Boat2PriceText, Boat3PriceText, NotEnoughCash;
    Object MenuCamera, BoatSelectionCamera;
    Object Boat_1, Boat_2, Boat_3;
    Object BoatCustomizeBtns_1, BoatCustomizeBtns_2, BoatCustomizeBtns_3;
    using Paint = std::shared_ptr<engine::Material>;
    std::vector<Object> SpeederBoat1Materials;
    Paint SpeederMatObj1, SpeederMatObj2, SpeederMatObj3, SpeederMatObj4;
    std::vector<Object> RocketBoat2Materials;
    Paint RocketMatObj1, RocketMatObj2, RocketMatObj3, RocketMatObj4;
    std::vector<Object> RacerBoat3Materials;
    Paint RacerMatObj1, RacerMatObj2, RacerMatObj3, RacerMatObj4;
    std::string ResourceName1, ResourceName2, ResourceName3;
    Ptr<engine::InputField> EnterPlyerName;
    Object SondOffBtn, SondONBtn, BackgroundMusic, VibrationOffBtn, VibrationONBtn;
    std::shared_ptr<engine::AudioClip> btn_click;
    int32_t DifficultyCounter = 0;
    /// The device language read at the last creation of a menu.
    static inline std::string SL;
    Object ProfessionalAchiveLock, ExpertAchiveLock, LegendaryAchiveLock;
    std::vector<Ptr<engine::Image>> ControlBtns;
    std::vector<engine::Color> Clr;
    Object ExitScr, PrivacyPolicy;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Shell and navigation.
    void Yes();
    void No();
    void StartBtn_Click();
    void Play_Click();
    void Garage_Click();
    void Option_Click();
    void FalseStartLoading();
    void ads();
    void ShowLeaderBoardBtn_Click();

    // Race setup and level select.
    void CircuitRace_Click();
    void CheckPointRace_Click();
    void LapKockoutRace_Click();
    void RaceTypeBack_Click();
    void AiRacerPlus_Click();
    void AiRacerMinus_Click();
    void LapPlus_Click();
    void LapMinus_Click();
    void RaceRulesNext_Click();
    void RaceRulesBack_Click();
    void EasyDifficulty_Click();
    void MediumDifficulty_Click();
    void HardDifficulty_Click();
    void RaceDifficultyBack_Click();
    /// A level button: starts level 1 to 12 when the lock rule lets it.
    void LevelButton_Click(int32_t level);
    void Level_1_Click() { LevelButton_Click(1); }
    void Level_2_Click() { LevelButton_Click(2); }
    void Level_3_Click() { LevelButton_Click(3); }
    void Level_4_Click() { LevelButton_Click(4); }
    void Level_5_Click() { LevelButton_Click(5); }
    void Level_6_Click() { LevelButton_Click(6); }
    void Level_7_Click() { LevelButton_Click(7); }
    void Level_8_Click() { LevelButton_Click(8); }
    void Level_9_Click() { LevelButton_Click(9); }
    void Level_10_Click() { LevelButton_Click(10); }
    void Level_11_Click() { LevelButton_Click(11); }
    void Level_12_Click() { LevelButton_Click(12); }
    void CircuitRaceBack_Click();
    void DelayStartLevel();

    // Garage.
    void BoatSelectPlus_Click();
    void BoatSelectMinus_Click();
    void BoatBuyBtn_Click();
    void BoatSelect_Click();
    /// A paint button: material 1 to 4 on craft 1 to 3.
    void BoatMat_Click(int32_t craft, int32_t material);
    void SpeederMat1_Click() { BoatMat_Click(1, 1); }
    void SpeederMat2_Click() { BoatMat_Click(1, 2); }
    void SpeederMat3_Click() { BoatMat_Click(1, 3); }
    void SpeederMat4_Click() { BoatMat_Click(1, 4); }
    void RocketMat1_Click() { BoatMat_Click(2, 1); }
    void RocketMat2_Click() { BoatMat_Click(2, 2); }
    void RocketMat3_Click() { BoatMat_Click(2, 3); }
    void RocketMat4_Click() { BoatMat_Click(2, 4); }
    void RacerMat1_Click() { BoatMat_Click(3, 1); }
    void RacerMat2_Click() { BoatMat_Click(3, 2); }
    void RacerMat3_Click() { BoatMat_Click(3, 3); }
    void RacerMat4_Click() { BoatMat_Click(3, 4); }

    // Options.
    void SoundBtn_Click();
    void VibrationBtn_Click();
    void Controls(int32_t i);
    void OptionBack_Click();

    // Achievements.
    void ShowAchivementBtn_Click();
    void AchivementBackBtn_Click();

    // Free cash, sharing and links.
    void FreeCashBtn_Click();
    void RequestRewardBasedVideo();
    void ShowReward();
    void HandleRewardBasedVideoClosed(adsdk::FullScreenAd& sender, const adsdk::AdEventArgs& args);
    /// The closed event without a sender, for buttons and scripts.
    void HandleRewardBasedVideoClosed();
    void FBBtn_Click();
    void g_plusBtn_Click();
    void TwitterBtn_Click();
    void MoreGame();
    void RateUs();
    void privacy();
    void gameurl();

    /// The rewarded-video object the menu obtained when it started.
    adsdk::RewardBasedVideoAd* rewardedVideo() const { return rewardBasedVideo.get(); }

    static void Describe(engine::TypeBuilder<MainMenuDazoDudozav>& c);

  private:
    std::array<Object*, 7> FlowPanels();
    bool ShowFlowPanel(const Object& shown);
    bool HideFlowPanels();
    void ClickSound();
    void MenuAd(const std::string& adUnit);
    void ShowCash();
    void ShowCounters();
    bool ApplySound();
    bool ApplyVibration();
    bool ApplySteering();
    bool PaintSteering(bool wheel);
    bool SelectCraft();

    Ptr<adsdk::RewardBasedVideoAd> rewardBasedVideo;
    int32_t LapCounter = 3;
    int32_t AIRacerCounter = 5;
    int32_t BoatSelCounter = 1;
    int32_t SpeederBoatMatSelCounter = 1, RocketBoatMatSelCounter = 1, RacerBoatMatSelCounter = 1;
    int32_t LevelLoadCounter = 0;
    int32_t adCounter = 0;
    bool vibration = false;
    bool Soundbool = false;
    int closedListener_ = 0;
};

}  // namespace game
