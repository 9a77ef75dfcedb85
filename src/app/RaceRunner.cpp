/*
 * Runs one race to its end and turns the outcome into printed results and an exit status. RunRace
 * creates a temporary data directory and picks the session type; the templates below then drive
 * that session either in a plain stepping loop or through the callbacks of a windowed run. Both
 * ways share Finish, which prints first and judges afterwards. The order for a session is Prepare
 * once, then AfterFrame after each step until it returns false, then the results.
 */
#include "app/RaceRunner.h"

#include <chrono>
#include <iomanip>

#include "app/GameSetup.h"
#include "app/RaceSession.h"
#include "app/RingRaceSession.h"
#include "app/TempDirectory.h"
#include "app/WindowedGame.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

// The same run for both kinds of race: a session (RaceSession for the circuit build,
// RingRaceSession for the rings build) prepares the level, watches each frame and prints
// its results; the runner steps the engine, times it and prints the `race:` line.

namespace app {
namespace {

// What only a circuit race measures: how long its racers were stuck, and whether every
// racer finished.
void PrintStuck(const RaceSession& session, std::ostream& out) {
    // Relies on the fixed notation PrintSummary has already set, and sets only the number of
    // decimals.
    out << " stuck_s=" << std::setprecision(1) << session.longestStuck();
}
// Does nothing, but lets the shared templates call PrintStuck for either session type; the
// overload is chosen at compile time.
void PrintStuck(const RingRaceSession&, std::ostream&) {}

// Both conditions are tested, so a run that breaks both prints two messages and still returns 1.
int CircuitVerdict(const RaceOptions& o, const RaceSession& session, std::ostream& err) {
    int status = 0;
    if (o.allFinish && !session.allFinished()) {
        err << "wakerace race: not every racer finished within " << o.timeLimit
            << " simulated seconds\n";
        status = 1;
    }
    if (o.maxStuck > 0 && session.longestStuck() > o.maxStuck) {
        err << "wakerace race: " << session.stuckRacer() << " was stuck for " << std::fixed
            << std::setprecision(1) << session.longestStuck() << " s (more than " << o.maxStuck
            << "), from " << std::setprecision(0) << session.stuckAt() << " m of the lap\n";
        // Puts the stream back to default notation, because err belongs to the caller.
        err.unsetf(std::ios::floatfield);
        status = 1;
    }
    return status;
}
int CircuitVerdict(const RaceOptions&, const RingRaceSession&, std::ostream&) {
    return 0;
}

template <class Session>
void PrintSummary(const RaceOptions& o, const Session& session, double wallSeconds,
                  std::ostream& out) {
    // The last field is simulated time over wall time: 120 simulated seconds in 0.5 s prints
    // rtf=240. A wall time of zero prints 0 instead of dividing by it. Precision changes between
    // fields, so the order of the manipulators matters.
    const double sim = session.simulatedSeconds();
    const std::string level = o.rings() ? o.level : std::to_string(o.CircuitLevel());
    out << std::fixed << std::setprecision(1) << "race: level=" << level
        << " type=" << (o.rings() ? "rings" : o.type) << " racers=" << session.racers()
        << " laps=" << session.laps() << " sim_s=" << sim << " wall_s=" << std::setprecision(2)
        << wallSeconds << " rtf=" << std::setprecision(0)
        << (wallSeconds > 0 ? sim / wallSeconds : 0);
    PrintStuck(session, out);
    out << "\n";
    out.unsetf(std::ios::floatfield);
}

template <class Session>
int Finish(const RaceOptions& o, const Session& session, double wall, std::ostream& out,
           std::ostream& err) {
    // The table and summary are printed before any verdict, so a run that hit its time limit still
    // shows how far it got. Missing results return at once, and the checks on stuck or unfinished
    // racers are then not made.
    session.PrintTable(out);
    PrintSummary(o, session, wall, out);
    if (!session.reachedResults()) {
        err << "wakerace race: no " << (o.rings() ? "complete or failed screen" : "results")
            << " within " << o.timeLimit << " simulated seconds\n";
        return 1;
    }
    return CircuitVerdict(o, session, err);
}

template <class Session>
int RunHeadless(const RaceOptions& o, Session& session, const TempDirectory& data,
                std::ostream& out, std::ostream& err) {
    auto engine = CreateGameEngine(HeadlessEngineOptions(o, data.path()));
    // Preparation happens before the clock starts, so loading the level does not count towards
    // wall_s.
    if (!session.Prepare(*engine, err)) return 2;
    const auto start = std::chrono::steady_clock::now();
    // The engine is stepped before the session is asked, so at least one frame runs; the session
    // alone decides when to stop.
    do engine->Step();
    while (session.AfterFrame(*engine, out));
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return Finish(o, session, wall.count(), out, err);
}

template <class Session>
int RunInWindow(const RaceOptions& o, Session& session, const TempDirectory& data,
                std::ostream& out, std::ostream& err) {
    GameOptions game;
    game.dataDir = data.path();
    game.build = o.build;
    WindowedRun run;
    bool prepared = true, headless = false;
    // The assignment is also the return value: it tells the windowed run whether to go on and
    // keeps the answer for choosing status 2 below. These callbacks capture locals by reference,
    // which works because they are used while this function is still running.
    run.setUp = [&](engine::Engine& e) { return prepared = session.Prepare(e, err); };
    run.afterFrame = [&](engine::Engine& e) { return session.AfterFrame(e, out); };
    // Unlike the headless run, this clock also covers opening the window and preparing the level.
    const auto start = std::chrono::steady_clock::now();
    // The last argument is a fallback that runs the same session without a window. The flag
    // records that it was taken, since that run has already printed its results.
    const int status = RunWindowed(game, run, [&] {
        headless = true;
        return RunHeadless(o, session, data, out, err);
    });
    // Tested first: after the fallback the status is final, and going on would print the results a
    // second time.
    if (headless) return status;
    if (!prepared) return 2;
    // Closed before the results: nothing to report.
    if (status != 0 || (!session.reachedResults() && !session.timedOut())) return status;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return Finish(o, session, wall.count(), out, err);
}

template <class Session>
int Run(const RaceOptions& o, const TempDirectory& data, std::ostream& out, std::ostream& err) {
    // One session object serves the whole run, including a windowed run that falls back to
    // headless.
    Session session(o);
    return o.window ? RunInWindow(o, session, data, out, err)
                    : RunHeadless(o, session, data, out, err);
}

}  // namespace

engine::EngineOptions HeadlessEngineOptions(const RaceOptions& o,
                                            const std::filesystem::path& dataDir) {
    engine::EngineOptions e;
    e.dataDir = dataDir;
    e.build = o.build;
    e.seed = o.seed;
    // One physics step a frame: the race as a 50 fps phone plays it, at the least cost.
    e.fixedFrameTime = engine::Time::kFixedDeltaTime;
    return e;
}

int RunRace(const RaceOptions& o, std::ostream& out, std::ostream& err) {
    std::string error;
    // The directory object is held here until Run has returned, so it outlives the engine that was
    // given its path.
    auto data = TempDirectory::Create("wakerace-race", error);
    if (!data) {
        err << "wakerace race: " << error << "\n";
        return 2;
    }
    return o.rings() ? Run<RingRaceSession>(o, *data, out, err)
                     : Run<RaceSession>(o, *data, out, err);
}

}  // namespace app
