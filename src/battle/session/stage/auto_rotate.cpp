/*
 * Turns props in fixed steps in two ways: some add a small turn to their present rotation, others
 * set an angle computed from the clock.
 */
#include "battle/session/stage/auto_rotate.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace kestrow {

KESTROW_COMPONENT(AutoRotate);
KESTROW_COMPONENT(AutoRotateLocalX);
KESTROW_COMPONENT(AutoRotateLocalY);
KESTROW_COMPONENT(AutoRotateLocalZ);

void RotatingProp::Describe(Fields& f) { f("Speed", Speed); }

void AutoRotate::Describe(Fields& f) {
  RotatingProp::Describe(f);
  f("Axsis", Axsis);
}

void AutoRotate::OnFixedStep() {
  // Multiplying from the left turns about the world axis; normalizing stops rounding errors from
  // building up.
  GetNode()->SetRotation(glm::normalize(AngleAxis(Speed * Time::kFixedStep, Axsis) * GetNode()->Rotation()));
}

void AutoRotateLocalX::OnFixedStep() {
  // Multiplying from the right turns about the node's own axis.
  GetNode()->SetLocalRotation(glm::normalize(GetNode()->LocalRotation() * AngleAxis(Speed * Time::kFixedStep, kRight)));
}

void AutoRotateLocalY::OnFixedStep() {
  const Vec3 angles = GetNode()->LocalEuler();
  // At speed 20, the angle is 60 degrees at 3 seconds.
  GetNode()->SetLocalEuler({angles.x, Speed * Time::Now(), angles.z});
}

void AutoRotateLocalZ::OnStart() { mOldLocalRotate = GetNode()->LocalEuler(); }

void AutoRotateLocalZ::OnFixedStep() {
  GetNode()->SetLocalEuler({mOldLocalRotate.x, mOldLocalRotate.y, Speed * Time::Now()});
}

}  // namespace kestrow
