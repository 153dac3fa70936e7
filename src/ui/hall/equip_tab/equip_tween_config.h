#pragma once

namespace kestrow {

struct EquipTweenConfig {
  /// Seconds that a move, a fade or a change of size takes in the equipment windows.
  static constexpr float CommonDuration = 0.2f;
};

}  // namespace kestrow
