/*
 * Stores the buffs' values in one flat array, a block of 81 entries for each target with the 20
 * factors ahead of the 61 rates. Every value operation goes through IndexOf, which checks the pair
 * before anything is written. Parameters and tags live in maps of their own and skip that check.
 */
#include "battle/session/player/stats/buff_property.h"

#include <algorithm>
#include <stdexcept>

namespace kestrow {
namespace {

[[noreturn]] void ThrowInvalidBuff() { throw std::out_of_range("invalid buff"); }

bool IsFactor(BuffEffectType effect) {
  return effect >= BuffEffectType::FactorBegin && effect < BuffEffectType::FactorLimit;
}

float NeutralValue(BuffEffectType effect) { return IsFactor(effect) ? 1.f : 0.f; }

}  // namespace

BuffProperty::BuffProperty() {
  for (size_t i = 0; i < mEntries.size(); ++i) {
    // Factors fill the first 20 places of each block, here 0 to 19 and 81 to 100. They start at 1
    // and the rates at 0.
    if (i % kEffectCount < kFactorCount) mEntries[i].value = 1.f;
  }
}

size_t BuffProperty::IndexOf(BuffTargetType target, BuffEffectType effect) {
  const bool isRate = effect >= BuffEffectType::RateBegin && effect < BuffEffectType::RateLimit;
  if (target < BuffTargetType::Begin || target >= BuffTargetType::Limit) ThrowInvalidBuff();
  if (!isRate && !IsFactor(effect)) ThrowInvalidBuff();
  const int row = static_cast<int>(target) - static_cast<int>(BuffTargetType::Begin);
  // Closes the gap between the ranges: 1001 - 20 = 981. CritRate of the UAV lands at 81 + 1001 -
  // 981 = 101.
  const int gap = isRate ? static_cast<int>(BuffEffectType::RateBegin) - kFactorCount : 0;
  return static_cast<size_t>(row * kEffectCount + static_cast<int>(effect) - gap);
}

void BuffProperty::AddValue(BuffTargetType target, BuffEffectType effect, float value) {
  // Only the distance from neutral is added, so RemoveValue can take it back in any order.
  mEntries[IndexOf(target, effect)].value += value - NeutralValue(effect);
}

void BuffProperty::RemoveValue(BuffTargetType target, BuffEffectType effect, float value) {
  mEntries[IndexOf(target, effect)].value -= value - NeutralValue(effect);
}

void BuffProperty::MulValue(BuffTargetType target, BuffEffectType effect, float value) {
  Entry& entry = mEntries[IndexOf(target, effect)];
  // The order against AddValue matters: adding 1.5 and then multiplying by 2 gives 3, the other
  // way round 2.5.
  if (IsFactor(effect)) entry.value *= value;
}

void BuffProperty::SetValue(BuffTargetType target, BuffEffectType effect, float value, ValueUseRule rule) {
  Entry& entry = mEntries[IndexOf(target, effect)];
  ++entry.holders;
  // The value already there takes part, at first the neutral one: a factor of 0.8 under Bigger
  // leaves 1.
  entry.value = rule == ValueUseRule::Bigger ? std::max(entry.value, value) : std::min(entry.value, value);
}

// Each call has to match an earlier SetValue.
void BuffProperty::ClearValue(BuffTargetType target, BuffEffectType effect) {
  Entry& entry = mEntries[IndexOf(target, effect)];
  if (--entry.holders == 0) entry.value = NeutralValue(effect);
}

float BuffProperty::GetValue(BuffTargetType target, BuffEffectType effect) const {
  // Limited on reading only. Two added factors of 0.4 store -0.2 and read as 0; removing one
  // brings back 0.4.
  return std::max(mEntries[IndexOf(target, effect)].value, 0.f);
}

// A later call for the same pair overwrites the earlier parameter.
void BuffProperty::SetParam(BuffTargetType target, BuffEffectType effect, float value) {
  mParams[MakeKey(target, effect)] = value;
}

float BuffProperty::GetParam(BuffTargetType target, BuffEffectType effect) const {
  const auto found = mParams.find(MakeKey(target, effect));
  if (found == mParams.end()) ThrowInvalidBuff();
  return found->second;
}

bool BuffProperty::IsHaveParam(BuffTargetType target, BuffEffectType effect) const {
  return mParams.contains(MakeKey(target, effect));
}

// A tag added twice has to be removed twice before it is gone.
void BuffProperty::AddTag(BuffTag tag) { ++mTags[tag]; }

void BuffProperty::RemoveTag(BuffTag tag) {
  if (const auto found = mTags.find(tag); found != mTags.end()) --found->second;
}

bool BuffProperty::IsHaveTag(BuffTag tag) const {
  const auto found = mTags.find(tag);
  return found != mTags.end() && found->second > 0;
}

}  // namespace kestrow
