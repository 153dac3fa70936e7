/*
 * Keeps a node's local pose and works out its world pose from the chain of parents. The world
 * setters convert their value through the parent and end in the local setters. Those mark the node
 * and all below it stale, and `UpdateWorld` rebuilds the cached matrix and rotation and clears the
 * mark.
 */
#include "engine/scene/node.h"

namespace kestrow {

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(mPosition, position) != position) MarkWorldStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(mRotation, rotation) != rotation) MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(mScale, scale) != scale) MarkWorldStale();
}

void Node::SetLocalPose(Vec3 position, const Quat& rotation, Vec3 scale) {
  mPosition = position;
  mRotation = rotation;
  mScale = scale;
  MarkWorldStale();
}

// Multiplied axis by axis without regard to rotation: a scale of 2 over a scale of 3 gives 6 on
// that axis, however the child is turned.
Vec3 Node::WorldScale() const { return mParent ? mParent->WorldScale() * mScale : mScale; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
  // The conjugate undoes a rotation only at unit length, so the result is normalized before it is
  // stored.
  SetLocalRotation(glm::normalize(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation));
}

void Node::LookAt(Vec3 point, Vec3 up) {
  // The direction is zero when the point is the node's own position; the rotation then stays as it
  // was.
  const Vec3 direction = Normalize(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

// Undone level by level rather than by an inverse matrix: a scale of 0 then gives 0, not NaN.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
  // Undoes position, then rotation, then scale. With no parent or rotation, position 10 and scale
  // 2, world 14 becomes (14 - 10) / 2 = 2.
  Vec3 local = glm::conjugate(mRotation) * ((mParent ? mParent->InverseTransformPoint(world) : world) - mPosition);
  for (int axis = 0; axis < 3; ++axis) local[axis] = mScale[axis] != 0 ? local[axis] / mScale[axis] : 0;
  return local;
}

// Below a stale node all are stale, so the walk stops at the first one.
void Node::MarkWorldStale() {
  if (std::exchange(mIsWorldStale, true)) return;
  for (const auto& child : mChildren) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
  const Mat4 local = ComposeMatrix(mPosition, mRotation, mScale);
  mWorld = mParent ? mParent->WorldMatrix() * local : local;
  mWorldRotation = mParent ? mParent->mWorldRotation * mRotation : mRotation;
  // The parent has to be fresh by now: a stale parent above a fresh child would stop
  // `MarkWorldStale` before it reached the child.
  mIsWorldStale = false;
}

}  // namespace kestrow
