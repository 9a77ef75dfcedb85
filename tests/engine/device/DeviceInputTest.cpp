/*
 * Checks which addresses a Device agrees to open, how it names platforms and records vibrations,
 * and how Input turns queued key changes into per-frame states. Nothing is launched: the device
 * keeps a list of opened addresses and a count of vibrations, which the cases read back.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Log.h"

using namespace engine;

TEST(Device, OpensOnlyHttpAndHttpsAddressesAndRecordsThem) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/p?id=1&x=2", true},
        {"http://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    Log log;
    Device device(log);  // headless: records, launches nothing
    int accepted = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(device.OpenURL(c.url), c.accepted) << c.url;
        accepted += c.accepted;
    }
    // Refused addresses must leave no record, so the list is as long as the number accepted, here
    // 2.
    ASSERT_EQ(device.openedUrls().size(), static_cast<size_t>(accepted));
    EXPECT_EQ(device.openedUrls()[0], "https://example.org/p?id=1&x=2");
}

TEST(Device, PlatformNamesAndVibrationRecord) {
    Log log;
    Device device(log);
    // Starts as Other, so the check below proves that a successful parse writes its result.
    Platform p = Platform::Other;
    EXPECT_TRUE(Device::ParsePlatform("iphone", p));
    EXPECT_EQ(p, Platform::IPhone);
    EXPECT_FALSE(Device::ParsePlatform("windows", p));
    EXPECT_STREQ(Device::PlatformName(Platform::Android), "android");
    int rumbles = 0;
    device.SetRumble([&] { ++rumbles; });
    device.Vibrate();
    device.Vibrate();
    EXPECT_EQ(device.vibrations(), 2);
    EXPECT_EQ(rumbles, 2);
}

TEST(Input, KeyWentDownForExactlyOneFrame) {
    Input input;
    input.QueueKey("Escape", true);
    EXPECT_FALSE(input.GetKey("Escape")) << "queued changes wait for the next frame";
    // Queued changes take effect here. The down and up states last until the next call, while
    // GetKey holds from press to release.
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("Escape"));
    EXPECT_TRUE(input.BackPressed());
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown("Escape"));
    EXPECT_TRUE(input.GetKey("Escape"));
    input.QueueKey("Escape", false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp("Escape"));
    EXPECT_FALSE(input.GetKey("Escape"));
}
