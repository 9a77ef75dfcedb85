/*
 * Checks the menu's rules as direct function calls, with no scene running: counter stepping, level
 * locks, craft purchases and share addresses. Tables pair inputs with expected results, and the
 * streamed text after an expectation names the failing input. The lock and ownership checks read a
 * settings store opened in memory, and since gtest builds a new fixture for every test, keys set
 * in one test do not reach another.
 */
#include <gtest/gtest.h>

#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/menu/GarageRules.h"
#include "game/menu/LevelSelectRules.h"
#include "game/menu/MenuCounters.h"
#include "game/menu/ShareLinks.h"

namespace {

using namespace game;

// The two ends are treated differently. Plus caps at its limit (9 with limit 5 gives 5) but only
// steps up from below, so -7 gives -6. Minus has a floor of 1 (0 and -7 both give 1) but no cap,
// so 9 gives 8. The INT32 extremes show that neither step wraps around.
TEST(MenuCounters, PlusAndMinusStopAtTheirBounds) {
    struct Case {
        int32_t value, plus5, minus;
    } cases[] = {{1, 2, 1},
                 {3, 4, 2},
                 {4, 5, 3},
                 {5, 5, 4},
                 {0, 1, 1},
                 {-7, -6, 1},
                 {9, 5, 8},
                 {INT32_MAX, 5, INT32_MAX - 1},
                 {INT32_MIN, INT32_MIN + 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuCounters::Plus(c.value, 5), c.plus5) << c.value;
        EXPECT_EQ(MenuCounters::Minus(c.value), c.minus) << c.value;
    }
    EXPECT_EQ(MenuCounters::Plus(3, 3), 3);  // the garage: craft 3 stays
}

class StoreTest : public ::testing::Test {
  protected:
    StoreTest() : store(log) { store.OpenInMemory(); }
    // Must stay above the store: members are constructed in declaration order, and the store's
    // constructor takes the log.
    engine::Log log;
    engine::SettingsStore store;
};

// Difficulty 1, 2 and 3 select the key prefix E, M and H, and only a stored value of exactly 1
// opens a level. Level 4 is playable on 2 through MUnlockedLevel4, but not on 3, where the stored
// value is 2. Level 1 needs no key.
TEST_F(StoreTest, LevelButtonsFollowTheChosenDifficultysKey) {
    store.SetInt("EUnlockedLevel2", 1);
    store.SetInt("MUnlockedLevel2", 0);
    store.SetInt("MUnlockedLevel4", 1);
    store.SetInt("HUnlockedLevel4", 2);
    store.SetInt("HUnlockedLevel5", 1);
    struct Case {
        int level;
        int32_t difficulty;
        bool playable;
    } cases[] = {
        {1, 0, true},  {1, 3, true},  {2, 1, true},   {2, 2, false},  {2, 0, false},
        {4, 2, true},  {4, 1, false}, {4, 3, false},  {5, 3, true},   {5, 4, false},
        {8, 1, false}, {0, 1, false}, {13, 1, false}, {-1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelSelectRules::IsPlayable(store, c.level, c.difficulty), c.playable)
            << "level " << c.level << " difficulty " << c.difficulty;
    EXPECT_FALSE(LevelSelectRules::LockShown(store, 'E', 2));
    EXPECT_TRUE(LevelSelectRules::LockShown(store, 'H', 4));  // 2 is not 1
    EXPECT_TRUE(LevelSelectRules::LockShown(store, 'E', 8));
}

TEST_F(StoreTest, BuyingNeedsTheFullPriceOfTheShownCraft) {
    struct Case {
        int32_t craft, cash;
        int32_t bought;
    } cases[] = {{2, 15000, 2},   {2, 14999, 0},   {2, 1000000, 2}, {3, 30000, 3},    {3, 29999, 0},
                 {1, 1000000, 0}, {4, 1000000, 0}, {2, -5, 0},      {3, INT32_MIN, 0}};
    for (const Case& c : cases) {
        auto p = GarageRules::Buy(c.craft, c.cash);
        // An empty result is mapped to 0, so the table can state a refused purchase as a plain
        // number.
        EXPECT_EQ(p ? p->craft : 0, c.bought) << c.craft << " with " << c.cash;
    }
    EXPECT_EQ(GarageRules::Buy(3, 30000)->price, 30000);
    // The spelling is part of the stored key. IsOwned reads the same text, so changing it on one
    // side would lose purchases.
    EXPECT_STREQ(GarageRules::Buy(3, 30000)->ownershipKey, "BoatThreePurcahsed");

    EXPECT_TRUE(GarageRules::IsOwned(store, 1));
    EXPECT_FALSE(GarageRules::IsOwned(store, 2));
    store.SetInt("BoatTwoPurcahsed", 1);
    store.SetInt("BoatThreePurcahsed", 2);
    EXPECT_TRUE(GarageRules::IsOwned(store, 2));
    EXPECT_FALSE(GarageRules::IsOwned(store, 3));
    EXPECT_FALSE(GarageRules::IsOwned(store, 0));
}

TEST(ShareLinks, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(ShareLinks::Escape("abcXYZ019-._~"), "abcXYZ019-._~");
    EXPECT_EQ(ShareLinks::Escape("a b&c=d?e/f#g+h%"), "a%20b%26c%3Dd%3Fe%2Ff%23g%2Bh%25");
    EXPECT_EQ(ShareLinks::Escape("\xE6\xB0\xB4"), "%E6%B0%B4");  // 水, byte by byte
    EXPECT_EQ(ShareLinks::Escape(""), "");
    EXPECT_EQ(ShareLinks::Join("https://x.example/", "/share"), "https://x.example/share");
    EXPECT_EQ(ShareLinks::Join("https://x.example", "/share"), "https://x.example/share");
}

TEST(ShareLinks, AddressesPerPlatform) {
    using engine::Platform;
    const char* fb = "https://fb.example";
    EXPECT_EQ(*ShareLinks::Facebook(Platform::Android, fb, "https://s.example/a?b=1"),
              "https://fb.example/sharer/sharer.php?u=https%3A%2F%2Fs.example%2Fa%3Fb%3D1");
    EXPECT_EQ(*ShareLinks::Facebook(Platform::IPhone, fb, "https://s.example"),
              "https://fb.example/sharer/sharer.php?u=");
    // No address exists for this platform, so the test checks the optional itself rather than its
    // text.
    EXPECT_FALSE(ShareLinks::Facebook(Platform::Other, fb, "https://s.example"));
    EXPECT_EQ(*ShareLinks::GooglePlus(Platform::Android, "https://g.example/", "l"),
              "https://g.example/share?url=l");
    EXPECT_FALSE(ShareLinks::GooglePlus(Platform::Other, "https://g.example", "l"));
    EXPECT_EQ(*ShareLinks::Twitter(Platform::Android, "https://t.example", "Hi & bye", "l"),
              "https://t.example/share?text=Hi%20%26%20bye&url=l");
    EXPECT_EQ(*ShareLinks::Twitter(Platform::IPhone, "https://t.example", "Hi", "l"),
              "https://t.example/share?text=Hi%20&url=");
    EXPECT_FALSE(ShareLinks::Twitter(Platform::Other, "https://t.example", "Hi", "l"));
}

}  // namespace
