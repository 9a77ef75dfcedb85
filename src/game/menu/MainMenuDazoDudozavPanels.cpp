// The garage, options, achievements, free-cash and link handlers of the main
// menu's controller (its shell is in MainMenuDazoDudozav.cpp, the race setup in
// MainMenuDazoDudozavRaceSetup.cpp).
#include <algorithm>
#include <cstdint>

#include "adsdk/RewardBasedVideoAd.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/MediationSettings.h"
#include "game/menu/GarageRules.h"
#include "game/menu/MainMenuDazoDudozav.h"
#include "game/menu/MenuCounters.h"
#include "game/menu/MenuLinks.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/ShareLinks.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleSettings.h"

namespace game {
namespace {

namespace Keys = StoreKeys;
using MenuSteps::Set;

constexpr int32_t kVideoReward = 5000;

// Looks the settings object up on every call and gives back an empty string when Find returns
// null, so the share handlers below can pass the result on without a check of their own.
std::string Setting(engine::Engine& e, const char* name) {
    const DeploymentSettings* settings = DeploymentSettings::Find(e);
    return settings ? settings->Get(name) : std::string();
}

}  // namespace

// ---- garage ------------------------------------------------------------------

bool MainMenuDazoDudozav::SelectCraft() {
    // Brings the garage in line with BoatSelCounter. A false result means that a Set step failed
    // and the steps after it were not run, which the plus and minus handlers use to leave out the
    // click sound.
    const int32_t craft = BoatSelCounter;
    // Craft 1 has no price label and is never looked up in the store: it can be selected straight
    // away, and both price labels go off with the buy button.
    if (craft == 1)
        return Set(Boat_1, true) && Set(BoatCustomizeBtns_1, true) && Set(Boat_2, false) &&
               Set(Boat_3, false) && Set(BoatCustomizeBtns_2, false) &&
               Set(BoatCustomizeBtns_3, false) && Set(BoatSelectBtn, true) &&
               Set(BoatBuyBtn, false) && Set(Boat2PriceText, false) && Set(Boat3PriceText, false);
    // A counter outside 1 to 3 changes nothing but still counts as success, so the caller plays
    // its click. The check also keeps craft - 1 within the arrays below.
    if (craft != 2 && craft != 3) return true;
    // Ownership alone decides the three widgets: an owned craft shows the select button, while one
    // not yet owned shows the buy button and its own price label instead.
    const bool owned = GarageRules::IsOwned(store(), craft);
    Object& price = craft == 2 ? Boat2PriceText : Boat3PriceText;
    if (!Set(BoatSelectBtn, owned) || !Set(BoatBuyBtn, !owned) || !Set(price, !owned)) return false;
    Object* models[] = {&Boat_1, &Boat_2, &Boat_3};
    Object* groups[] = {&BoatCustomizeBtns_1, &BoatCustomizeBtns_2, &BoatCustomizeBtns_3};
    if (!Set(*models[craft - 1], true) || !Set(*groups[craft - 1], true)) return false;
    // Switches off the model and paint buttons of the other craft. With craft 3, index 2 was
    // switched on above, and this loop clears indices 0 and 1.
    for (int32_t other = 1; other <= GarageRules::kCraftCount; ++other)
        if (other != craft && (!Set(*models[other - 1], false) || !Set(*groups[other - 1], false)))
            return false;
    return true;
}

// The counter moves before the scene does, and SelectCraft then reads it. The craft count goes
// along as the upper limit, so the result has to remain a number that SelectCraft knows.
void MainMenuDazoDudozav::BoatSelectPlus_Click() {
    BoatSelCounter = MenuCounters::Plus(BoatSelCounter, GarageRules::kCraftCount);
    if (SelectCraft()) ClickSound();
}

void MainMenuDazoDudozav::BoatSelectMinus_Click() {
    BoatSelCounter = MenuCounters::Minus(BoatSelCounter);
    if (SelectCraft()) ClickSound();
}

void MainMenuDazoDudozav::BoatBuyBtn_Click() {
    // Buy decides from the craft number and the stored cash. A result carries the craft, its price
    // and its ownership key; an empty one writes nothing to the store and brings up the
    // NotEnoughCash object.
    if (auto bought = GarageRules::Buy(BoatSelCounter, store().GetInt(Keys::CashDB))) {
        {
            // The craft and its price together, so that no kill pays for nothing.
            engine::SettingsStore::Transaction purchase(store());
            store().SetInt(bought->ownershipKey, 1);
            store().SetInt(Keys::CashDB, store().GetInt(Keys::CashDB) - bought->price);
        }
        // The purchase is already stored here, as the transaction's scope has closed. A missing
        // widget therefore ends only the display steps and does not take the craft back.
        Object& price = bought->craft == 2 ? Boat2PriceText : Boat3PriceText;
        if (!Set(BoatSelectBtn, true) || !Set(BoatBuyBtn, false) || !Set(price, false)) return;
    } else if (!Set(NotEnoughCash, true)) {
        return;
    }
    if (!CashText) return;
    ShowCash();
    ClickSound();
}

void MainMenuDazoDudozav::BoatSelect_Click() {
    // The panels and both cameras switch first, and the choice is stored only if all of that
    // worked.
    if (!ShowFlowPanel(MenuPanel) || !Set(BoatSelectionPanel, false) || !Set(MenuCamera, true) ||
        !Set(BoatSelectionCamera, false))
        return;
    const std::string* names[] = {&ResourceName1, &ResourceName2, &ResourceName3};
    const int32_t paints[] = {SpeederBoatMatSelCounter, RocketBoatMatSelCounter,
                              RacerBoatMatSelCounter};
    // Guards the two array lookups, since the counter starts at 1 and the arrays at 0. With craft
    // 2 and RocketBoatMatSelCounter at 3, index 1 stores ResourceName2 as the vehicle and 3 as its
    // paint.
    if (BoatSelCounter >= 1 && BoatSelCounter <= GarageRules::kCraftCount) {
        store().SetString(Keys::PlayerVehicle, *names[BoatSelCounter - 1]);
        store().SetInt(Keys::PlyerMatSelDB, paints[BoatSelCounter - 1]);
    }
    ClickSound();
}

void MainMenuDazoDudozav::BoatMat_Click(int32_t craft, int32_t material) {
    // Both numbers index the tables below after subtracting 1, so anything outside 1 to 3 for the
    // craft or 1 to 4 for the material is dropped here without a sound.
    if (craft < 1 || craft > GarageRules::kCraftCount || material < 1 || material > 4) return;
    const std::vector<Object>* parts[] = {&SpeederBoat1Materials, &RocketBoat2Materials,
                                          &RacerBoat3Materials};
    const Paint* paints[3][4] = {
        {&SpeederMatObj1, &SpeederMatObj2, &SpeederMatObj3, &SpeederMatObj4},
        {&RocketMatObj1, &RocketMatObj2, &RocketMatObj3, &RocketMatObj4},
        {&RacerMatObj1, &RacerMatObj2, &RacerMatObj3, &RacerMatObj4}};
    // BoatMat_Click(2, 3) reads row 1, column 2, which is RocketMatObj3. That paint goes on each
    // part in RocketBoat2Materials, and RocketBoatMatSelCounter becomes 3. The tables hold
    // pointers, so no shared material handle is copied to build them.
    const Paint& paint = *paints[craft - 1][material - 1];
    for (const Object& part : *parts[craft - 1]) {
        engine::MeshRenderer* renderer =
            part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) return;
        renderer->SetMaterial(paint);
    }
    // Reached only when every part had a renderer, so the counter names a paint that the whole
    // craft wears. Nothing is stored yet: BoatSelect_Click writes this counter when the craft is
    // chosen.
    int32_t* counters[] = {&SpeederBoatMatSelCounter, &RocketBoatMatSelCounter,
                           &RacerBoatMatSelCounter};
    *counters[craft - 1] = material;
    ClickSound();
}

// ---- options -----------------------------------------------------------------

void MainMenuDazoDudozav::SoundBtn_Click() {
    Soundbool = !Soundbool;
    // Exactly one of the two buttons is meant to be visible, so they take opposite values, while
    // the music object follows the sound flag itself. The setting is stored after all three steps
    // have worked.
    if (!Set(SondOffBtn, !Soundbool) || !Set(SondONBtn, Soundbool) ||
        !Set(BackgroundMusic, Soundbool))
        return;
    // The flag is kept as text, not as a number, so whatever reads it has to compare with the same
    // two constants. Save follows at once instead of waiting for a later one.
    store().SetString(Keys::SoundStatus, Soundbool ? Keys::TextTrue : Keys::TextFalse);
    store().Save();
    ClickSound();
}

void MainMenuDazoDudozav::VibrationBtn_Click() {
    vibration = !vibration;
    if (!Set(VibrationOffBtn, !vibration) || !Set(VibrationONBtn, vibration)) return;
    store().SetString(Keys::Vibration, vibration ? Keys::TextTrue : Keys::TextFalse);
    store().Save();
    log().Info(std::string("Vibration") + store().GetString(Keys::Vibration));
    ClickSound();
}

// Zero picks the steering wheel and any other number the buttons. The choice is stored before the
// buttons are painted, and the kit's shared settings change only if the painting succeeds.
void MainMenuDazoDudozav::Controls(int32_t i) {
    const bool wheel = i == 0;
    store().SetString(Keys::Steering, wheel ? Keys::SteeringWheelText : Keys::SteeringButtonsText);
    if (!PaintSteering(wheel)) return;
    kit::VehicleSettings::useSteeringWheel = wheel;
    // Choosing the wheel leaves the accelerometer as it was.
    if (!wheel) kit::VehicleSettings::useAccelerometer = false;
}

void MainMenuDazoDudozav::OptionBack_Click() {
    // ShowFlowPanel brings the menu back, and the option panel is closed by a step of its own. The
    // click is heard only if both succeed.
    if (ShowFlowPanel(MenuPanel) && Set(OptionPanel, false)) ClickSound();
}

// ---- achievements ------------------------------------------------------------

void MainMenuDazoDudozav::ShowAchivementBtn_Click() {
    if (!Set(AchievemntPanel, true) || !HideFlowPanels() || !Set(OptionPanel, false)) return;
    ClickSound();
    // Lock i belongs to letter i, so this order must match LevelUnlocks::kLetters, which may hold
    // no more entries than this array. A lock is only ever removed here, once all levels of its
    // letter are unlocked.
    Object* locks[] = {&ProfessionalAchiveLock, &ExpertAchiveLock, &LegendaryAchiveLock};
    for (size_t i = 0; i < LevelUnlocks::kLetters.size(); ++i)
        if (LevelUnlocks::AllLevelsUnlocked(store(), LevelUnlocks::kLetters[i]) &&
            !Set(*locks[i], false))
            return;
}

void MainMenuDazoDudozav::AchivementBackBtn_Click() {
    if (ShowFlowPanel(MenuPanel) && Set(OptionPanel, false) && Set(AchievemntPanel, false))
        ClickSound();
}

// ---- free cash, sharing, links -----------------------------------------------

void MainMenuDazoDudozav::FreeCashBtn_Click() {
    // Only leaves a flag in the store. The video itself is requested and shown by the two methods
    // below.
    store().SetInt(Keys::RewardAdCallDB, 1);
}

void MainMenuDazoDudozav::RequestRewardBasedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->LoadAd(adsdk::AdRequest::Builder().Build(),
                                 MediationSettings::rewardedAdUnitId);
}

void MainMenuDazoDudozav::ShowReward() {
    log().Info("abc");
    // Does nothing while no video is ready, so a RequestRewardBasedVideo call must have finished
    // loading first.
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

void MainMenuDazoDudozav::HandleRewardBasedVideoClosed(adsdk::FullScreenAd&,
                                                       const adsdk::AdEventArgs&) {
    // The sender and the arguments are not used, so both forms of the event pay the same reward.
    HandleRewardBasedVideoClosed();
}

void MainMenuDazoDudozav::HandleRewardBasedVideoClosed() {
    log().Info("HandleRewardBasedVideoClosed event received");
    // Cash stops at the largest stored number instead of wrapping round to a debt.
    const int64_t cash = int64_t{store().GetInt(Keys::CashDB)} + kVideoReward;
    // The sum is formed in 64 bits and cut back before the narrowing cast. Stored cash of
    // 2147483000 plus 5000 gives 2147488000, which is above INT32_MAX, so 2147483647 is stored.
    store().SetInt(Keys::CashDB, static_cast<int32_t>(std::min<int64_t>(cash, INT32_MAX)));
}

void MainMenuDazoDudozav::FBBtn_Click() {
    engine::Engine& e = engine();
    // The link is built from the platform and two settings. When ShareLinks returns none, no page
    // opens, but the click is still heard.
    if (auto url = ShareLinks::Facebook(e.device().platform(), Setting(e, "FacebookShareEndpoint"),
                                        Setting(e, "SharedStorePageUrl")))
        e.device().OpenURL(*url);
    ClickSound();
}

void MainMenuDazoDudozav::g_plusBtn_Click() {
    engine::Engine& e = engine();
    if (auto url =
            ShareLinks::GooglePlus(e.device().platform(), Setting(e, "GooglePlusShareEndpoint"),
                                   Setting(e, "SharedStorePageUrl")))
        e.device().OpenURL(*url);
    ClickSound();
}

void MainMenuDazoDudozav::TwitterBtn_Click() {
    engine::Engine& e = engine();
    // Takes the share text as well as the page address, unlike the other two share buttons.
    if (auto url = ShareLinks::Twitter(e.device().platform(), Setting(e, "TwitterShareEndpoint"),
                                       Setting(e, "ShareText"), Setting(e, "SharedStorePageUrl")))
        e.device().OpenURL(*url);
    ClickSound();
}

void MainMenuDazoDudozav::MoreGame() {
    // This and the three handlers below differ only in the setting name they hand to
    // MenuLinks::Open. None of them plays the click sound itself.
    MenuLinks::Open(engine(), "DeveloperPageUrl");
}
void MainMenuDazoDudozav::RateUs() {
    MenuLinks::Open(engine(), "StorePageUrl");
}
void MainMenuDazoDudozav::privacy() {
    MenuLinks::Open(engine(), "PrivacyPolicyUrl");
}
void MainMenuDazoDudozav::gameurl() {
    MenuLinks::Open(engine(), "GameUrl");
}

}  // namespace game
