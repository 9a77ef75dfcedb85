/*
 * Checks the race film at three levels: a single packed pose, a whole recording, and recording and
 * playback in a running scene. The recording tests feed poses from one formula into a
 * ReplayRecording step by step, then compare Sample with the same formula, so no expected data is
 * stored. The manager tests let rigidbodies glide at constant speed and follow a fixed order: one
 * frame first, then start recording, run physics, and start playback. Playback takes the racers
 * away from physics and lap counting, and stopping it gives them back.
 */
#include <cmath>
#include <variant>
#include <vector>

#include "ExtrasFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/race/RaceManager.h"
#include "game/race/ReplayManager.h"
#include "game/race/ReplayRecording.h"
#include "game/race/Statistics.h"

namespace extrastest {
namespace {

using game::CompactPose;
using game::ReplayManager;
using game::ReplayPose;
using game::ReplayRecording;

// Gives each racer and step a pose of its own, so a mix-up of either index shows. Step 10 of racer
// 1 is x 15, y 0.1, z -2.5 with a heading of 70 degrees. Place and heading change linearly with
// the step, which is why blended samples can be compared with exact values.
ReplayPose PoseAt(int step, int racer) {
    return {{step * 0.5f + racer * 10.0f, 0.1f * racer, -step * 0.25f},
            Quaternion::Euler(0, static_cast<float>(step * 3 + racer * 40), 0)};
}

// Rotations are compared by the angle between them, not by component, because a quaternion and its
// negation are the same turn.
void ExpectNear(const ReplayPose& got, const ReplayPose& want) {
    EXPECT_NEAR((got.position - want.position).magnitude(), 0, 1e-4f);
    EXPECT_LT(Quaternion::Angle(got.rotation, want.rotation), 0.05f);
}

TEST(ReplayRecordingTest, CompactPosesKeepPlaceAndHeading) {
    for (ReplayPose p : {ReplayPose{{1234.5f, -3, 0.25f}, Quaternion::Euler(10, 200, -30)},
                         ReplayPose{{0, 0, 0}, Quaternion::identity()},
                         // Not normalised, and the same turn with all signs flipped.
                         ReplayPose{{5, 5, 5}, Quaternion{0, -0.9f, 0, -0.3f}}}) {
        ReplayPose back = CompactPose::Pack(p).Unpack();
        // Exact equality on purpose: packing may round the rotation but must leave the position
        // floats as they were.
        EXPECT_EQ(back.position, p.position);
        EXPECT_LT(Quaternion::Angle(back.rotation, p.rotation.normalized()), 0.01f);
    }
    // A quaternion of length zero cannot be normalised; it has to come back as no turn at all, not
    // as NaN.
    ReplayPose bad{{0, 0, 0}, Quaternion{0, 0, 0, 0}};
    EXPECT_LT(Quaternion::Angle(CompactPose::Pack(bad).Unpack().rotation, Quaternion::identity()),
              0.01f);
    // The size is what one racer costs per kept frame, so an added member or padding shortens the
    // film that fits a budget.
    EXPECT_EQ(sizeof(CompactPose), 20u);
}

TEST(ReplayRecordingTest, SamplesGiveBackEveryStepAndBlendBetweenThem) {
    ReplayRecording rec(3);
    std::vector<ReplayPose> step(3);
    for (int s = 0; s < 40; ++s) {
        for (int r = 0; r < 3; ++r) step[r] = PoseAt(s, r);
        rec.AddStep(step);
    }
    EXPECT_EQ(rec.frameCount(), 40u);
    // Length counts the steps between the first and last frame, so 40 frames span 39 steps.
    EXPECT_DOUBLE_EQ(rec.lengthInSteps(), 39);
    for (int s : {0, 1, 17, 39})
        for (int r = 0; r < 3; ++r) ExpectNear(rec.Sample(r, s), PoseAt(s, r));
    // Half-way between two steps: half-way in place and heading.
    ReplayPose mid = rec.Sample(1, 10.5);
    // Racer 1 is at x 15 in step 10 and 15.5 in step 11, so the sample must be at 15.25.
    EXPECT_NEAR(mid.position.x, (PoseAt(10, 1).position.x + PoseAt(11, 1).position.x) / 2, 1e-4f);
    // The headings of those steps are 70 and 73 degrees; half-way is 71.5.
    EXPECT_NEAR(mid.rotation.eulerAngles().y, 10 * 3 + 40 + 1.5f, 0.05f);
    // Held at both ends; an unknown racer or a bad time reads safely.
    ExpectNear(rec.Sample(2, -5), PoseAt(0, 2));
    ExpectNear(rec.Sample(2, 1e9), PoseAt(39, 2));
    ExpectNear(rec.Sample(0, std::nan("")), PoseAt(0, 0));
    // Racer 7 does not exist among the three recorded, so the sample is a default pose at the
    // origin.
    EXPECT_EQ(rec.Sample(7, 3).position, Vector3{});
}

TEST(ReplayRecordingTest, MissingOrBrokenPosesRepeatTheLastGoodOne) {
    ReplayRecording rec(2);
    rec.AddStep(std::vector<ReplayPose>{PoseAt(0, 0), PoseAt(0, 1)});
    // The step holds fewer poses than the recording has racers. The frame must still be complete,
    // so racer 1 repeats its pose from step 0.
    rec.AddStep(std::vector<ReplayPose>{PoseAt(1, 0)});  // racer 1 is gone
    const float nan = std::nanf("");
    // One NaN coordinate spoils only its own racer's pose: racer 0 falls back to step 1 while
    // racer 1's new pose in the same step is kept.
    rec.AddStep(std::vector<ReplayPose>{{{nan, 0, 0}, Quaternion::identity()}, PoseAt(2, 1)});
    EXPECT_EQ(rec.frameCount(), 3u);
    ExpectNear(rec.Sample(1, 1), PoseAt(0, 1));
    ExpectNear(rec.Sample(0, 2), PoseAt(1, 0));
    ExpectNear(rec.Sample(1, 2), PoseAt(2, 1));
}

// Feeds ten times as many steps as the budget has frames for, so the recording must thin itself
// out instead of growing or cutting off the end.
TEST(ReplayRecordingTest, ALongRaceStaysWithinBudgetAndKeepsItsWholeLength) {
    const size_t racers = 5, budget = 100 * racers * sizeof(CompactPose);  // 100 frames
    ReplayRecording rec(racers, budget);
    std::vector<ReplayPose> step(racers);
    const int steps = 1000;
    for (int s = 0; s < steps; ++s) {
        for (size_t r = 0; r < racers; ++r) step[r] = PoseAt(s, static_cast<int>(r));
        rec.AddStep(step);
        // Checked after every step, since the limit has to hold during the race and not just once
        // it is over.
        ASSERT_LE(rec.bytes(), budget);
    }
    EXPECT_LE(rec.frameCount(), 100u);
    EXPECT_GT(rec.frameCount(), 50u);
    // At 8 steps per frame, 1000 steps would need 125 frames, more than the 100 allowed; at 16
    // they need 63, the last one at step 992.
    EXPECT_EQ(rec.stepsPerFrame(), 16u);
    // The film still reaches the end of the race, and its kept frames are exact.
    EXPECT_GE(rec.lengthInSteps(), steps - 16);
    // These steps are multiples of 16, so each falls on a kept frame and no blending is involved.
    for (int s : {0, 16, 512, 992}) ExpectNear(rec.Sample(3, s), PoseAt(s, 3));
    // The motion is straight, so the blend between kept frames is exact too.
    EXPECT_NEAR(rec.Sample(3, 500).position.x, PoseAt(500, 3).position.x, 1e-3f);
}

class ReplayManagerTest : public ExtrasTest {
  protected:
    ReplayManagerTest() {
        // As in a race scene: the recorder beside a race manager (one that sets nothing up).
        manager = Object("RaceManager");
        // The object stays inactive until the race manager is disabled; otherwise the manager
        // could wake up enabled and begin its own setup.
        manager->SetActive(false);
        manager->AddComponent<game::RaceManager>()->SetEnabled(false);
        replay = manager->AddComponent<ReplayManager>();
        manager->SetActive(true);
    }
    /// A racer gliding along +x at `speed` m/s, no gravity, no drag.
    GameObject* Racer(const std::string& name, float z, float speed) {
        GameObject* r = Object(name, {0, 1, z});
        r->AddComponent<SphereCollider>();
        auto* body = r->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->angularDrag = 0;
        // With no forces acting, this velocity lasts: a racer at 10 m/s moves 0.2 m in each
        // physics step of 0.02 s, which the position checks build on.
        body->velocity = {speed, 0, 0};
        r->AddComponent<game::Statistics>();
        return r;
    }

    GameObject* manager;
    ReplayManager* replay;
};

TEST_F(ReplayManagerTest, RecordsEachPhysicsStepAndPlaysTheRaceBack) {
    GameObject* a = Racer("A", 0, 10);
    GameObject* b = Racer("B", 5, 20);
    Frames(1);
    EXPECT_FALSE(replay->HasRecordedFrames());
    replay->GetRacersAndStartRecording({a, b});
    EXPECT_EQ(replay->RecordedRacerCount(), 2);
    Run(2);  // 100 physics steps
    replay->StopRecording();
    const Vector3 aEnd = a->transform().position();
    // The racers glide on past the recorded stretch, so playback has to move them back, and any
    // frame added after the stop would break the count of 100.
    Run(1);  // not recorded
    EXPECT_EQ(replay->recording().frameCount(), 100u);
    // 100 frames enclose 99 intervals of 0.02 s, which makes 1.98 s.
    EXPECT_NEAR(replay->RecordedSeconds(), 99 * 0.02f, 1e-4f);
    EXPECT_TRUE(replay->HasRecordedFrames());

    // A finish line that the film's racer A crosses: the film must not count a lap.
    GameObject* line = Object("FinishLine", {aEnd.x - 5, 1, 0});
    line->SetTag("FinishLine");
    auto* box = line->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {1, 10, 10};
    auto* stats = a->GetComponent<game::Statistics>();
    ASSERT_TRUE(stats->enabled());
    // Meets the condition for a lap in advance, so an unchanged lap count later is owed to
    // playback and not to missed nodes.
    stats->passedAllNodes = true;
    const int lap = stats->lap;

    const float aStart = replay->recording().Sample(0, 0).position.x;
    replay->StartPlayback();
    auto* body = a->GetComponent<Rigidbody>();
    // Playback sets the positions itself, so the body must be kinematic or physics would push it
    // off the recorded path.
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(stats->enabled());
    EXPECT_NEAR(a->transform().position().x, aStart, 1e-4f);
    EXPECT_FLOAT_EQ(replay->GetReplayPercentage(), 0);

    float last = 0;
    while (replay->GetReplayPercentage() < 1 && last >= 0) {
        Frames(1);
        const float p = replay->GetReplayPercentage();
        ASSERT_GE(p, last);
        ASSERT_LE(p, 1);
        last = p;
        // The film's racers are where the recording had them at that moment.
        const double step = replay->playbackTime / 0.02;
        EXPECT_NEAR(Vector3::Distance(a->transform().position(),
                                      replay->recording().Sample(0, step).position),
                    0, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(b->transform().position(),
                                      replay->recording().Sample(1, step).position),
                    0, 1e-4f);
        // Ends the loop if playback never reaches its end; the check for 1 after the loop then
        // fails instead of the test hanging.
        if (engine->frameCount() > 1000) break;
    }
    EXPECT_FLOAT_EQ(replay->GetReplayPercentage(), 1);
    EXPECT_NEAR(replay->playbackTime, replay->RecordedSeconds(), 1e-4f);
    // It rests on the last recorded pose, one step before recording stopped.
    EXPECT_NEAR(a->transform().position().x, aEnd.x - 10 * 0.02f, 0.02f);
    EXPECT_NEAR(b->transform().position().z, 5, 1e-4f);
    // Extra frames after the end show that the film holds its last pose and does not start over.
    Frames(30);
    EXPECT_FLOAT_EQ(replay->GetReplayPercentage(), 1);

    EXPECT_EQ(stats->lap, lap);

    replay->StopPlayback();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(stats->enabled());
}

TEST_F(ReplayManagerTest, TheReflectedStartRecordsEveryRacerOfTheScene) {
    GameObject* a = Racer("A", 0, 10);
    GameObject* b = Racer("B", 5, 20);
    // An object without Statistics, which must not be taken for a racer.
    Object("Scenery");
    Frames(1);
    // By name, as a scene's button or a script starts it: no list to hand over.
    const engine::MethodInfo* start = replay->typeInfo()->FindMethod("GetRacersAndStartRecording");
    ASSERT_NE(start, nullptr);
    // The empty argument list makes the manager look for the racers itself; they are expected in
    // the order they were created.
    start->call(*replay, {});
    EXPECT_EQ(replay->RecordedRacerCount(), 2);
    EXPECT_EQ(replay->RecordedRacer(0), a);
    EXPECT_EQ(replay->RecordedRacer(1), b);
    const engine::MethodInfo* percentage = replay->typeInfo()->FindMethod("GetReplayPercentage");
    ASSERT_NE(percentage, nullptr);
    EXPECT_TRUE(std::holds_alternative<float>(percentage->call(*replay, {})));
    EXPECT_EQ(replay->RecordedRacer(2), nullptr);
    EXPECT_TRUE(replay->isRecording);
}

TEST_F(ReplayManagerTest, PlaybackWaitsForAFrameAndSurvivesARacerLeaving) {
    // Nothing recorded: playback does not start.
    replay->StartPlayback();
    EXPECT_FALSE(replay->isPlaying);
    GameObject* a = Racer("A", 0, 10);
    GameObject* b = Racer("B", 5, 20);
    Frames(1);
    replay->GetRacersAndStartRecording({a, b});
    Run(0.5f);
    // The racer disappears in the middle of the recording. Both the rest of the recording and the
    // playback must cope with its missing object.
    engine->Destroy(b);
    Run(0.5f);
    // Recording is still running here; starting playback has to end it.
    replay->StartPlayback();
    EXPECT_TRUE(replay->isPlaying);
    EXPECT_FALSE(replay->isRecording);
    Run(2);
    EXPECT_FLOAT_EQ(replay->GetReplayPercentage(), 1);
    // Restart and a held playback.
    replay->RestartReplay();
    EXPECT_FLOAT_EQ(replay->GetReplayPercentage(), 0);
    replay->TogglePlaybackPause();
    Run(0.5f);
    EXPECT_FLOAT_EQ(replay->GetReplayPercentage(), 0);
    replay->TogglePlaybackPause();
    Run(0.5f);
    // The film of 50 steps lasts 0.98 s, so half a second of playback reaches about 0.51. Time
    // spent in the pause must not count.
    EXPECT_GT(replay->GetReplayPercentage(), 0.4f);
    EXPECT_LT(replay->GetReplayPercentage(), 0.6f);
}

TEST_F(ReplayManagerTest, APausedRaceRecordsNothing) {
    GameObject* a = Racer("A", 0, 10);
    Frames(1);
    replay->GetRacersAndStartRecording({a});
    Run(1);
    const size_t frames = replay->recording().frameCount();
    // Time scale 0 halts the physics steps, and recording advances with those and not with
    // rendered frames.
    engine->time().SetTimeScale(0);
    Run(1);
    EXPECT_EQ(replay->recording().frameCount(), frames);
}

}  // namespace
}  // namespace extrastest
