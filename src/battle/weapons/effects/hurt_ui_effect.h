#pragma once

#include "base/bounds.h"
#include "battle/session/actors/hurt_types.h"
#include "core/pools/effect_cache.h"

namespace kestrow {

/// A damage number that jumps off the place of a hit, hangs for a moment and drops. Its template holds a text and may
/// hold an animator, which starts again with each number.
class HurtUIEffect : public EffectBase {
 public:
  /// Starts the number where `follow` is now; it does not follow later moves.
  void InitText(int hurtNum, const Node& follow);

  void OnUpdate() override;
  /// The box of its digits where the number comes to rest once its jump is over, in the battle screen's space.
  Rect RestingBox() const;

 private:
  void Place();
  /// `pop`: how much larger than at rest the number springs up.
  void KeepClearOfOthers(float pop);

  Vec3 mFollowPos{0.f};
  Vec2 mJumpSpeed{0.f};
  Vec2 mOffset{0.f};
  /// Half the size of its digits at rest.
  Vec2 mHalfSize{0.f};
  float mUseTime = 0.f;
};

struct HurtUICache : EffectCache<HurtUICache, HurtUIEffect> {
  /// Shows a number at `follow`, in the battle screen's style for `type`. False while the pools are off.
  bool Spawn(const Node& follow, int hurtNum, EBehurtType type, float lifeTime);
};

}  // namespace kestrow
