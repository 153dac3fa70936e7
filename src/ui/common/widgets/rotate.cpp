#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// Spins its node round the world's vertical.
class Rotate : public Component {
  static constexpr float kDegreesPerSecond = 100;

  void OnStart() override { mAngle = GetNode()->Euler(); }

  void OnFrame() override {
    mAngle.y = Repeat(mAngle.y + kDegreesPerSecond * Time::Delta(), 360);
    GetNode()->SetEuler(mAngle);
  }

  Vec3 mAngle{0};
};

}  // namespace

KESTROW_COMPONENT(Rotate);

}  // namespace kestrow
