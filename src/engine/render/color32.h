#pragma once

#include <algorithm>
#include <cstdint>

#include "base/math.h"

namespace kestrow {

/// A colour as the screen shows it (sRGB), one byte a channel: the form that vertices and pixels have.
struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static Color32 From(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

  /// Encodes a colour given in linear light, as model files have them.
  static Color32 FromLinear(const Color& color);

  bool operator==(const Color32&) const = default;

 private:
  static uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
};

}  // namespace kestrow
