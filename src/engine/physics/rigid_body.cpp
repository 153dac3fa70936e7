/*
 * Enters bodies in the dynamics world while they are enabled, keeps their velocity changes for its
 * next step, and supplies the rotation that a joint's limits count from.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(RigidBody);
KESTROW_COMPONENT(CharacterJoint);

void RigidBody::Describe(Fields& f) { f("mass", mass); }

void RigidBody::OnEnable() { Service<DynamicsWorld>().Add(*this); }
void RigidBody::OnDisable() { Service<DynamicsWorld>().Remove(*this); }

void RigidBody::AddImpulse(const Vec3& impulse) {
  // Impulses given between two steps add up: at mass 2, two of 4 raise the velocity by 4.
  if (mass > 0.f) SetVelocity(mVelocity + impulse / mass);
}

void RigidBody::SetVelocity(const Vec3& velocity) {
  mVelocity = velocity;
  mVelocityWasSet = true;
}

void CharacterJoint::Describe(Fields& f) {
  f("axis", axis);
  f("swing", swing);
  f("twist", twist);
  f("bend", bend);
}

void CharacterJoint::OnCreate() { mRestRotation = GetNode()->LocalRotation(); }

Quat CharacterJoint::NeutralRotation() const { return mRestRotation * FromEuler(bend); }

}  // namespace kestrow
