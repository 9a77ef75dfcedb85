#include "app/RaceRunner.h"

#include <chrono>
#include <iomanip>

#include "app/GameSetup.h"
#include "app/RaceSession.h"
#include "app/TempDirectory.h"
#include "app/WindowedGame.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace app {
namespace {

void PrintSummary(const RaceOptions& o, const RaceSession& session, double wallSeconds,
                  std::ostream& out) {
    const double sim = session.simulatedSeconds();
    out << std::fixed << std::setprecision(1) << "race: level=" << o.level << " type=" << o.type
        << " racers=" << session.racers() << " laps=" << session.laps() << " sim_s=" << sim
        << " wall_s=" << std::setprecision(2) << wallSeconds << " rtf=" << std::setprecision(0)
        << (wallSeconds > 0 ? sim / wallSeconds : 0) << " stuck_s=" << std::setprecision(1)
        << session.longestStuck() << "\n";
    out.unsetf(std::ios::floatfield);
}

int Finish(const RaceOptions& o, const RaceSession& session, double wall, std::ostream& out,
           std::ostream& err) {
    session.PrintTable(out);
    PrintSummary(o, session, wall, out);
    int status = 0;
    if (!session.reachedResults()) {
        err << "wakerace race: no results within " << o.timeLimit << " simulated seconds\n";
        status = 1;
    } else if (o.allFinish && !session.allFinished()) {
        err << "wakerace race: not every racer finished within " << o.timeLimit
            << " simulated seconds\n";
        status = 1;
    }
    if (o.maxStuck > 0 && session.longestStuck() > o.maxStuck) {
        err << "wakerace race: " << session.stuckRacer() << " was stuck for " << std::fixed
            << std::setprecision(1) << session.longestStuck() << " s (more than " << o.maxStuck
            << "), from " << std::setprecision(0) << session.stuckAt() << " m of the lap\n";
        err.unsetf(std::ios::floatfield);
        status = 1;
    }
    return status;
}

int RunHeadless(const RaceOptions& o, RaceSession& session, const TempDirectory& data,
                std::ostream& out, std::ostream& err) {
    auto engine = CreateGameEngine(HeadlessEngineOptions(o, data.path()));
    if (!session.Prepare(*engine, err)) return 2;
    const auto start = std::chrono::steady_clock::now();
    do engine->Step();
    while (session.AfterFrame(*engine, out));
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return Finish(o, session, wall.count(), out, err);
}

}  // namespace

engine::EngineOptions HeadlessEngineOptions(const RaceOptions& o,
                                            const std::filesystem::path& dataDir) {
    engine::EngineOptions e;
    e.dataDir = dataDir;
    e.seed = o.seed;
    // One physics step a frame: the race as a 50 fps phone plays it, at the least cost.
    e.fixedFrameTime = engine::Time::kFixedDeltaTime;
    return e;
}

int RunRace(const RaceOptions& o, std::ostream& out, std::ostream& err) {
    std::string error;
    auto data = TempDirectory::Create("wakerace-race", error);
    if (!data) {
        err << "wakerace race: " << error << "\n";
        return 2;
    }
    RaceSession session(o);
    if (!o.window) return RunHeadless(o, session, *data, out, err);

    GameOptions game;
    game.dataDir = data->path();
    WindowedRun run;
    bool prepared = true, headless = false;
    run.setUp = [&](engine::Engine& e) { return prepared = session.Prepare(e, err); };
    run.afterFrame = [&](engine::Engine& e) { return session.AfterFrame(e, out); };
    const auto start = std::chrono::steady_clock::now();
    const int status = RunWindowed(game, run, [&] {
        headless = true;
        return RunHeadless(o, session, *data, out, err);
    });
    if (headless) return status;
    if (!prepared) return 2;
    // Closed before the results: nothing to report.
    if (status != 0 || (!session.reachedResults() && !session.timedOut())) return status;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return Finish(o, session, wall.count(), out, err);
}

}  // namespace app
