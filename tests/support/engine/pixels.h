#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/render/color32.h"

namespace kestrow {

/// How far apart two colours are: the largest difference in one of their red, green and blue; alpha is not compared.
inline int ColorDistance(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace kestrow
