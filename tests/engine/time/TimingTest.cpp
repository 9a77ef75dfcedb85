/*
 * Checks when the engine runs delayed calls, repeating calls, routines and fixed steps, and what
 * stops them. The fixture puts one Probe on an object; a test schedules work by operation name or
 * as a coroutine, advances frames by hand with Step, then reads counters, the log or a journal.
 * Expected counts therefore come from frame arithmetic. The last tests register Clock, which
 * records the time its two update methods see, and some load scenes that contain it.
 * Probe::journal is static and points at a local vector, so a test that sets it must reset it to
 * null before that vector dies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineTestKit.h"

using namespace engine;
using namespace enginetest;

namespace {

/// Reads the clock in its fixed and frame steps.
class Clock : public Component {
  public:
    std::vector<std::pair<double, double>> fixed;  // time(), fixedTime()
    std::vector<double> frames;
    void FixedUpdate() override { fixed.push_back({time().time(), time().fixedTime()}); }
    void Update() override { frames.push_back(time().time()); }
    static void Describe(TypeBuilder<Clock>&) {}
};

class TimingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestTypes();
        obj = engine.scene().CreateObject("o");
        probe = obj->AddComponent<Probe>();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame: 2.98 s is 178.8 and becomes
    // 179 frames. The frames also run at time scale 0, when game time stands still.
    void RunSeconds(float s) {
        int frames = static_cast<int>(s * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    // Must be declared before the engine, whose options are built from it. Members are destroyed
    // in reverse order, so the assets also outlive the engine.
    TempAssets assets;
    Engine engine{OptionsFor(assets)};
    GameObject* obj = nullptr;
    Probe* probe = nullptr;
};

TEST_F(TimingTest, DelayedCallsAreNotDeduplicatedAndCancelByName) {
    probe->Invoke("Bump", 0.5f);
    probe->Invoke("Bump", 0.5f);
    EXPECT_TRUE(probe->IsInvoking("Bump"));
    RunSeconds(0.6f);
    EXPECT_EQ(probe->count, 2);
    EXPECT_FALSE(probe->IsInvoking("Bump"));

    probe->Invoke("Bump", 1.0f);
    // The run that follows lasts longer than the 1 s delay, so a call that survived the cancel
    // would raise the count to 3.
    probe->CancelInvoke("Bump");
    RunSeconds(1.5f);
    EXPECT_EQ(probe->count, 2);
}

TEST_F(TimingTest, DelayedCallsRunInScaledTimeAndSurviveDisableAndDeactivate) {
    probe->Invoke("Bump", 1.0f);
    // The 3 s at scale 0 use up none of the 1 s delay. The full second is still to run afterwards,
    // and 1.1 s (66 frames) covers it.
    engine.time().SetTimeScale(0);
    RunSeconds(3);
    EXPECT_EQ(probe->count, 0) << "time scale 0 halts delayed calls";
    engine.time().SetTimeScale(1);
    probe->SetEnabled(false);
    obj->SetActive(false);
    RunSeconds(1.1f);
    EXPECT_EQ(probe->count, 1);
}

TEST_F(TimingTest, RepeatingCallKeepsItsRhythmUntilCancelled) {
    probe->InvokeRepeating("Bump", 0.5f, 1.0f);
    RunSeconds(3.0f);  // 0.5, 1.5, 2.5
    EXPECT_EQ(probe->count, 3);
    // Without a name it cancels whatever this probe has pending. The next beat would come at 3.5
    // s, inside the 2 s run below.
    probe->CancelInvoke();
    RunSeconds(2);
    EXPECT_EQ(probe->count, 3);
}

TEST_F(TimingTest, ARepeatingCallFasterThanTheFrameRunsOncePerFrameAndDelaysNoOther) {
    std::vector<std::string> journal;
    Probe::journal = &journal;
    auto* slow = engine.scene().CreateObject("slow")->AddComponent<Probe>();
    slow->label = "slow";
    // The interval of 0.01 s is shorter than a frame of about 0.0167 s, so the call is overdue
    // again by the next frame. It still gets one run per frame, with no catching up.
    probe->InvokeRepeating("Bump", 0, 0.01f);
    slow->Invoke("Bump", 3);
    // This is 179 frames, about 2.983 s and just short of the slow call. The 0.04 s below add two
    // more, which makes 181 frames and about 3.017 s.
    RunSeconds(2.98f);
    EXPECT_EQ(slow->count, 0);
    RunSeconds(0.04f);
    Probe::journal = nullptr;
    EXPECT_EQ(slow->count, 1) << "due at 3 s, run by 3.02 s";
    EXPECT_EQ(probe->count, 181) << "once in each of the 181 frames";
}

TEST_F(TimingTest, DueCallsRunInDueOrderWithinOneFrame) {
    std::vector<std::string> journal;
    auto make = [&](const char* label) {
        auto* p = engine.scene().CreateObject(label)->AddComponent<Probe>();
        p->label = label;
        return p;
    };
    Probe* late = make("late");
    Probe* early = make("early");
    Probe* beat = make("beat");
    // The calls are scheduled in an order unlike their due times (0.25, 0.1, 0.05), so running
    // them in the order they were added would fail the check.
    late->Invoke("Bump", 0.25f);
    early->Invoke("Bump", 0.1f);
    beat->InvokeRepeating("Bump", 0.05f, 0.1f);
    engine.Step();  // starts them all
    // Attached only after the first step, so entries from starting the components stay out. The
    // ":Bump" filter below drops whatever else the long frame writes.
    Probe::journal = &journal;
    engine.Step(0.3f);
    Probe::journal = nullptr;
    std::vector<std::string> calls;
    for (auto& e : journal)
        if (e.ends_with(":Bump")) calls.push_back(e);
    // The repeating call fell behind (due again at 0.15 and 0.25): it runs once
    // and takes up its rhythm again at 0.35.
    EXPECT_EQ(calls, (std::vector<std::string>{"beat:Bump", "early:Bump", "late:Bump"}));
    // The clock stands near 0.317 s. This step takes it to 0.337, still short of 0.35, and the
    // next one to 0.357, just past it.
    engine.Step(0.02f);
    EXPECT_EQ(beat->count, 1);
    engine.Step(0.02f);
    EXPECT_EQ(beat->count, 2);
}

TEST_F(TimingTest, DelayedCallDiesWithItsComponent) {
    probe->Invoke("Bump", 0.5f);
    engine.Destroy(probe);
    RunSeconds(1);
    // Asks the scheduler, because the probe pointer must not be used once the component is
    // destroyed.
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}

TEST_F(TimingTest, UnknownOperationIsALoggedErrorNotACrash) {
    probe->Invoke("NoSuchThing", 0.1f);
    RunSeconds(0.5f);
    // An ASSERT, since calling back() on an empty list below would be undefined.
    ASSERT_FALSE(engine.log().lines().empty());
    EXPECT_NE(engine.log().lines().back().text.find("NoSuchThing"), std::string::npos);
}

// A delay worked out as 0/0 must not stop every other call of the game: such a call is refused.
TEST_F(TimingTest, ANotANumberDelayOrIntervalIsALoggedErrorAndDelaysNoOther) {
    auto* other = engine.scene().CreateObject("other")->AddComponent<Counter>();
    // NaN compares false with any number, so it has no place in an order of due times. The three
    // calls put it in each position: a single delay, a first delay and an interval.
    probe->Invoke("Bump", NAN);
    probe->InvokeRepeating("Bump", NAN, 0.1f);
    probe->InvokeRepeating("Bump", 0.05f, NAN);
    other->Invoke("Bump", 0.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(other->updates, 30 + 1) << "30 frames and the delayed call";
    EXPECT_EQ(probe->count, 0);
    EXPECT_FALSE(probe->IsInvoking());
    size_t refused = 0;
    for (auto& line : engine.log().lines())
        refused += line.text.find("not a number") != std::string::npos;
    EXPECT_EQ(refused, 3u);
}

TEST_F(TimingTest, RoutineWaitsScaledSecondsAndStopsWithItsObject) {
    probe->StartRoutine(probe->Ticker());
    // The extra 0.05 s keeps the check clear of the tick at 2 s, so rounding of the summed frame
    // times cannot decide the result.
    RunSeconds(2.05f);
    EXPECT_EQ(probe->count, 2);
    engine.time().SetTimeScale(0);
    RunSeconds(3);
    EXPECT_EQ(probe->count, 2) << "a paused game holds routines";
    engine.time().SetTimeScale(1);
    probe->SetEnabled(false);
    RunSeconds(1.0f);
    EXPECT_EQ(probe->count, 3) << "disabling alone does not stop a routine";
    // Switched off and on with no frame between: the routine ends at deactivation, and activating
    // the object again does not resume it.
    obj->SetActive(false);
    obj->SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(probe->count, 3) << "deactivation stops it";
}

TEST_F(TimingTest, RoutineByNameAndNestedRoutines) {
    probe->StartRoutine("Ticker");
    RunSeconds(1.05f);
    EXPECT_EQ(probe->count, 1);

    struct Local {
        // The reference is kept in the coroutine's frame, so the caller's variable must outlive
        // the routine.
        static Routine Inner(int& steps) {
            co_await NextFrame{};
            ++steps;
            co_await WaitSeconds{0.5f};
            ++steps;
        }
        static Routine Outer(int& steps) {
            co_await Inner(steps);
            steps += 10;
        }
    };
    int steps = 0;
    probe->StartRoutine(Local::Outer(steps));
    // One frame passes NextFrame, giving 1. After 0.5 s more the inner routine adds 1 and ends,
    // and the outer one adds 10, giving 12.
    engine.Step();
    EXPECT_EQ(steps, 1);
    RunSeconds(0.6f);
    EXPECT_EQ(steps, 12) << "the outer routine resumes when the inner one ends";
}

TEST_F(TimingTest, ARoutineStartedByNameCanBeStoppedByItsHandle) {
    RoutineHandle h = probe->StartRoutine("Ticker");
    ASSERT_TRUE(h);
    RunSeconds(1.05f);
    EXPECT_EQ(probe->count, 1);
    probe->StopRoutine(h);
    RunSeconds(2);
    EXPECT_EQ(probe->count, 1);
    EXPECT_FALSE(probe->StartRoutine("Bump")) << "not a routine";
}

TEST_F(TimingTest, FixedStepsFollowScaledTime) {
    auto* counter = obj->AddComponent<Counter>();
    (void)counter;
    // 1 s of frames at 60 fps gives 50 fixed steps of 0.02 s.
    std::vector<std::string> journal;
    Probe::journal = &journal;
    RunSeconds(1);
    Probe::journal = nullptr;
    long fixed = std::count(journal.begin(), journal.end(), "p:FixedUpdate");
    // One step of slack, because summed frame times may land just before or after the last 0.02 s
    // boundary.
    EXPECT_NEAR(fixed, 50, 1);
    engine.time().SetTimeScale(0);
    journal.clear();
    Probe::journal = &journal;
    RunSeconds(1);
    Probe::journal = nullptr;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:FixedUpdate"), 0);
}

TEST_F(TimingTest, TimeInsideAFixedStepIsTheFixedStepsTime) {
    TypeRegistry::Global().Add<Clock>("Clock");
    auto* clock = obj->AddComponent<Clock>();
    RunSeconds(0.5f);
    ASSERT_GE(clock->fixed.size(), 20u);
    for (auto [time, fixedTime] : clock->fixed) EXPECT_EQ(time, fixedTime);
    // The newest fixed step may trail the frame clock by almost one step of 0.02 s; the remaining
    // 0.001 allows for rounding.
    EXPECT_NEAR(clock->fixed.back().first, 0.5, 0.021);
    EXPECT_DOUBLE_EQ(clock->frames.back(), engine.time().time()) << "frames read frame time";
}

// A restarted level must step its physics as a freshly started game does, or a seeded race
// replayed in one process would not repeat.
TEST_F(TimingTest, ALoadedSceneStartsItsFixedStepsAfresh) {
    // The scene file names this type, so it must be registered before the load.
    TypeRegistry::Global().Add<Clock>("Clock");
    auto file = assets.Write("scenes/clock.json",
                             R"({"objects": [{"name": "C", "components": [{"type": "Clock"}]}]})");
    auto stepsOfTheFirstFrames = [&] {
        engine.LoadSceneFile(file.string());
        engine.ApplyPendingSceneLoad();
        auto* clock = engine.scene().FindObjectOfType<Clock>();
        for (int i = 0; i < 5; ++i) engine.Step();
        return clock->fixed.size();
    };
    const size_t fresh = stepsOfTheFirstFrames();
    // Five frames (0.083 s) hold four steps of 0.02 s. After two more, about 0.017 s is left over;
    // carried into the next load, it would bring five frames to about 0.1 s, enough for a fifth
    // step.
    for (int i = 0; i < 2; ++i) engine.Step();  // leaves most of a fixed step over
    EXPECT_EQ(stepsOfTheFirstFrames(), fresh);
}

// Dropping the leftover must not leave the step clock behind the frame clock: times taken in
// FixedUpdate and in Update of one race would drift apart with every restart.
TEST_F(TimingTest, TheFixedStepClockKeepsUpWithTheFrameClockOverLoads) {
    TypeRegistry::Global().Add<Clock>("Clock");
    auto file = assets.Write("scenes/clock.json",
                             R"({"objects": [{"name": "C", "components": [{"type": "Clock"}]}]})");
    for (int load = 0; load < 5; ++load) {
        for (int i = 0; i < 2; ++i) engine.Step();
        engine.LoadSceneFile(file.string());
        engine.ApplyPendingSceneLoad();
        auto* clock = engine.scene().FindObjectOfType<Clock>();
        // Three frames are 0.05 s, enough for two fixed steps even when the load leaves nothing
        // over.
        for (int i = 0; i < 3; ++i) engine.Step();
        ASSERT_FALSE(clock->fixed.empty());
        // The fixed clock may trail the frame clock by less than one step and must not run ahead
        // of it. Repeating the load five times lets a small loss per load add up until it shows.
        const double lag = engine.time().time() - clock->fixed.back().first;
        EXPECT_GT(lag, -1e-6) << "load " << load;
        EXPECT_LT(lag, engine.time().fixedDeltaTime()) << "load " << load;
    }
}

}  // namespace
