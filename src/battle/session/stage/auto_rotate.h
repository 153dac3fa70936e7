#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

/// The base of the props that turn by themselves, in fixed steps, while they are enabled.
class RotatingProp : public Component {
 public:
  void Describe(Fields& f) override;

  float Speed = 20.f;  ///< Degrees a second.
};

/// Spins in place about a world axis.
class AutoRotate : public RotatingProp {
 public:
  void Describe(Fields& f) override;

  Vec3 Axsis{0.f, 1.f, 0.f};

 protected:
  void OnFixedStep() override;
};

class AutoRotateLocalX : public RotatingProp {
 protected:
  void OnFixedStep() override;
};

/// Takes its angle from the clock, so props of one speed turn in step.
class AutoRotateLocalY : public RotatingProp {
 protected:
  void OnFixedStep() override;
};

/// Takes its angle from the clock, and keeps the tilt that it was placed with.
class AutoRotateLocalZ : public RotatingProp {
 public:
  AutoRotateLocalZ() { Speed = 200.f; }

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  Vec3 mOldLocalRotate{0.f};
};

}  // namespace kestrow
