/*
 * Evens out luck by keeping one running chance per name on the node: each roll first adds an
 * increment derived from the nominal percent, then compares, and success clears it.
 */
#include "battle/progression/buffs/happen_generatror.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "base/rounding.h"
#include "core/util/random_util.h"
#include "engine/scene/engine.h"

namespace kestrow {

float HappenGeneratror::Increment(int percent) {
  // The first five are given; the others are solved when they are first needed.
  static std::array<float, 101> table = {0, 0.0001564134f, 0.000620263f, 0.001386283f, 0.002448621f, 0.003801704f};
  float& increment = table.at(static_cast<size_t>(percent));
  if (increment == 0) {
    const float chance = static_cast<float>(percent) / 100;
    // From 67 percent up, the second roll is certain. For 80 percent the increment is 0.75, giving
    // 1 × 0.75 + 2 × 0.25 = 1.25 rolls per success, which is 1 / 0.8.
    const bool takesTwoRollsAtMost = 3 * chance >= 2;
    increment = takesTwoRollsAtMost ? (2 * chance - 1) / chance : RandomUtil::CfromP(chance);
  }
  return increment;
}

bool HappenGeneratror::IsHappen(std::string_view name, float rate) {
  const int percent = std::clamp(RoundToInt(rate * 100), 0, 100);
  // Leaves any chance already built up untouched.
  if (percent == 0) return false;
  auto entry = mChances.find(name);
  if (entry == mChances.end()) entry = mChances.emplace(name, 0.f).first;
  float& chance = entry->second;
  chance += Increment(percent);
  const bool happens = chance >= 1 || SharedRandom().Value() < chance;
  if (happens) chance = 0;
  return happens;
}

}  // namespace kestrow
