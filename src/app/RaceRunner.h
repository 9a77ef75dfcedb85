#pragma once
#include <filesystem>
#include <ostream>

#include "app/RaceOptions.h"
#include "engine/core/Engine.h"

namespace app {

/// `wakerace race`: one race by computer drivers, headless at full speed (or in a window),
/// then its results table and one `race:` summary line. Returns the exit status: 0 when the
/// results were reached, 1 when the time limit came first (with `allFinish`, before every
/// racer had finished) or a racer was stuck longer than `maxStuck`, 2 when the race could
/// not run.
int RunRace(const RaceOptions& options, std::ostream& out, std::ostream& err);

/// The engine set-up of a headless race (benchmarks run the same race).
engine::EngineOptions HeadlessEngineOptions(const RaceOptions& options,
                                            const std::filesystem::path& dataDir);

}  // namespace app
