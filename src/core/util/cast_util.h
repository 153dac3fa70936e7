#pragma once

#include <cstdint>

#include "base/decimal.h"
#include "base/text/text.h"

namespace kestrow {

/// Parses that never fail: an empty text, bad syntax and a value out of range all give `fallback`.
struct CastUtil {
  static int8_t ParseSbyte(std::string_view text, int8_t fallback = 0) { return ParseOr(text, fallback); }
  static uint8_t ParseByte(std::string_view text, uint8_t fallback = 0) { return ParseOr(text, fallback); }
  static int16_t ParseShort(std::string_view text, int16_t fallback = 0) { return ParseOr(text, fallback); }
  static uint16_t ParseUshort(std::string_view text, uint16_t fallback = 0) { return ParseOr(text, fallback); }
  static int ParseInt(std::string_view text, int fallback = 0) { return ParseOr(text, fallback); }
  static uint32_t ParseUint(std::string_view text, uint32_t fallback = 0) { return ParseOr(text, fallback); }
  static int64_t ParseLong(std::string_view text, int64_t fallback = 0) { return ParseOr(text, fallback); }
  static uint64_t ParseUlong(std::string_view text, uint64_t fallback = 0) { return ParseOr(text, fallback); }
  static float ParseFloat(std::string_view text, float fallback = 0) { return ParseOr(text, fallback); }
  static double ParseDouble(std::string_view text, double fallback = 0) { return ParseOr(text, fallback); }
  static Decimal ParseDecimal(std::string_view text, Decimal fallback = 0) { return ParseOr(text, fallback); }
};

}  // namespace kestrow
