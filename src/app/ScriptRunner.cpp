#include "app/ScriptRunner.h"

#include "adsdk/AdNetwork.h"
#include "app/DataDirectory.h"
#include "app/GameSetup.h"
#include "app/ScriptRegistry.h"
#include "app/TempDirectory.h"
#include "app/TestKit.h"
#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "engine/reflection/TypeRegistry.h"

namespace app {

ScriptRunner::ScriptRunner(const ScriptRegistry& registry, ScriptOptions options, std::ostream& out,
                           std::ostream& err)
    : registry_(registry), options_(std::move(options)), out_(out), err_(err) {}

int ScriptRunner::Run(const std::vector<std::string>& files) {
    if (options_.render && !registry_.rendererFactory()) {
        err_ << "wakerace script: --render is not available in this build\n";
        return 2;
    }
    if (!options_.dataDir.empty()) DataDirectory::Check(options_.dataDir, "wakerace script", err_);
    for (const std::string& file : files) RunFile(file);
    out_ << tally_.passed << " passed, " << tally_.failed << " failed\n";
    return exitStatus();
}

int ScriptRunner::exitStatus() const {
    if (tally_.error) return 2;
    return tally_.failed ? 1 : 0;
}

void ScriptRunner::Report(const std::string& file, const std::string& message) {
    // No line applies (the file itself is the problem), so none is named.
    err_ << file << ": " << message << "\n";
    tally_.error = true;
}

void ScriptRunner::RunFile(const std::string& file) {
    auto text = engine::Files::ReadText(file);
    if (!text) {
        Report(file, "cannot read the script file");
        return;
    }
    RunText(file, *text, std::filesystem::path(file).parent_path());
}

void ScriptRunner::RunText(const std::string& displayName, const std::string& text,
                           const std::filesystem::path& scriptDir) {
    std::string error;
    const bool fresh = options_.dataDir.empty();
    std::optional<TempDirectory> temp =
        fresh ? TempDirectory::Create("wakerace-script", error) : std::nullopt;
    if (fresh && !temp) {
        Report(displayName, error);
        return;
    }
    const std::filesystem::path dataDir = fresh ? temp->path() : options_.dataDir;
    std::unique_ptr<engine::Engine> engine;
    try {
        engine = MakeEngine(dataDir);
    } catch (const std::exception& e) {
        Report(displayName, std::string("the game could not start: ") + e.what());
        return;
    }
    if (options_.render) {
        if (!registry_.rendererFactory()(*engine, options_.width, options_.height, error)) {
            Report(displayName, "--render: " + error);
            return;
        }
    }
    ScriptSession::Setup setup{displayName, scriptDir, options_.verbose, options_.frameBudget};
    ScriptSession session(std::move(engine), registry_, setup, tally_, out_, err_);
    session.RunText(text);
}

std::unique_ptr<engine::Engine> ScriptRunner::MakeEngine(const std::filesystem::path& dataDir) {
    // Every type is registered before the reset, so the first file's run cannot change a
    // static before its starting value is taken; the new engine's services then set theirs.
    RegisterGameTypes();
    testkit::RegisterTestKitTypes();
    engine::TypeRegistry::ResetStatics();
    engine::EngineOptions o;
    o.dataDir = dataDir;
    o.build = "circuit";
    o.headless = !options_.render;
    o.fixedFrameTime = 1.0f / 60.0f;
    o.seed = 1;
    auto e = CreateGameEngine(std::move(o));
    e->device().SetLanguage("en");
    e->device().SetPlatform(engine::Platform::Other);
    // Scripts must never launch a browser, even when rendering.
    e->device().SetLaunchUrls(false);
    // Headless, the UI is laid out for this screen; a renderer's window has the same size.
    e->input().SetScreenSize(options_.width, options_.height);
    // Nobody presses an ad's close button in a script, window or not.
    if (auto* network = adsdk::AdNetwork::Find(*e)) network->SetUnattended(true);
    e->log().SetEcho(options_.verbose ? engine::Log::Echo::All : engine::Log::Echo::None);
    // Records start with the script: what set-up logged is not the script's business.
    e->log().Clear();
    return e;
}

}  // namespace app
