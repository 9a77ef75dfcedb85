#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/DesignatorResolver.h"
#include "app/ScriptArgs.h"
#include "app/ScriptRegistry.h"
#include "app/Target.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace app {

/// Checks passed and failed, and whether any script could not run, over a whole run.
struct ScriptTally {
    int passed = 0;
    int failed = 0;
    bool error = false;
};

/// The state of one script file while it runs: its engine, the line being run, kept values,
/// frame time and pointers. Commands and checks reach the game only through it.
class ScriptSession {
  public:
    struct Setup {
        std::string displayName;          // the file as named on the command line
        std::filesystem::path scriptDir;  // relative file names start here
        bool verbose = false;
        long long frameBudget = 0;  // frames the whole script may run (0: no limit)
    };

    ScriptSession(std::unique_ptr<engine::Engine> engine, const ScriptRegistry& registry,
                  Setup setup, ScriptTally& tally, std::ostream& out, std::ostream& err);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    /// Runs every line of the script text; false when an error stopped it.
    bool RunText(std::string_view text);
    /// Runs one command line's words (errors throw ScriptError).
    void Execute(std::span<const ScriptWord> words);

    engine::Engine& engine() { return *engine_; }
    const ScriptRegistry& registry() const { return registry_; }
    std::ostream& out() { return out_; }
    int line() const { return line_; }
    const std::string& displayName() const { return setup_.displayName; }

    // Frames.
    /// Runs `n` frames of the current frame time; throws once the frame budget is spent.
    void RunFrames(long long n);
    /// Unscaled seconds one frame lasts (1 / fps).
    float frameTime() const { return frameTime_; }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }

    // Designators and values.
    /// What the designator stands for now (a bad designator throws).
    Target Resolve(std::string_view designator, bool forWrite = false);
    /// The object a designator means; throws when it yields none.
    engine::GameObject& RequireObject(const ScriptWord& word);
    /// The component a designator means; throws when it yields none.
    engine::Component& RequireComponent(const ScriptWord& word);
    /// A value word with `$DESIGNATOR` and `%NAME[+-X]` replaced.
    std::string ValueOf(const ScriptWord& word);
    /// Value words from `from` on, substituted and joined by blanks.
    std::string JoinValues(const ScriptArgs& args, size_t from);
    void Keep(const std::string& name, std::string value) { kept_[name] = std::move(value); }

    // Checks.
    /// Evaluates a check written as after `expect`.
    CheckOutcome EvaluateCheck(std::span<const ScriptWord> words);
    /// Counts the outcome and reports a failure as FILE:LINE.
    void Record(const CheckOutcome& outcome);

    /// The engine's last logged error, to explain a refused load or build.
    std::string LastLogError() const;
    /// A file named in the script: from the script's folder if it is there, else as given.
    std::filesystem::path ResolveFile(std::string_view name) const;
    /// A fresh pointer id for a press or click; the id that pressed an object, for release.
    int NewPointerId() { return nextPointerId_++; }
    void RememberPress(engine::GameObject& object, int id) { pressed_[&object] = id; }
    int TakePress(engine::GameObject& object);

  private:
    std::string Substitute(const std::string& text);
    std::string KeptValue(const std::string& text);

    std::unique_ptr<engine::Engine> engine_;
    const ScriptRegistry& registry_;
    Setup setup_;
    ScriptTally& tally_;
    std::ostream& out_;
    std::ostream& err_;
    DesignatorResolver resolver_;
    int line_ = 0;
    long long framesRun_ = 0;
    float frameTime_ = 1.0f / 60.0f;
    std::map<std::string, std::string> kept_;
    std::map<engine::GameObject*, int> pressed_;
    int nextPointerId_ = 1;
};

}  // namespace app
