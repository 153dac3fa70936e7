/*
 * Applies the sRGB curve to linear red, green and blue before they become bytes; alpha passes
 * through unencoded.
 */
#include "engine/render/color32.h"

#include <cmath>

namespace kestrow {
namespace {

float Encode(float linear) {
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

Color32 Color32::FromLinear(const Color& color) {
  return From({Encode(color.r), Encode(color.g), Encode(color.b), color.a});
}

}  // namespace kestrow
