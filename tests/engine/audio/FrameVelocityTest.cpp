#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/FrameVelocity.h"

using namespace engine;

namespace {

// A craft at 30 m/s moved by 50 Hz physics, looked at in 60 Hz frames: one frame in six
// sees no step at all, the others one each.
TEST(FrameVelocityTest, BodiesMovedInPhysicsStepsGetTheirSpeedWithoutWobble) {
    FrameVelocity v;
    constexpr float kFrame = 1 / 60.0f, kStep = 1 / 50.0f, kSpeed = 30;
    EXPECT_EQ(v.Track({0, 0, 0}, kFrame), Vector3::zero()) << "nothing to go by yet";
    float low = INFINITY, high = 0;
    for (int frame = 1; frame <= 180; ++frame) {
        const float steps = std::floor(frame * kFrame / kStep + 1e-4f);
        const float speed = v.Track({0, 0, steps * kStep * kSpeed}, kFrame).magnitude();
        if (frame < 60) continue;  // settling
        low = std::min(low, speed);
        high = std::max(high, speed);
    }
    EXPECT_GT(low, 0.9f * kSpeed);
    EXPECT_LT(high, 1.1f * kSpeed);
}

TEST(FrameVelocityTest, AJumpIsNoSpeedAndASecondLookAtTheSameInstantChangesNothing) {
    FrameVelocity v;
    Vector3 at{};
    for (int i = 0; i < 60; ++i) v.Track(at += Vector3{0, 0, 0.5f}, 1 / 60.0f);
    const Vector3 cruising = v.velocity();
    EXPECT_NEAR(cruising.z, 30, 0.5f);
    EXPECT_EQ(v.Track(at, 0), cruising);
    EXPECT_EQ(v.Track({NAN, 0, 0}, 1 / 60.0f), cruising);
    EXPECT_EQ(v.Track(at += Vector3{200, 0, 0}, 1 / 60.0f), Vector3::zero()) << "a respawn";
    EXPECT_GT(v.Track(at += Vector3{0, 0, 0.5f}, 1 / 60.0f).z, 0) << "and on from there";
}

}  // namespace
