/*
 * Checks the arithmetic that turns positions and velocities into gain, pitch and direction,
 * without an engine. Falloff and Doppler shift are tested alone first, then Hear, which joins them
 * with the direction in the listener's space and the blend towards plain sound. The tables also
 * hold zero, infinite and NaN input, for which the results must still be usable numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SpatialAudio.h"

using namespace engine;

namespace {

constexpr float kC = SpatialAudio::kSpeedOfSound;
const float nan = std::nanf("");

TEST(SpatialAudioTest, GainFallsAsMinDistanceOverDistanceAndHoldsFromTheMaximum) {
    // The gain is the minimum over the distance, with the distance held between the limits: 40 m
    // with a 10 m minimum gives 0.25, and 1000 m counts as 200 m, giving 0.05. An unknown distance
    // is heard at full gain.
    struct Case {
        float distance, min, max, gain;
    } cases[] = {
        {0, 1, 500, 1},
        {0.5f, 1, 500, 1},
        {1, 1, 500, 1},
        {2, 1, 500, 0.5f},
        {40, 10, 200, 0.25f},
        {200, 10, 200, 0.05f},
        {1000, 10, 200, 0.05f},
        {INFINITY, 10, 200, 0.05f},
        // Bad limits: a minimum of 0 or less (or not a number) is the default 1 m; a
        // maximum below the minimum holds from the minimum; a NaN maximum is 500 m.
        {2, 0, 500, 0.5f},
        {2, -3, 500, 0.5f},
        {2, nan, 500, 0.5f},
        {20, 5, 2, 1},
        {1000, 1, nan, 1 / 500.0f},
        {nan, 1, 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m, " << c.min << ".." << c.max);
        EXPECT_FLOAT_EQ(SpatialAudio::Falloff(c.distance, c.min, c.max), c.gain);
    }
}

TEST(SpatialAudioTest, ClosingInRaisesThePitchAndPartingLowersIt) {
    const Vector3 ahead{0, 0, 50};  // the sound, seen from the listener
    // The sound lies at +z, so one velocity means opposite things for the two: `toward` brings the
    // source closer but carries the listener away.
    const Vector3 still{}, toward{0, 0, -34.3f}, away{0, 0, 34.3f};
    // Only the part of a velocity along the line between the two counts, so crossing gives 1. The
    // level scales the speed, not the resulting shift: 0.5 turns 34.3 into 17.15. A source closing
    // faster than sound is held to half its speed, kC / (kC - kC / 2) = 2, which keeps the divisor
    // well above zero.
    struct Case {
        const char* what;
        Vector3 listener, source;
        float level, shift;
    } cases[] = {
        {"the sound comes closer", still, toward, 1, kC / (kC - 34.3f)},
        {"the sound moves off", still, away, 1, kC / (kC + 34.3f)},
        {"the listener heads for it", away, still, 1, (kC + 34.3f) / kC},
        {"the listener leaves it", toward, still, 1, (kC - 34.3f) / kC},
        {"both at one speed (a camera behind its craft)", away, away, 1, 1},
        {"crossing, not closing", {20, 0, 0}, {0, 30, 0}, 1, 1},
        {"half the level, half the speed", still, toward, 0.5f, kC / (kC - 17.15f)},
        {"no Doppler", still, toward, 0, 1},
        {"faster than sound counts as half its speed", still, {0, 0, -1000}, 1, 2},
        {"a speed that is not a number", still, {nan, 0, 0}, 1, 1},
        {"a level that is not a number", still, toward, nan, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SpatialAudio::DopplerShift(ahead, c.listener, c.source, c.level), c.shift)
            << c.what;
    // With no distance there is no line to measure a closing speed along, so the shift is 1.
    EXPECT_FLOAT_EQ(SpatialAudio::DopplerShift({}, {}, toward, 1), 1) << "at the listener";
}

TEST(SpatialAudioTest, ASoundComesFromItsDirectionInTheListenersOwnSpace) {
    SpatialSettings placed;
    placed.blend = 1;
    placed.minDistance = 2;
    ListenerPose facingEast;  // turned a quarter right: ahead is +x, right is -z
    facingEast.position = {5, 1, 5};
    facingEast.rotation = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* what;
        Vector3 at;  // relative to the listener, in the world
        Vector3 direction;
        float gain;
    } cases[] = {
        {"ahead", {8, 0, 0}, {0, 0, 1}, 0.25f},
        {"right", {0, 0, -4}, {1, 0, 0}, 0.5f},
        {"left", {0, 0, 1}, {-1, 0, 0}, 1},
        {"behind", {-20, 0, 0}, {0, 0, -1}, 0.1f},
        {"above", {0, 3, 0}, {0, 1, 0}, 2 / 3.0f},
        {"right on the listener", {0, 0, 0}, {0, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        // The offset is added to a listener away from the origin, so a mix that forgot to subtract
        // the position would fail. For "ahead", 8 m along +x becomes +z in the listener's space,
        // with gain 2 / 8. At zero distance the direction falls back to straight ahead.
        SpatialMix m = SpatialAudio::Hear(facingEast, facingEast.position + c.at, {}, placed);
        EXPECT_NEAR(m.direction.x, c.direction.x, 1e-5) << c.what;
        EXPECT_NEAR(m.direction.y, c.direction.y, 1e-5) << c.what;
        EXPECT_NEAR(m.direction.z, c.direction.z, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(m.gain, c.gain) << c.what;
        EXPECT_FLOAT_EQ(m.pitch, 1) << c.what;
    }
}

TEST(SpatialAudioTest, TheBlendMixesPlacedSoundWithPlainSound) {
    ListenerPose listener;
    const Vector3 right{40, 0, 0}, coming{-34.3f, 0, 0};
    SpatialSettings s;
    s.minDistance = 10;
    // At 0.5 the gain is halfway between 1 and 0.25, that is 0.625, and the pitch likewise. The
    // direction is halfway between ahead and right, brought back to unit length, so x is 1 /
    // sqrt(2). A blend above 1 counts as 1, and NaN as 0.
    struct Case {
        float blend, gain, pitch, directionX;
    } cases[] = {
        {0, 1, 1, 0},
        {nan, 1, 1, 0},
        {1, 0.25f, kC / (kC - 34.3f), 1},
        {0.5f, 0.625f, (1 + kC / (kC - 34.3f)) / 2, 1 / std::sqrt(2.0f)},
        {3, 0.25f, kC / (kC - 34.3f), 1},
    };
    for (const Case& c : cases) {
        s.blend = c.blend;
        SpatialMix m = SpatialAudio::Hear(listener, right, coming, s);
        EXPECT_FLOAT_EQ(m.gain, c.gain) << "blend " << c.blend;
        EXPECT_FLOAT_EQ(m.pitch, c.pitch) << "blend " << c.blend;
        EXPECT_NEAR(m.direction.x, c.directionX, 1e-5) << "blend " << c.blend;
        EXPECT_NEAR(m.direction.magnitude(), 1, 1e-5) << "blend " << c.blend;
    }
}

}  // namespace
