/*
 * Covers the ring menu at two levels. The first tests call its rules directly for list limits,
 * prices and ownership; the fixture tests then load the menu scene and check what the Menu
 * component does with stored progress, a stopped race, browsing and missing scene objects. The
 * settings store links the two: progress is written before the scene loads, and the menu's choices
 * are read back from it afterwards.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/Menu.h"
#include "game/menu/RingMenuRules.h"
#include "game/state/RingsBuildFixture.h"

namespace {

using game::Menu;
using ringstest::RingsBuildTest;
namespace Rules = game::RingMenuRules;

// The result is the smaller of the stored value and the list's last index, so 6 in a list of 6
// gives 5. There is no lower bound: -4 stays -4, and an empty list turns 3 into -1. INT32_MIN with
// length 0 checks that the mix of signed value and unsigned length does not wrap.
TEST(RingMenuRules, TheLastOpenedEntryStopsAtTheListsEnd) {
    struct Case {
        int32_t stored;
        size_t length;
        int32_t last;
    } cases[] = {{0, 6, 0},
                 {2, 6, 2},
                 {4, 6, 4},
                 {5, 6, 5},
                 {6, 6, 5},
                 {99, 6, 5},
                 {INT32_MAX, 6, 5},
                 {-4, 6, -4},
                 {3, 1, 0},
                 {3, 0, -1},
                 {INT32_MIN, 0, INT32_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(Rules::LastOpenedEntry(c.stored, c.length), c.last)
            << c.stored << " in " << c.length;
}

// The result is the score left over, or empty when the score is below the price: 8000 for 6000
// leaves 2000, and 2499 for 2500 is refused. The extremes must not overflow, so INT32_MAX with a
// price of -1 stays at INT32_MAX.
TEST(RingMenuRules, ExactlyThePriceIsEnough) {
    struct Case {
        int32_t score, price;
        std::optional<int32_t> left;
    } cases[] = {{2500, 2500, 0},
                 {2499, 2500, std::nullopt},
                 {8000, 6000, 2000},
                 {0, 0, 0},
                 {-1, 0, std::nullopt},
                 {10, -5, 15},
                 {INT32_MAX, -1, INT32_MAX},
                 {INT32_MIN, 1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(Rules::ScoreAfterBuying(c.score, c.price), c.left)
            << c.score << " for " << c.price;
}

TEST(RingMenuRules, CraftZeroIsAlwaysOwned) {
    engine::Log log;
    engine::SettingsStore store(log);
    store.OpenInMemory();
    // An explicit 0 is stored to show that craft 0 ignores its key, while craft 1 with no key is
    // not owned.
    store.SetInt("car0", 0);
    store.SetInt("car2", 3);
    EXPECT_TRUE(Rules::IsOwned(store, 0));
    EXPECT_FALSE(Rules::IsOwned(store, 1));
    EXPECT_TRUE(Rules::IsOwned(store, 2)) << "any value but 0 owns";
}

class RingMenuTest : public RingsBuildTest {
  protected:
    Menu& menu() {
        auto* m = engine->FindObjectOfType<Menu>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    /// Each level of a list: 'o' open (clickable, no lock shown), '-' locked (neither),
    /// '?' anything between.
    std::string Opened(const std::vector<engine::Ptr<engine::Button>>& buttons,
                       const std::vector<engine::Ptr<engine::GameObject>>& locks) {
        std::string out;
        // Entry 0 is an unused slot, so a list of six entries gives five characters, one for each
        // of levels 1 to 5.
        for (size_t i = 1; i < buttons.size(); ++i) {
            const bool clickable = buttons[i]->interactable;
            // A missing lock entry counts as no lock shown, so a button without one reads 'o' when
            // clickable and '?' when not.
            const bool locked = i < locks.size() && locks[i] && locks[i]->activeSelf();
            out += clickable && !locked ? 'o' : !clickable && locked ? '-' : '?';
        }
        return out;
    }
};

TEST_F(RingMenuTest, ProgressOpensLevelsUpToTheEndOfEachList) {
    struct Case {
        int32_t storedAA, storedBB;
        const char *openAA, *openBB;
    } cases[] = {
        {0, 0, "o----", "o----"},
        {1, 2, "o----", "oo---"},
        {4, 5, "oooo-", "ooooo"},
        // Winning the last level of a list stores one past its end.
        {6, 60, "ooooo", "ooooo"},
        {-2, 3, "o----", "ooo--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedAA) + " " + std::to_string(c.storedBB));
        // Progress has to be in the store before Load, because the buttons are checked straight
        // after it without another write or refresh.
        engine->store().SetInt("levelslockAA", c.storedAA);
        engine->store().SetInt("levelslockBB", c.storedBB);
        Load(1);
        Menu& m = menu();
        // Stops the test on a wrong size, since entry 0 is indexed right after.
        ASSERT_EQ(m.levelsbuttonAA.size(), 6u);
        EXPECT_EQ(m.levelsbuttonAA[0], nullptr) << "entry i is level i";
        EXPECT_EQ(Opened(m.levelsbuttonAA, m.levelsLockAA), c.openAA);
        EXPECT_EQ(Opened(m.levelsbuttonBB, m.levelsLockBB), c.openBB);
        EXPECT_EQ(engine->store().GetInt("levelslockAA"), c.storedAA) << "kept as it is";
        EXPECT_EQ(engine->store().GetInt("levelslockBB"), c.storedBB);
    }
}

TEST_F(RingMenuTest, EnteringUndoesWhatARingRaceLeftStopped) {
    // Leaves game time, audio and the device's busy state as a race would, so the three checks
    // below prove that entering the menu restores each one.
    LeaveARaceStopped();
    Load(1);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(audio().paused());
    EXPECT_FALSE(engine->device().busy());
}

TEST_F(RingMenuTest, BrowsingSwapsTheModelOnTheStandAndStoresTheShownCraft) {
    Load(1);
    Menu& m = menu();
    // Reads the field at every call, so it names the model on the stand at that moment and not the
    // one from the start.
    auto shown = [&] { return m.SpawnPiont ? m.SpawnPiont->name() : std::string("none"); };
    EXPECT_EQ(shown(), "DisplaySpeeder(Clone)");
    EXPECT_EQ(m.SpawnPiont->transform().position(), m.spwanPosition->transform().position());
    EXPECT_FALSE(engine->store().HasKey("selectcar")) << "entering chooses nothing";
    // Already at the first craft, so this must neither wrap around nor write a choice.
    m.PreCar();
    EXPECT_EQ(m.car, 0);
    EXPECT_FALSE(engine->store().HasKey("selectcar"));
    // Three presses for two remaining craft: the repeated last name shows that browsing stops at
    // index 2 instead of wrapping.
    const char* names[] = {"DisplayRacer(Clone)", "DisplayRocket(Clone)", "DisplayRocket(Clone)"};
    for (const char* name : names) {
        m.NextCar();
        EXPECT_EQ(shown(), name);
    }
    EXPECT_EQ(m.car, 2);
    EXPECT_EQ(engine->store().GetInt("selectcar"), 2);
    // The count waits for a frame, so that models replaced during browsing have had the chance to
    // be removed.
    engine->Step();
    int models = 0;
    engine->scene().ForEachObject(
        [&](engine::GameObject& o) { models += o.name().starts_with("Display"); });
    EXPECT_EQ(models, 1) << "the old models are gone";
    m.PreCar();
    EXPECT_EQ(engine->store().GetInt("selectcar"), 1);
    EXPECT_EQ(m.CarPrice->text, "2500");
}

TEST_F(RingMenuTest, EveryOperationRunsWithoutItsSceneObjects) {
    auto* m = engine->scene().CreateObject("Bare")->AddComponent<Menu>();
    // Lists shorter than the craft, empty entries and a progress past every list.
    m->PlayerCars = {nullptr, nullptr};
    // One price for two craft, which leaves craft 1 beyond the end of this list.
    m->CarUnlockingPoints = {0};
    m->levelsbuttonAA = {nullptr, nullptr, nullptr};
    m->levelsLockBB = {nullptr};
    engine->store().SetInt("levelslockAA", 9);
    engine->store().SetInt("levelslockBB", 9);
    // A pending flag that the first frame must consume; it is expected back at 0 below.
    engine->store().SetInt("Next", 1);
    engine->store().SetInt("Music", 1);
    engine->Step();
    EXPECT_EQ(engine->store().GetInt("Next"), 0);
    m->NextCar();
    m->BuyVehicle();  // craft 1 has no price: nothing bought
    EXPECT_FALSE(engine->store().HasKey("car1"));
    m->PreCar();
    m->BuyVehicle();
    m->SelectCar();
    // Called twice so that the setting is switched and switched back, which is why Music is
    // expected to be 1 again at the end.
    m->CheckMusic();
    m->CheckMusic();
    m->PlayClick();
    m->ShipSelection_BackClick();
    m->Activatepanel(nullptr);
    m->Deactivatepanel(nullptr);
    m->loadScene("NoSuchScene");
    engine->Step();
    EXPECT_EQ(engine->store().GetInt("Music"), 1);
    EXPECT_EQ(engine->store().GetInt("selectcar"), 0);
}

}  // namespace
