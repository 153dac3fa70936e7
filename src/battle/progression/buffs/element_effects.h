#pragma once

#include <vector>

#include "battle/session/player/stats/buff_effect_type.h"
#include "core/pools/effect_cache.h"

namespace kestrow {

/// What an element looks like on an enemy: one sub-effect for each level, counted from 1. A level that it lacks plays
/// nothing.
class EffectFire : public EffectBase {
 public:
  void Describe(Fields& f) override;

  /// Makes the particles rise from the enemy's body.
  void SetOwner(const Node& enemy);
  /// Shows that level and all below it.
  void PlayByLevel(int level) { Play(1, level); }
  void PlayOnlyLevel(int level) { Play(level, level); }

 private:
  void Play(int lowest, int highest);

  std::vector<Ref<Node>> mSubEffects;
};

class DebuffEffectCache : public EffectCache<DebuffEffectCache, EffectFire> {
 public:
  /// Stays on the enemy until it is freed. Null while pooling is off, and for an enemy without the bone "Bip001".
  Ref<EffectFire> Spawn(const Node& enemy, ElementType element);
};

enum class PlayerElementEffectType { Absorb, DiscipleI, DiscipleII };

/// The flourish on the soldier when he learns an element skill: one sub-effect for each type.
class PlayerElementEffect : public EffectBase {
 public:
  void Describe(Fields& f) override;
  void Reset() override;

  /// Answers for how many seconds it plays.
  float PlayByType(PlayerElementEffectType type);

 private:
  std::vector<Ref<Node>> mSubEffects;
};

class PlayerElementEffectCache : public EffectCache<PlayerElementEffectCache, PlayerElementEffect> {
 public:
  /// `parent` is the soldier's bone "Bip001". `DiscipleI` also leaves a glow on his body for good.
  void Spawn(Ref<Node> parent, PlayerElementEffectType type);
};

}  // namespace kestrow
