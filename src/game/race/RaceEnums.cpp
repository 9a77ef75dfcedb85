/*
 * Pairs the names of each race enum with their numbers for the reflection layer; the unnamed
 * argument only picks the overload, and each table is built on its first call and then shared.
 */
#include "game/race/RaceEnums.h"

namespace game {

const engine::EnumTable& DescribeEnum(RaceType) {
    // These numbers repeat the enum in the header, so adding or renumbering a race type there
    // needs the same change here.
    static const engine::EnumTable t{{"Circuit", 0},   {"LapKnockout", 1}, {"TimeTrial", 2},
                                     {"SpeedTrap", 3}, {"Checkpoints", 4}, {"Elimination", 5},
                                     {"Drift", 6}};
    return t;
}
const engine::EnumTable& DescribeEnum(RaceState) {
    static const engine::EnumTable t{{"StartingGrid", 0}, {"Racing", 1},     {"Paused", 2},
                                     {"Complete", 3},     {"KnockedOut", 4}, {"Replay", 5}};
    return t;
}
const engine::EnumTable& DescribeEnum(PlayerSpawnPosition) {
    static const engine::EnumTable t{{"Randomized", 0}, {"Selected", 1}};
    return t;
}
const engine::EnumTable& DescribeEnum(AISpawnType) {
    static const engine::EnumTable t{{"Randomized", 0}, {"Order", 1}};
    return t;
}
const engine::EnumTable& DescribeEnum(TimerType) {
    static const engine::EnumTable t{{"CountUp", 0}, {"CountDown", 1}};
    return t;
}
const engine::EnumTable& DescribeEnum(AiDifficulty) {
    // "Meduim" is spelled as the enumerator is, so a lookup by text has to use this spelling.
    static const engine::EnumTable t{{"Custom", 0}, {"Easy", 1}, {"Meduim", 2}, {"Hard", 3}};
    return t;
}
const engine::EnumTable& DescribeEnum(AiState) {
    static const engine::EnumTable t{{"FollowingPath", 0}, {"Overtaking", 1}};
    return t;
}
const engine::EnumTable& DescribeEnum(CheckpointType) {
    static const engine::EnumTable t{{"Speedtrap", 0}, {"TimeCheckpoint", 1}};
    return t;
}

}  // namespace game
