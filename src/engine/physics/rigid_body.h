#pragma once

#include <cstdint>

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Lets its node fall and tumble in the fixed steps, in the shape of the colliders on it and below it that have no
/// body of their own. It bumps into the obstacle layers (`Physics::SetObstacleLayers`); without a collider it bumps
/// into nothing. Moving the node, or one above it, carries the body along.
class RigidBody : public Component {
 public:
  void Describe(Fields& f) override;

  /// Changes the velocity by `impulse` / `mass`.
  void AddImpulse(const Vec3& impulse);
  Vec3 Velocity() const { return mVelocity; }
  void SetVelocity(const Vec3& velocity);

  /// Read when the body is first stepped.
  float mass = 1.f;

  /// Moves on whenever a body is added to a node or taken off one, so that those who keep one found above a node know
  /// when to look again. Never 0.
  static uint64_t Era() { return sEra; }

 protected:
  void OnCreate() override { ++sEra; }
  void OnDestroy() override { ++sEra; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class DynamicsWorld;
  static inline uint64_t sEra = 1;
  Vec3 mVelocity{0.f};
  bool mVelocityWasSet = false;
};

/// Hangs its node's body from the nearest body above it, by a ball joint at the node's origin. The limits count from
/// the pose that the node has when the joint is created.
class CharacterJoint : public Component {
 public:
  void Describe(Fields& f) override;

  /// The local rotation that the limits are centred on.
  Quat NeutralRotation() const;

  /// Along the limb, in the node's space.
  Vec3 axis{0.f, -1.f, 0.f};
  /// How far the limb may lean and turn either way, in degrees.
  float swing = 45.f;
  float twist = 15.f;
  /// Turns the middle of those limits, in Euler degrees: a knee bends only one way.
  Vec3 bend{0.f};

 protected:
  void OnCreate() override;

 private:
  Quat mRestRotation{1.f, 0.f, 0.f, 0.f};
};

}  // namespace kestrow
