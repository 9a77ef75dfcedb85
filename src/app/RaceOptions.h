#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

/// One race as `wakerace race` runs it: what the menu would have stored, and how to run.
struct RaceOptions {
    std::string build = "circuit";      // circuit or rings
    std::string level;                  // circuit: 1 to 12; rings: a ring level's name;
                                        // empty: the build's first level
    std::string type = "circuit";       // circuit, checkpoints or knockout
    int laps = 3;                       // 1 to 5, as the menu offers
    int racers = 5;                     // 1 to 5, the player included
    std::string difficulty = "medium";  // easy, medium or hard
    int craft = 1;                      // the menu's craft 1 to 3
    uint32_t seed = 1;
    bool window = false;
    float timeLimit = 900;  // simulated seconds before the run gives up
    bool progress = false;  // a line on each new lap (each ring of a ring race) of the player
    bool allFinish = false;  // go on after the results until every racer has finished
    float maxStuck = 0;      // a racer stuck longer than this fails the run (0: never)

    bool rings() const { return build == "rings"; }
    /// The circuit level's build index (1 when `level` is empty).
    int CircuitLevel() const;
    /// The stored "RaceTypeDb" of `type` (0 circuit, 1 checkpoints, 2 knockout).
    int RaceTypeDb() const;
    /// The stored "DifficultyDb" of `difficulty` (0 easy, 1 medium, 2 hard).
    int DifficultyDb() const;
};

/// The race subcommand's options, each checked against the range the menu allows.
void AddRaceOptions(CLI::App& race, RaceOptions& options);

/// Checks the level against the build and fills in the build's first level when none was
/// given. `ringLevels` are the ring levels' names; `setUpGiven` whether any of --type, --laps,
/// --racers or --difficulty was given (a ring race has none of them). Returns what is wrong,
/// or an empty string.
std::string CheckRaceLevel(RaceOptions& options, const std::vector<std::string>& ringLevels,
                           bool setUpGiven);

}  // namespace app
