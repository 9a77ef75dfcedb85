// A thousand races in one process, as a player would play them: a level of the
// circuit build picked at random with a random race type, laps, racers,
// difficulty, craft and seed, played by computer drivers to its results, then
// back to the menu. Every fourth race is a ring level of the rings build instead
// (a second engine in the same process, as the other app), with a random craft:
// played for half a minute, as nothing drives the player's craft there, then
// back to the ring menu. Every 100 races it prints the resident memory; at the
// end it checks that the memory after the last race is within 5 % of that after
// race 100, that no circuit race missed its results and that the game logged no
// error.
//
//   build/rel/bench/race_soak [RACES] [SEED]     (default 1000 races, seed 1)
//
// Exit status 0 when all holds, 1 otherwise.
#include <unistd.h>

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
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

app::RaceOptions RandomRace(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const kTypes[] = {"circuit", "checkpoints", "knockout"};
    static const char* const kDifficulties[] = {"easy", "medium", "hard"};
    app::RaceOptions o;
    o.level = pick(1, 12);
    o.type = kTypes[pick(0, 2)];
    o.laps = pick(1, 2);
    o.racers = pick(2, 5);
    o.difficulty = kDifficulties[pick(0, 2)];
    o.craft = pick(1, 3);
    o.seed = static_cast<uint32_t>(rng());
    return o;
}

std::string Describe(const app::RaceOptions& o) {
    std::ostringstream s;
    s << "level " << o.level << " " << o.type << " laps " << o.laps << " racers " << o.racers << " "
      << o.difficulty << " craft " << o.craft << " seed " << o.seed;
    return s.str();
}

void PrintResident(int race, double megabytes) {
    std::printf("race %d: resident %.1f MB\n", race, megabytes);
    std::fflush(stdout);
}

// Prints and counts the error lines of the race just run, then forgets the log (which
// would otherwise grow with every race).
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
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-soak", error);
    if (!data) {
        std::cerr << "race_soak: " << error << "\n";
        return 2;
    }
    app::RaceOptions first;
    auto engine = app::CreateGameEngine(app::HeadlessEngineOptions(first, data->path()));
    engine->LoadScene(0);
    engine->ApplyPendingSceneLoad();
    engine->log().Clear();
    engine::EngineOptions ringOptions = app::HeadlessEngineOptions(first, data->path());
    ringOptions.build = "rings";
    auto rings = app::CreateGameEngine(ringOptions);
    std::vector<std::string> ringLevels;
    for (const auto& scene : rings->buildScenes())
        if (scene.name.rfind("Ring", 0) == 0 && scene.name != "RingMenu")
            ringLevels.push_back(scene.name);
    rings->log().Clear();

    int missed = 0, errors = 0;
    double at100 = 0, last = 0;
    auto measure = [&](int n) {
        last = ResidentMegabytes();
        if (n == 100) at100 = last;
        if (n % 100 == 0) PrintResident(n, last);
    };
    for (int n = 1; n <= races; ++n) {
        if (n % 4 == 0 && !ringLevels.empty()) {
            const std::string& level = ringLevels[rng() % ringLevels.size()];
            rings->store().SetInt("selectcar", static_cast<int32_t>(rng() % 3));
            rings->random().Seed(static_cast<uint32_t>(rng()));
            rings->LoadScene(level);
            for (int f = 0; f < 30 * 50; ++f) rings->Step();
            rings->LoadScene("RingMenu");
            for (int f = 0; f < 30; ++f) rings->Step();
            errors += CountErrors(*rings, n, level);
            measure(n);
            continue;
        }
        const app::RaceOptions o = RandomRace(rng);
        engine->random().Seed(o.seed);
        app::RaceSession session(o);
        std::ostringstream quiet;
        if (!session.Prepare(*engine, std::cerr)) return 2;
        do engine->Step();
        while (session.AfterFrame(*engine, quiet));
        if (!session.reachedResults()) {
            ++missed;
            std::cout << "race " << n << " (" << Describe(o) << ") did not reach its results\n";
        }
        // Back to the menu, as the results screen's exit does.
        engine->LoadScene(0);
        for (int f = 0; f < 30; ++f) engine->Step();
        errors += CountErrors(*engine, n, Describe(o));
        measure(n);
    }
    const bool flat = at100 == 0 || last <= at100 * 1.05;
    std::printf(
        "soak: %d races, %d without results, %d error lines, resident %.1f MB after race "
        "100, %.1f MB at the end (%+.1f %%)\n",
        races, missed, errors, at100, last, at100 > 0 ? (last / at100 - 1) * 100 : 0.0);
    return missed == 0 && errors == 0 && flat ? 0 : 1;
}
