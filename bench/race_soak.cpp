// A thousand races in one process, as a player would play them: three of four
// are circuit races on a random level, race type, laps, racers, difficulty,
// craft and seed, followed by the menu; every fourth is a ring race of the rings
// build (a second engine in the same process, as the other app) on a random
// level with a random craft, followed by the ring menu. Computer drivers play
// every race, the player's craft included, to its results. Every 100 races (or
// EVERY races, for a finer curve) it prints the resident memory; at the end it
// checks that the memory after the last race is within 5 % of that after race
// 100, that every race reached its results and that the game logged no error.
//
//   build/rel/bench/race_soak [RACES] [SEED] [EVERY]   (default 1000 races, seed 1, 100)
//
// Exit status 0 when all holds, 1 otherwise.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/RaceOptions.h"
#include "app/RaceRunner.h"
#include "app/RaceSession.h"
#include "app/RingRaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

app::RaceOptions RandomRace(std::mt19937& rng, const std::vector<std::string>& ringLevels,
                            bool ring) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const kTypes[] = {"circuit", "checkpoints", "knockout"};
    static const char* const kDifficulties[] = {"easy", "medium", "hard"};
    app::RaceOptions o;
    if (ring) {
        o.build = "rings";
        o.level = ringLevels[static_cast<size_t>(pick(0, static_cast<int>(ringLevels.size()) - 1))];
    } else {
        o.level = std::to_string(pick(1, 12));
        o.type = kTypes[pick(0, 2)];
        o.laps = pick(1, 2);
        o.racers = pick(2, 5);
        o.difficulty = kDifficulties[pick(0, 2)];
    }
    o.craft = pick(1, 3);
    o.seed = static_cast<uint32_t>(rng());
    return o;
}

std::string Describe(const app::RaceOptions& o) {
    std::ostringstream s;
    if (o.rings())
        s << "ring level " << o.level;
    else
        s << "level " << o.level << " " << o.type << " laps " << o.laps << " racers " << o.racers
          << " " << o.difficulty;
    s << " craft " << o.craft << " seed " << o.seed;
    return s.str();
}

// Plays one race on the engine to its results (or its time limit); false when it did not
// reach them.
template <class Session>
bool Play(engine::Engine& e, const app::RaceOptions& o) {
    e.random().Seed(o.seed);
    Session session(o);
    std::ostringstream quiet;
    if (!session.Prepare(e, quiet)) {
        std::cout << quiet.str();
        return false;
    }
    do e.Step();
    while (session.AfterFrame(e, quiet));
    return session.reachedResults();
}

// What malloc holds for the program, apart from what it keeps free for later: flat when
// nothing leaks, even where the resident size steps up once (a thread's arena, a cache).
double HeapInUseMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1048576.0;
}

int Threads() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
    return 0;
}

void PrintResident(int race, double megabytes) {
    std::printf("race %d: resident %.1f MB, heap in use %.1f MB, %d threads\n", race, megabytes,
                HeapInUseMegabytes(), Threads());
    std::fflush(stdout);
}

// Prints and counts the error lines of the race just run, then forgets the log, so that
// each race's lines are read once.
int CountErrors(engine::Engine& e, int race, const std::string& what) {
    int n = 0;
    for (const auto& line : e.log().lines())
        if (line.level == engine::Log::Level::Error) {
            ++n;
            std::cout << "race " << race << " (" << what << "): error: " << line.text << "\n";
        }
    e.log().Clear();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const int races = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::mt19937 rng(argc > 2 ? static_cast<uint32_t>(std::atoi(argv[2])) : 1u);
    const int every = argc > 3 ? std::max(1, std::atoi(argv[3])) : 100;
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-soak", error);
    if (!data) {
        std::cerr << "race_soak: " << error << "\n";
        return 2;
    }
    app::RaceOptions circuitOptions, ringOptions;
    ringOptions.build = "rings";
    auto circuit = app::CreateGameEngine(app::HeadlessEngineOptions(circuitOptions, data->path()));
    auto rings = app::CreateGameEngine(app::HeadlessEngineOptions(ringOptions, data->path()));
    const std::vector<std::string> ringLevels = app::RingRaceSession::LevelNames();
    for (engine::Engine* e : {circuit.get(), rings.get()}) {
        e->LoadScene(e == rings.get() ? 1 : 0);  // the menus (the rings splash would move on)
        e->ApplyPendingSceneLoad();
        e->log().Clear();
    }

    int missed = 0, errors = 0;
    double at100 = 0, last = 0;
    for (int n = 1; n <= races; ++n) {
        const bool ring = n % 4 == 0 && !ringLevels.empty();
        const app::RaceOptions o = RandomRace(rng, ringLevels, ring);
        engine::Engine& e = ring ? *rings : *circuit;
        const bool reached = ring ? Play<app::RingRaceSession>(e, o) : Play<app::RaceSession>(e, o);
        if (!reached) {
            ++missed;
            std::cout << "race " << n << " (" << Describe(o) << ") did not reach its results\n";
        }
        // Back to the menu, as the results screens' exits do.
        e.LoadScene(ring ? "RingMenu" : "Menu");
        for (int f = 0; f < 30; ++f) e.Step();
        errors += CountErrors(e, n, Describe(o));
        last = ResidentMegabytes();
        if (n == 100) at100 = last;
        if (n % every == 0 || n == 100) PrintResident(n, last);
    }
    const bool flat = at100 == 0 || last <= at100 * 1.05;
    std::printf(
        "soak: %d races, %d without results, %d error lines, resident %.1f MB after race "
        "100, %.1f MB at the end (%+.1f %%)\n",
        races, missed, errors, at100, last, at100 > 0 ? (last / at100 - 1) * 100 : 0.0);
    return missed == 0 && errors == 0 && flat ? 0 : 1;
}
