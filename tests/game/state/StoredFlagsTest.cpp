/*
 * Checks how stored text and numbers become settings: first the pure text rules, then the same
 * rules read through an in-memory store, then the mapping from a device language code to the
 * stored language value. Sound and vibration have one exact spelling for off, and steering has a
 * different exact spelling for the wheel.
 */
#include <gtest/gtest.h>

#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredFlags.h"

namespace {

using namespace game::StoredFlags;

TEST(StoredFlags, SoundAndVibrationAreOnUnlessExactlyFalse) {
    EXPECT_TRUE(OnUnlessFalse("True"));
    EXPECT_TRUE(OnUnlessFalse(""));
    EXPECT_TRUE(OnUnlessFalse("false"));  // lower case counts as on
    EXPECT_TRUE(OnUnlessFalse("FALSE"));
    // The whole string is compared, so a trailing space is enough to make it count as on.
    EXPECT_TRUE(OnUnlessFalse("False "));
    EXPECT_TRUE(OnUnlessFalse("0"));
    EXPECT_FALSE(OnUnlessFalse("False"));
}

TEST(StoredFlags, SteeringWheelOnlyWhenExactlyLowerCaseFalse) {
    EXPECT_TRUE(IsSteeringWheel("false"));
    EXPECT_FALSE(IsSteeringWheel("False"));  // capitalised: buttons
    EXPECT_FALSE(IsSteeringWheel("true"));
    EXPECT_FALSE(IsSteeringWheel(""));
    EXPECT_FALSE(IsSteeringWheel("FALSE"));
}

TEST(StoredFlags, ReadingsFromTheStore) {
    engine::Log log;
    engine::SettingsStore store(log);
    store.OpenInMemory();
    // Fresh install: sound and vibration on, steering by buttons, English.
    EXPECT_TRUE(SoundOn(store));
    EXPECT_TRUE(VibrationOn(store));
    EXPECT_FALSE(SteeringWheel(store));
    EXPECT_FALSE(ChineseTexts(store));

    store.SetString("Sound Status", "False");
    // The same lower-case text leaves vibration on and, one line down, selects the steering wheel,
    // so the two settings cannot share one comparison.
    store.SetString("Vibration", "false");
    store.SetString("Steering", "false");
    store.SetInt("LanguageSet", 1);
    EXPECT_FALSE(SoundOn(store));
    EXPECT_TRUE(VibrationOn(store));
    EXPECT_TRUE(SteeringWheel(store));
    EXPECT_TRUE(ChineseTexts(store));

    store.SetString("Steering", "False");
    store.SetInt("LanguageSet", 2);   // only exactly 1 selects Chinese
    store.SetInt("Sound Status", 0);  // another kind reads as "": on
    EXPECT_FALSE(SteeringWheel(store));
    EXPECT_FALSE(ChineseTexts(store));
    EXPECT_TRUE(SoundOn(store));
}

TEST(StoredFlags, ChineseDeviceLanguages) {
    for (const char* code :
         {"zh", "zh-Hans", "zh-Hant", "zh-CN", "zh_TW", "zh-Hant-HK", "zh-Hans-SG", "zh_CN.UTF-8",
          "ZH", "Zh-hant", "zho", "chi", "Chinese", "ChineseSimplified", "ChineseTraditional",
          "Chinese (Simplified)", "Chinese (Traditional)", "chinese"}) {
        EXPECT_TRUE(IsChineseLanguage(code)) << code;
        EXPECT_EQ(LanguageSetValue(code), 1) << code;
    }
}

TEST(StoredFlags, OtherDeviceLanguages) {
    // A matching start is not enough: zhx begins with zh but has no separator after it, and
    // Chinese Pinyin begins with a known name but is not one. x-zh has the code in the wrong
    // place.
    for (const char* code : {"en", "en-US", "de", "de_DE", "ja", "ko", "", "z", "zhx", "zu",
                             "yue-Hant", "C", "English", "Chinese Pinyin", "x-zh"}) {
        EXPECT_FALSE(IsChineseLanguage(code)) << code;
        EXPECT_EQ(LanguageSetValue(code), 0) << code;
    }
}

}  // namespace
