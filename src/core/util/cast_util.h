#pragma once

#include <cstdint>

#include "base/decimal.h"
#include "base/text/text.h"

namespace kestrow {

/// Parses that never fail: an empty text, bad syntax and a value out of range all give `fallback`.
struct CastUtil {
  static int ParseInt(std::string_view text, int fallback = 0) { return ParseOr(text, fallback); }
  static float ParseFloat(std::string_view text, float fallback = 0) { return ParseOr(text, fallback); }
};

}  // namespace kestrow
