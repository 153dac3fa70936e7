#pragma once

#include <array>
#include <map>

#include "battle/session/player/stats/buff_effect_type.h"

namespace kestrow {

/// Every number that the soldier's active buffs contribute to the battle. The buffs write it; his
/// stat sheet and his weapons' read it live. A value operation on an unknown target or effect
/// throws "invalid buff" and changes nothing.
class BuffProperty {
 public:
  enum class ValueUseRule { Bigger, Smaller };

  BuffProperty();

  /// Factors add their excess over 1 (1.2 and 1.3 make 1.5); rates add plainly.
  void AddValue(BuffTargetType target, BuffEffectType effect, float value);
  void RemoveValue(BuffTargetType target, BuffEffectType effect, float value);
  /// Compounds a factor; leaves a rate alone.
  void MulValue(BuffTargetType target, BuffEffectType effect, float value);
  /// Counts one more holder and keeps the better value, until the last holder has cleared it.
  void SetValue(BuffTargetType target, BuffEffectType effect, float value, ValueUseRule rule);
  void ClearValue(BuffTargetType target, BuffEffectType effect);
  /// Never below 0.
  float GetValue(BuffTargetType target, BuffEffectType effect) const;

  /// An effect's side parameter: a threshold, an interval, a radius or a number of charges.
  void SetParam(BuffTargetType target, BuffEffectType effect, float value);
  /// Throws when none was set.
  float GetParam(BuffTargetType target, BuffEffectType effect) const;
  bool IsHaveParam(BuffTargetType target, BuffEffectType effect) const;

  void AddTag(BuffTag tag);
  void RemoveTag(BuffTag tag);
  bool IsHaveTag(BuffTag tag) const;

  static constexpr int MakeKey(BuffTargetType target, BuffEffectType effect) {
    return static_cast<int>(target) * 10000 + static_cast<int>(effect);
  }

  // Kept up to date by the buffs' conditions.
  int CurHitTargetCountWhenAiming = 0;
  float ShootingTime = 0.f;      ///< Length of the current stretch of fire, in seconds.
  float ThrowGrenadeTime = 0.f;  ///< Real time of the last throw; 0 before the first.
  float CritHitTime = 0.f;       ///< Real time of the last critical hit; 0 before the first.
  bool IsInShelter = false;

 private:
  struct Entry {
    float value = 0.f;
    int holders = 0;
  };
  static constexpr int kFactorCount = static_cast<int>(BuffEffectType::FactorLimit);
  static constexpr int kEffectCount =
      kFactorCount + static_cast<int>(BuffEffectType::RateLimit) - static_cast<int>(BuffEffectType::RateBegin);
  static size_t IndexOf(BuffTargetType target, BuffEffectType effect);

  std::array<Entry, 2 * kEffectCount> mEntries;
  std::map<int, float> mParams;
  std::map<BuffTag, int> mTags;
};

}  // namespace kestrow
