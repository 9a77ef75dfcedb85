#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace app::testkit {

/// A state for TestCounter's enum field.
enum class TestMode { Idle, Running, Done };
const engine::EnumTable& DescribeEnum(TestMode);

/// A nested record for TestCounter's list of records.
struct TestEntry {
    std::string name;
    int32_t score = 0;
    static void Describe(engine::TypeBuilder<TestEntry>& c);
};

/// A component for scenario tests of the script runner: a counter with operations, a
/// delayed-call chain, a routine, and one field of every kind. It logs its lifecycle as
/// "TestCounter NAME Awake|Start|OnDestroy".
class TestCounter : public engine::Component {
  public:
    static inline int32_t instances = 0;  // alive TestCounters, a static field for scripts

    int32_t count = 0;
    int32_t step = 1;
    int32_t ticks = 0;
    int32_t updates = 0;      // frames this counter has run, to see how far commands step
    int32_t backPresses = 0;  // frames in which the back key went down
    int32_t chainLength = 3;
    float chainDelay = 0.5f;
    float ratio = 0.5f;
    bool flag = false;
    std::string label;
    engine::Vector3 offset;
    engine::Quaternion turn;
    engine::Color tint;
    TestMode mode = TestMode::Idle;
    engine::Ptr<engine::GameObject> target;
    engine::Ptr<TestCounter> partner;
    std::vector<int32_t> items;
    std::vector<TestEntry> entries;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Adds `step` to `count`.
    void Bump();
    /// Adds n to `count`.
    void Add(int32_t n);
    /// Bumps `count` every `chainDelay` seconds by delayed calls, `chainLength` times.
    void StartChain();
    /// One link of the chain: bump, then schedule the next while the chain is not done.
    void ChainStep();
    /// A routine adding one to `ticks` every second of scaled time.
    engine::Routine Tick();
    /// Sets the global time scale.
    void SetTimeScale(float scale);
    /// Requests a scene change by build index / by name.
    void LoadLevel(int32_t index);
    void LoadNamed(std::string name);
    /// Points `partner` and `target` at what the script names.
    void Follow(TestCounter* other);
    void Aim(engine::GameObject* object);
    void SetMode(TestMode m) { mode = m; }
    /// Twice the argument, to check returned values.
    int32_t Twice(int32_t n) const { return n * 2; }
    /// "label=count".
    std::string Summary() const;

    static void Describe(engine::TypeBuilder<TestCounter>& c);

  private:
    void Note(const char* what);
};

}  // namespace app::testkit
