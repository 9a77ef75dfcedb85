#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The ring race's rules without the scene: the clock, rings and score, the
/// finish titles, level progress, position labels and route steps.
namespace game::RingRaceRules {

/// Points for each ring of the player's chain.
inline constexpr float kRingPoints = 5;
/// Points added to the level score when the level is completed.
inline constexpr float kCompletePoints = 100;

/// The clock's parts of a remaining time, each truncated toward zero, so a
/// time below 0 gives negative parts.
struct ClockParts {
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t fraction = 0;  // hundredths
};
/// Whole seconds s = time truncated: s / 60, s % 60 and (time × 100 truncated) % 100.
ClockParts ClockPartsOf(float timer);
/// "{0:00}:{1:00}:{2:00}" of the parts: "01:05:25", "00:-01:-50".
std::string ClockText(const ClockParts& parts);

/// Counts `dt` off a running clock. It does not stop at 0: a race is not lost
/// on time, the clock just shows how far over it went.
float StepClock(float timer, float dt);

/// The finish title of the player crossing as collider number `count`: "You
/// Are 1st", "You Are 2nd", "You Are 3rd", or nothing for a higher count.
std::optional<std::string> FinishTitle(int32_t count);

/// The progress value a completed level stores for a list whose stored value
/// is `stored`, or nothing when it stays. Levels count from 1 while an absent
/// key reads 0, so 0 counts as 1: winning level 1 opens level 2.
std::optional<int32_t> ProgressAfterWin(int32_t currentLevel, int32_t stored);

/// A craft's rank among craft with these gate counts (its own included): the
/// number of craft minus those with fewer gates. Equal counts share the worse rank.
int32_t RankOf(int32_t gates, const std::vector<int32_t>& allGates);
/// The rank and its ending: "1st", "2nd", "3rd", then "4th", "11th", "21th".
std::string RankText(int32_t rank);

/// A float truncated toward zero into an int, held at the int limits (NaN gives 0).
int32_t Truncate(float value);

/// The route point index a craft heads for, or nothing when `counter` is past the route.
std::optional<size_t> TargetIndex(int32_t counter, size_t routeSize);
/// The last route point reached (counter − 1), or nothing before the first or past the route.
std::optional<size_t> LastReachedIndex(int32_t counter, size_t routeSize);
/// Whether a craft at `distance` from its target moves on to the next point:
/// within reach and not yet heading for the last point.
bool ReachesNextPoint(float distance, float reach, int32_t counter, size_t routeSize);

}  // namespace game::RingRaceRules
