#include "app/RaceOptions.h"

#include <CLI/CLI.hpp>

namespace app {

int RaceOptions::RaceTypeDb() const {
    return type == "checkpoints" ? 1 : type == "knockout" ? 2 : 0;
}

int RaceOptions::DifficultyDb() const {
    return difficulty == "medium" ? 1 : difficulty == "hard" ? 2 : 0;
}

void AddRaceOptions(CLI::App& race, RaceOptions& o) {
    race.add_option("--level", o.level, "Level 1 to 12 (default 1)")->check(CLI::Range(1, 12));
    race.add_option("--type", o.type, "Race type: circuit (default), checkpoints or knockout")
        ->check(CLI::IsMember({"circuit", "checkpoints", "knockout"}));
    race.add_option("--laps", o.laps, "Laps 1 to 5 (default 3; a knockout has racers - 1)")
        ->check(CLI::Range(1, 5));
    race.add_option("--racers", o.racers, "Racers 1 to 5, the player included (default 5)")
        ->check(CLI::Range(1, 5));
    race.add_option("--difficulty", o.difficulty, "easy, medium (default) or hard")
        ->check(CLI::IsMember({"easy", "medium", "hard"}));
    race.add_option("--craft", o.craft, "The garage's craft 1 to 3 (default 1)")
        ->check(CLI::Range(1, 3));
    race.add_option("--seed", o.seed, "Random seed (default 1); one seed, one result");
    race.add_flag("--window", o.window, "Watch the race in a window");
    race.add_option("--time-limit", o.timeLimit,
                    "Simulated seconds before the run stops (default 900)")
        ->check(CLI::Range(1.0f, 36000.0f));
    race.add_flag("--progress", o.progress, "Print a line on each new lap of the player");
    race.add_flag("--all-finish", o.allFinish,
                  "After the results, go on until every racer has finished; a racer that has "
                  "not within the time limit fails the run");
    race.add_option("--max-stuck", o.maxStuck,
                    "Fail the run when a racer goes more than SECONDS without getting 10 m "
                    "further along the route (default: never)")
        ->check(CLI::Range(0.1f, 36000.0f));
}

}  // namespace app
