/*
 * Starts an effect by setting its place, scale and state before its node becomes active.
 */
#include "core/pools/effect_cache.h"

namespace kestrow {

KESTROW_COMPONENT(EffectBase);

void EffectBase::Begin(Ref<Node> parent, Vec3 position, const Quat& rotation, float lifeTime) {
  SetParam(parent, position, rotation, lifeTime);
  if (parent) {
    // A parent scale of 2 gives 0.5; a zero axis gives 1, which avoids a division by zero.
    const auto inverse = [](float scale) { return scale == 0 ? 1 : 1 / scale; };
    const Vec3 scale = parent->LocalScale();
    GetNode()->SetLocalScale({inverse(scale.x), inverse(scale.y), inverse(scale.z)});
  }
  Reset();
  GetNode()->SetActive(true);
}

}  // namespace kestrow
