#pragma once

namespace benchlevels {

/// The level the race benchmarks measure: the Harbour, the busiest course for its length
/// (its traffic boats with the ferry's fishing fleet, floating objects, crates, quays, a
/// terminal and two towns).
constexpr int kBusiestLevel = 2;

}  // namespace benchlevels
