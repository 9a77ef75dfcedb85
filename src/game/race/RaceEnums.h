#pragma once
#include "engine/reflection/Reflection.h"

namespace game {

/// Race types of the circuit race; the menu offers Circuit, Checkpoints and LapKnockout.
enum class RaceType {
    Circuit = 0,
    LapKnockout = 1,
    TimeTrial = 2,
    SpeedTrap = 3,
    Checkpoints = 4,
    Elimination = 5,
    Drift = 6
};
/// What the race is doing; the HUD's panels follow it.
enum class RaceState {
    StartingGrid = 0,
    Racing = 1,
    Paused = 2,
    Complete = 3,
    KnockedOut = 4,
    Replay = 5
};
/// Whether the player's grid slot is drawn at random or taken from the scene.
enum class PlayerSpawnPosition { Randomized = 0, Selected = 1 };
/// How opponent templates are picked while spawning.
enum class AISpawnType { Randomized = 0, Order = 1 };
/// Whether a racer's lap clock counts up or down.
enum class TimerType { CountUp = 0, CountDown = 1 };
/// Opponent strength presets (the stored difficulty picks one).
enum class AiDifficulty { Custom = 0, Easy = 1, Meduim = 2, Hard = 3 };
/// What an opponent driver is doing.
enum class AiState { FollowingPath = 0, Overtaking = 1 };
/// What a checkpoint trigger counts as.
enum class CheckpointType { Speedtrap = 0, TimeCheckpoint = 1 };

const engine::EnumTable& DescribeEnum(RaceType);
const engine::EnumTable& DescribeEnum(RaceState);
const engine::EnumTable& DescribeEnum(PlayerSpawnPosition);
const engine::EnumTable& DescribeEnum(AISpawnType);
const engine::EnumTable& DescribeEnum(TimerType);
const engine::EnumTable& DescribeEnum(AiDifficulty);
const engine::EnumTable& DescribeEnum(AiState);
const engine::EnumTable& DescribeEnum(CheckpointType);

}  // namespace game
