#pragma once

#include <array>

namespace kestrow {

/// The share of the Zombie score bar for a score: a quarter for each of the four thresholds, filled in proportion
/// between them, and full past the last.
float ZombieSliderValue(int score, const std::array<int, 4>& thresholds);

}  // namespace kestrow
