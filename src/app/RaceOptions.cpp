/*
 * Declares the race command's options, checks the level against the chosen build and converts
 * option words to stored numbers. Checking happens in two stages: the parser enforces fixed ranges
 * and word lists, then CheckRaceLevel handles what depends on the build. That second step also
 * fills in a missing level, so it belongs after parsing and before the level is used for a race.
 */
#include "app/RaceOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace app {
namespace {

constexpr int kCircuitLevels = 12;

std::string Listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string CheckCircuitLevel(RaceOptions& o) {
    if (o.level.empty()) o.level = "1";
    int n = 0;
    // from_chars stops at the first character that is not part of the number, so the end pointer
    // must be compared as well: "3x" parses as 3 but is refused because x is left over. Leading
    // spaces and a plus sign are refused too, and an overflowing number sets ec.
    auto [end, ec] = std::from_chars(o.level.data(), o.level.data() + o.level.size(), n);
    if (ec != std::errc() || end != o.level.data() + o.level.size())
        return "--level: " + o.level + " is not a level number 1 to 12";
    // Separate from the check above so that a real number outside the range, such as 13, gets a
    // message about the range.
    if (n < 1 || n > kCircuitLevels)
        return "--level: Value " + o.level + " not in range 1 to " + std::to_string(kCircuitLevels);
    return {};
}

std::string CheckRingLevel(RaceOptions& o, const std::vector<std::string>& ringLevels) {
    // Must come first: front() on an empty vector is undefined.
    if (ringLevels.empty()) return "the rings build lists no ring levels";
    if (o.level.empty()) o.level = ringLevels.front();
    // Names must match exactly, including case.
    for (const std::string& name : ringLevels)
        if (name == o.level) return {};
    return "--level: " + o.level + " is not a ring level; the ring levels are " +
           Listed(ringLevels);
}

}  // namespace

int RaceOptions::CircuitLevel() const {
    // from_chars leaves n untouched when it finds no number, so an empty level yields 1. The
    // result is not range checked here; that rests on CheckRaceLevel having run.
    int n = 1;
    std::from_chars(level.data(), level.data() + level.size(), n);
    return n;
}

// Words other than the two tested fall through to 0, the same number as the default type
// "circuit".
int RaceOptions::RaceTypeDb() const {
    return type == "checkpoints" ? 1 : type == "knockout" ? 2 : 0;
}

// Here 0 means "easy", while the option's default is "medium", so an untouched RaceOptions yields
// 1.
int RaceOptions::DifficultyDb() const {
    return difficulty == "medium" ? 1 : difficulty == "hard" ? 2 : 0;
}

void AddRaceOptions(CLI::App& race, RaceOptions& o) {
    race.add_option("--build", o.build, "circuit (default) or rings: which build's level races")
        ->check(CLI::IsMember({"circuit", "rings"}));
    // No check is attached because the valid values depend on --build, which may come later on the
    // command line, and on the list of ring names.
    race.add_option("--level", o.level,
                    "circuit: level 1 to 12 (default 1); rings: a ring level's name, RingA1 to "
                    "RingB5 (default the first)");
    race.add_option("--type", o.type, "Race type: circuit (default), checkpoints or knockout")
        ->check(CLI::IsMember({"circuit", "checkpoints", "knockout"}));
    race.add_option("--laps", o.laps, "Laps 1 to 5 (default 3; a knockout has racers - 1)")
        ->check(CLI::Range(1, 5));
    race.add_option("--racers", o.racers, "Racers 1 to 5, the player included (default 5)")
        ->check(CLI::Range(1, 5));
    race.add_option("--difficulty", o.difficulty, "easy, medium (default) or hard")
        ->check(CLI::IsMember({"easy", "medium", "hard"}));
    race.add_option("--craft", o.craft,
                    "The menu's craft 1 to 3 (default 1): the garage's Speeder, Rocket, Racer; "
                    "in a ring race Speeder, Racer, Rocket")
        ->check(CLI::Range(1, 3));
    race.add_option("--seed", o.seed, "Random seed (default 1); one seed, one result");
    race.add_flag("--window", o.window, "Watch the race in a window");
    race.add_option("--time-limit", o.timeLimit,
                    "Simulated seconds before the run stops (default 900)")
        ->check(CLI::Range(1.0f, 36000.0f));
    race.add_flag("--progress", o.progress,
                  "Print a line on each new lap of the player (each ring in a ring race)");
    race.add_flag("--all-finish", o.allFinish,
                  "After the results, go on until every racer has finished; a racer that has "
                  "not within the time limit fails the run");
    // The smallest accepted value is 0.1, so the 0 that means never can only come from leaving the
    // option out.
    race.add_option("--max-stuck", o.maxStuck,
                    "Fail the run when a racer goes more than SECONDS without getting 10 m "
                    "further along the route (default: never)")
        ->check(CLI::Range(0.1f, 36000.0f));
}

std::string CheckRaceLevel(RaceOptions& o, const std::vector<std::string>& ringLevels,
                           bool setUpGiven) {
    if (!o.rings()) return CheckCircuitLevel(o);
    // Rejected rather than ignored, and tested before the level, so this message wins when both
    // are wrong.
    if (setUpGiven)
        return "--type, --laps, --racers and --difficulty do not apply to a ring race: its "
               "level sets them";
    return CheckRingLevel(o, ringLevels);
}

}  // namespace app
