/*
 * Gives the engine tests components whose behaviour can be observed and a scratch folder to load
 * files from. Probe writes its hooks and bumps to a journal that every instance shares, while
 * Counter only counts, so it adds nothing to that journal. A test registers both types before a
 * file names them, writes its files through TempAssets, and builds an Engine from OptionsFor,
 * which points at the same folder.
 */
#pragma once
// Small components and helpers for the engine's own tests.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Template.h"

namespace enginetest {

using namespace engine;

/// Records every hook it gets, as "name:Hook", into a shared journal.
class Probe : public Component {
  public:
    // Null until a test points it at a vector, and until then notes are dropped. Being static it
    // outlives any one test, so reset it before that vector goes away.
    static inline std::vector<std::string>* journal = nullptr;
    std::string label = "p";
    int32_t count = 0;
    float speed = 0;
    bool flag = false;
    Vector3 offset;
    Color tint;
    Ptr<GameObject> other;
    Ptr<Probe> peer;
    std::vector<Ptr<GameObject>> items;

    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Counts before it notes, and unlike Add leaves a "p:Bump" entry for a default label.
    void Bump() {
        ++count;
        Note("Bump");
    }
    void Add(int32_t n) { count += n; }
    void Rename(const std::string& to) { label = to; }
    // Waits before the first Bump, so the count is still 0 until a second has passed. The loop has
    // no exit of its own.
    Routine Ticker() {
        for (;;) {
            co_await WaitSeconds{1.0f};
            Bump();
        }
    }
    std::string Summary() const { return label + "=" + std::to_string(count); }

    static void Describe(TypeBuilder<Probe>& c) {
        c.FIELD(label)
            .FIELD(count)
            .FIELD(speed)
            .FIELD(flag)
            .FIELD(offset)
            .FIELD(tint)
            .FIELD(other)
            .FIELD(peer)
            .FIELD(items)
            .METHOD(Bump)
            .METHOD(Add)
            .METHOD(Ticker)
            .METHOD(Summary)
            .METHOD(Rename);
    }
};

/// A quiet component with a counter only: for phases we do not journal.
class Counter : public Component {
  public:
    int32_t updates = 0;
    void Update() override { ++updates; }
    void Bump() { ++updates; }
    static void Describe(TypeBuilder<Counter>& c) { c.FIELD(updates).METHOD(Bump); }
};

inline void RegisterTestTypes() {
    TypeRegistry::Global().Add<Probe>("Probe");
    TypeRegistry::Global().Add<Counter>("Counter");
}

/// A throwaway assets folder for scene and template files.
class TempAssets {
  public:
    // The process id keeps test processes running side by side apart, and the counter separates
    // folders made within one process.
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("wr-engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_ / "builds");
    }
    ~TempAssets() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }
    // Creates missing parent folders and replaces a file of the same name. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk before the path is
    // returned.
    std::filesystem::path Write(const std::string& rel, const std::string& text) const {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }

  private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
};

// Only the path is handed over, so the TempAssets must outlive the engine's use of it.
inline EngineOptions OptionsFor(const TempAssets& a) {
    EngineOptions o;
    o.assetsDir = a.root();
    o.build = "";
    return o;
}

}  // namespace enginetest
