#pragma once

namespace kestrow {

/// What one enemy can give another.
enum class AIBuffType { Rage = 1, Cure = 2 };

}  // namespace kestrow
