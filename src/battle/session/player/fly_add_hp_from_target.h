#pragma once

#include <array>

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Shows health being drawn from an enemy: two wisps that part and meet again as they speed toward the soldier. It
/// heals nothing, flies on real time, and removes itself on arrival.
class FlyAddHpFromTarget : public Component {
 public:
  void SetParam(const Vec3& fromPos, Ref<Node> to, const std::array<Ref<Node>, 2>& wisps);

 protected:
  void OnFrame() override;

 private:
  void Spread(float width) const;

  Ref<Node> mTo;
  std::array<Ref<Node>, 2> mWisps;
  float mSpeed = 0.f;
  bool mHaveMet = false;
};

}  // namespace kestrow
