/*
 * Implements a component whose effects scripts can observe through fields, log lines and return
 * values. Lifecycle callbacks maintain the shared `instances` count and log themselves through
 * Note, while Update counts frames. The remaining operations change the counter, schedule delayed
 * calls, or pass a request on to the engine. Describe publishes the fields and methods to
 * reflection.
 */
#include "app/TestCounter.h"

#include "engine/core/Engine.h"

namespace app::testkit {

// The unnamed parameter serves to select the overload by enum type; its value is unused. The
// numbers must match the enumerators.
const engine::EnumTable& DescribeEnum(TestMode) {
    static const engine::EnumTable table = {{"Idle", 0}, {"Running", 1}, {"Done", 2}};
    return table;
}

void TestEntry::Describe(engine::TypeBuilder<TestEntry>& c) {
    c.FIELD(name).FIELD(score);
}

void TestCounter::Note(const char* what) {
    log().Info("TestCounter " + gameObject().name() + " " + what);
}

void TestCounter::Awake() {
    // Paired with the decrement in OnDestroy, so the count covers counters that have woken and are
    // not yet destroyed.
    ++instances;
    Note("Awake");
}

void TestCounter::Start() {
    Note("Start");
}

void TestCounter::Update() {
    ++updates;
    if (engine().input().BackPressed()) ++backPresses;
}

void TestCounter::OnDestroy() {
    --instances;
    Note("OnDestroy");
}

void TestCounter::Bump() {
    count += step;
}

void TestCounter::Add(int32_t n) {
    count += n;
}

void TestCounter::StartChain() {
    Invoke("ChainStep", chainDelay);
}

void TestCounter::ChainStep() {
    Bump();
    Note("ChainStep");
    // The end is judged by `count` after the bump. From 0 with the defaults, links at about 0.5,
    // 1.0 and 1.5 seconds give 1, 2 and 3, and 3 < 3 stops the chain.
    if (count < chainLength * step) Invoke("ChainStep", chainDelay);
}

engine::Routine TestCounter::Tick() {
    // Has no end of its own; the wait comes first, so `ticks` stays unchanged for the first
    // second.
    for (;;) {
        co_await engine::WaitSeconds{1.0f};
        ++ticks;
    }
}

void TestCounter::SetTimeScale(float scale) {
    time().SetTimeScale(scale);
}

void TestCounter::LoadLevel(int32_t index) {
    engine().LoadScene(index);
}

void TestCounter::LoadNamed(std::string name) {
    engine().LoadScene(name);
}

void TestCounter::Follow(TestCounter* other) {
    partner = other;
}

void TestCounter::Aim(engine::GameObject* object) {
    target = object;
}

std::string TestCounter::Summary() const {
    return label + "=" + std::to_string(count);
}

// A new member has to be added here to become visible to reflection; `instances` is static and
// needs its own macro.
void TestCounter::Describe(engine::TypeBuilder<TestCounter>& c) {
    c.STATIC_FIELD(instances)
        .FIELD(count)
        .FIELD(step)
        .FIELD(ticks)
        .FIELD(updates)
        .FIELD(backPresses)
        .FIELD(chainLength)
        .FIELD(chainDelay)
        .FIELD(ratio)
        .FIELD(flag)
        .FIELD(label)
        .FIELD(offset)
        .FIELD(turn)
        .FIELD(tint)
        .FIELD(mode)
        .FIELD(target)
        .FIELD(partner)
        .FIELD(items)
        .FIELD(entries)
        .METHOD(Bump)
        .METHOD(Add)
        .METHOD(StartChain)
        .METHOD(ChainStep)
        .METHOD(Tick)
        .METHOD(SetTimeScale)
        .METHOD(LoadLevel)
        .METHOD(LoadNamed)
        .METHOD(Follow)
        .METHOD(Aim)
        .METHOD(SetMode)
        .METHOD(Twice)
        .METHOD(Summary);
}

}  // namespace app::testkit
