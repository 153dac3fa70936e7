#pragma once

#include <string>

#include "base/decimal.h"

namespace kestrow {

enum class EquipProperty;

/// Numbers as the player reads them.
struct StringUtil {
  /// "9,999", then "12.3K" from ten thousand on and a further unit for each thousandfold. The decimal is cut, not
  /// rounded.
  static std::string FormatNumberToString(const Decimal& n);
  static std::string ToNumberString(const Decimal& n) { return FormatNumberToString(n); }

  // These two are defined beside `EquipProperty`.
  static std::string FormatEquipPropertyValueForView(EquipProperty property, float value);
  /// The value as it counts towards combat power: rounded as it is shown.
  static float FormatEquipPropertyValueForAbility(EquipProperty property, float value);
};

}  // namespace kestrow
