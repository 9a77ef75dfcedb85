/*
 * Pins the exact text of the settings-store keys, both the fixed constants and those composed from
 * a level name, a number or a difficulty letter.
 */
#include <gtest/gtest.h>

#include "game/state/StoreKeys.h"

namespace {

namespace keys = game::StoreKeys;

TEST(StoreKeys, KeepTheStoredSpelling) {
    EXPECT_STREQ(keys::SoundStatus, "Sound Status");
    // The odd spellings are the stored key text itself; respelling one would make the game look
    // under a name where existing saves hold nothing.
    EXPECT_STREQ(keys::BoatTwoPurcahsed, "BoatTwoPurcahsed");
    EXPECT_STREQ(keys::BoatThreePurcahsed, "BoatThreePurcahsed");
    EXPECT_STREQ(keys::PlyerMatSelDB, "PlyerMatSelDB");
    EXPECT_STREQ(keys::exit, "exit");
    EXPECT_STREQ(keys::userConsent, "userConsent");
    EXPECT_STREQ(keys::levelslockAA, "levelslockAA");
    EXPECT_STREQ(keys::RaceTypeDb, "RaceTypeDb");
    EXPECT_STREQ(keys::CashDB, "CashDB");
}

TEST(StoreKeys, ComposedKeys) {
    EXPECT_EQ(keys::BestTimeKey("Level 3"), "BestTimeLevel 3");
    EXPECT_EQ(keys::BestTimeFloatKey("Level 3"), "BestTimeFloatLevel 3");
    EXPECT_EQ(keys::BestTimeKey(""), "BestTime");
    EXPECT_EQ(keys::CarKey(3), "car3");
    EXPECT_EQ(keys::CarKey(12), "car12");
    EXPECT_EQ(keys::CarKey(0), "car0");
    EXPECT_EQ(keys::UnlockKey('M', 4), "MUnlockedLevel4");
    EXPECT_EQ(keys::UnlockKey('E', 12), "EUnlockedLevel12");
}

}  // namespace
