/*
 * Runs a menu in which craft are viewed, bought with score and selected, and from which scenes are
 * loaded. Start restores the screen from the store: opened levels, the panel to begin on, the
 * score and the music setting. After that the button handlers do the work, and car is the state
 * they share: it indexes the craft models and the prices, and it picks the ownership key. Whenever
 * car moves, the model on the stand and the select and buy buttons have to be refreshed with it,
 * which StepCraft does in one place. Score, ownership and music are written back to the store as
 * they change.
 */
#include "game/menu/Menu.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/RingMenuRules.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

namespace Keys = StoreKeys;
using MenuSteps::Set;

constexpr char kNotEnoughScore[] = "Insufficient Score..!!";
constexpr char kPurchased[] = "Ship Purchased..!!";

}  // namespace

// ---- first enabling ----------------------------------------------------------

void Menu::Start() {
    // Time scale and the busy indicator can still be set from the scene before, so both are put
    // back before anything else. LoadRoutine below is one place that turns the indicator on.
    time().SetTimeScale(1);
    engine().device().SetBusy(false);
    // A ring race left from its pause, complete or failed screen paused the audio.
    if (auto* audio = engine().service<engine::AudioSystem>()) audio->SetPaused(false);

    OpenLevels(levelsbuttonAA, levelsLockAA, Keys::levelslockAA);
    OpenLevels(levelsbuttonBB, levelsLockBB, Keys::levelslockBB);

    // A one-time request to open on the mode panel. It is cleared as soon as it is used, so the
    // next start shows the main panel again.
    if (store().GetInt(Keys::Next) == 1) {
        Set(MenuPanel, false);
        Set(ModePanel, true);
        store().SetInt(Keys::Next, 0);
    } else {
        Set(MenuPanel, true);
        Set(ModePanel, false);
    }

    ShowCraft();
    ShowScore();
    ShowCraftButtons();

    music = store().GetInt(Keys::Music);
    // The stored number is inverted: 1 means music off. Any other value, including that of a store
    // not yet written, leaves the music object, flag and icon as the scene set them.
    if (music == 1) {
        Set(MusicObject, false);
        musicstrt = false;
        if (soundimage) soundimage->sprite = musicoff;
    }
}

void Menu::OpenLevels(const std::vector<Ptr<engine::Button>>& buttons,
                      const std::vector<Object>& locks, const char* progressKey) {
    // Bounded by the lists: winning a list's last level stores one past its end.
    const int32_t progress = store().GetInt(progressKey);
    // The limit is worked out separately for buttons and locks, because the two lists may differ
    // in length. Entries before kFirstOpenedEntry keep their scene state, and the loops only open
    // levels, never close them.
    const int32_t lastButton = RingMenuRules::LastOpenedEntry(progress, buttons.size());
    for (int32_t i = RingMenuRules::kFirstOpenedEntry; i <= lastButton; ++i)
        if (engine::Button* button = buttons[static_cast<size_t>(i)]) button->interactable = true;
    const int32_t lastLock = RingMenuRules::LastOpenedEntry(progress, locks.size());
    for (int32_t i = RingMenuRules::kFirstOpenedEntry; i <= lastLock; ++i)
        Set(locks[static_cast<size_t>(i)], false);
}

// ---- score, craft buttons, the stand ---------------------------------------------

void Menu::ShowScore() {
    if (TotalScore) TotalScore->text = std::to_string(store().GetInt(Keys::Score));
}

void Menu::ShowCraftButtons() {
    const bool owned = RingMenuRules::IsOwned(store(), car);
    Set(SelectBTN, owned);
    Set(BuyBTN, !owned);
    // An owned craft leaves the price text as it was. The bounds check that follows is needed
    // because the price list can be shorter than the list of models.
    if (owned || !CarPrice) return;
    if (car >= 0 && static_cast<size_t>(car) < CarUnlockingPoints.size())
        CarPrice->text = std::to_string(CarUnlockingPoints[static_cast<size_t>(car)]);
}

void Menu::ShowCraft() {
    // Leaves the stand empty when the index has no model, which also covers an empty list.
    if (car < 0 || static_cast<size_t>(car) >= PlayerCars.size()) return;
    const std::shared_ptr<engine::Template>& model = PlayerCars[static_cast<size_t>(car)];
    if (!model || !spwanPosition) return;
    const engine::Transform& stand = spwanPosition->transform();
    SpawnPiont = Instantiate(*model, stand.position(), stand.rotation());
}

void Menu::StepCraft(int32_t step) {
    car += step;
    ShowCraftButtons();
    // The old model must go before ShowCraft overwrites the handle, or it would stay on the stand
    // with nothing left to remove it by. Clearing the handle matters when ShowCraft returns early,
    // as it would otherwise still refer to the destroyed object.
    if (SpawnPiont) Destroy(SpawnPiont);
    SpawnPiont = nullptr;
    ShowCraft();
    store().SetInt(Keys::selectcar, car);
}

void Menu::NextCar() {
    // The size is made signed before 1 is taken off, so an empty list gives -1 and no step instead
    // of a huge unsigned number. With three craft, car goes from 1 to 2 and then stops.
    if (car < static_cast<int32_t>(PlayerCars.size()) - 1) StepCraft(+1);
}

void Menu::PreCar() {
    if (car > 0) StepCraft(-1);
}

void Menu::SelectCar() {
    store().SetInt(Keys::selectcar, car);
}

// ---- buying ------------------------------------------------------------------------

void Menu::ShowPurchaseMessage(const char* text) {
    Set(CoinsInfoPanel, true);
    if (carPurchasingInfoText) carPurchasingInfoText->text = text;
}

void Menu::BuyVehicle() {
    if (car < 0 || static_cast<size_t>(car) >= CarUnlockingPoints.size()) return;
    const int32_t price = CarUnlockingPoints[static_cast<size_t>(car)];
    // Holds the score to store after the purchase, or nothing when the craft cannot be bought. The
    // store is not touched until this is known.
    const std::optional<int32_t> left =
        RingMenuRules::ScoreAfterBuying(store().GetInt(Keys::Score), price);
    if (!left) {
        // The buy button stays hidden after a refusal until ShowCraftButtons runs again, which
        // happens on the next step to another craft.
        Set(BuyBTN, false);
        ShowPurchaseMessage(kNotEnoughScore);
        ShowScore();
        return;
    }
    {
        // The craft and its price together, so that no kill pays for nothing.
        engine::SettingsStore::Transaction purchase(store());
        store().SetInt(Keys::CarKey(car), 1);
        store().SetInt(Keys::Score, *left);
    }
    Set(BuyBTN, false);
    Set(SelectBTN, true);
    ShowScore();
    ShowPurchaseMessage(kPurchased);
}

// ---- music, screens, loading ---------------------------------------------------------

void Menu::CheckMusic() {
    // musicstrt is true while the music is on, and the stored number says the opposite: switching
    // off stores 1, switching on stores 0. Start reads that number, so the two must keep this
    // relation.
    if (musicstrt) {
        music = 1;
        musicstrt = false;
        if (soundimage) soundimage->sprite = musicoff;
        Set(MusicObject, false);
    } else {
        music = 0;
        musicstrt = true;
        if (soundimage) soundimage->sprite = musicon;
        Set(MusicObject, true);
    }
    store().SetInt(Keys::Music, music);
}

void Menu::PlayClick() {
    // Each panel goes with its own camera, so all four switches belong together.
    // ShipSelection_BackClick is the exact reverse.
    Set(ShipSelectionPanel, true);
    Set(ShipCamera, true);
    Set(MenuPanel, false);
    Set(MenuCamera, false);
}

void Menu::ShipSelection_BackClick() {
    Set(ShipSelectionPanel, false);
    Set(ShipCamera, false);
    Set(MenuPanel, true);
    Set(MenuCamera, true);
}

void Menu::Activatepanel(engine::GameObject* panel) {
    Set(panel, true);
}

void Menu::Deactivatepanel(engine::GameObject* panel) {
    Set(panel, false);
}

engine::Routine Menu::LoadRoutine() {
    // The next scene's controller stops the indicator.
    engine().device().SetBusy(true);
    // The co_await is what makes this function a coroutine, so it must stay even though the wait
    // is zero.
    co_await engine::WaitSeconds{0};
}

void Menu::loadScene(std::string name) {
    // The routine is started before the load is requested, so that the busy indicator belongs to
    // the scene being left.
    StartRoutine(LoadRoutine());
    engine().LoadScene(name);
}

// ---- reflection ----------------------------------------------------------------------

void Menu::Describe(engine::TypeBuilder<Menu>& c) {
    // Names must be spelled as the members are, odd spellings such as spwanPosition included.
    c.FIELD(PlayerCars)
        .FIELD(CarUnlockingPoints)
        .FIELD(SpawnPiont)
        .FIELD(spwanPosition)
        .FIELD(car)
        .FIELD(TotalScore)
        .FIELD(CarPrice)
        .FIELD(carPurchasingInfoText)
        .FIELD(SelectBTN)
        .FIELD(BuyBTN)
        .FIELD(CoinsInfoPanel)
        .FIELD(soundimage)
        .FIELD(musicon)
        .FIELD(musicoff)
        .FIELD(music)
        .FIELD(MusicObject)
        .FIELD(musicstrt)
        .FIELD(MenuPanel)
        .FIELD(ModePanel)
        .FIELD(ShipSelectionPanel)
        .FIELD(ShipCamera)
        .FIELD(MenuCamera)
        .FIELD(levelsbuttonAA)
        .FIELD(levelsLockAA)
        .FIELD(levelsbuttonBB)
        .FIELD(levelsLockBB);
    // Lists the handlers meant to be called from outside. Internal steps such as StepCraft,
    // OpenLevels and LoadRoutine are left out.
    c.METHOD(PlayClick)
        .METHOD(ShipSelection_BackClick)
        .METHOD(NextCar)
        .METHOD(PreCar)
        .METHOD(SelectCar)
        .METHOD(BuyVehicle)
        .METHOD(CheckMusic)
        .METHOD(Activatepanel)
        .METHOD(Deactivatepanel)
        .METHOD(loadScene);
}

}  // namespace game
