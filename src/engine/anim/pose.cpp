/*
 * Blends whole poses bone by bone, and bends a two-bone arm towards a goal by placing the elbow
 * first and then turning each bone in order from the shoulder down.
 */
#include "engine/anim/pose.h"

namespace kestrow {

void BlendToward(Pose& pose, const Pose& other, float share) {
  // `other` must have at least as many bones as `pose`.
  for (size_t i = 0; i < pose.size(); ++i) {
    pose[i].position = Lerp(pose[i].position, other[i].position, share);
    pose[i].rotation = Lerp(pose[i].rotation, other[i].rotation, share);
    pose[i].scale = Lerp(pose[i].scale, other[i].scale, share);
  }
}

void ReachFor(Node& hand, const Node& goal, float weight) {
  const Ref<Node> forearm = hand.Parent();
  const Ref<Node> upperArm = forearm ? forearm->Parent() : nullptr;
  if (!upperArm) return;

  const Vec3 shoulder = upperArm->Position();
  // Target and hand rotation are worked out before any bone turns, because turning the arm carries
  // the hand along.
  const Vec3 target = Lerp(hand.Position(), goal.Position(), weight);
  const Quat handRotation = Slerp(hand.Rotation(), goal.Rotation(), weight);
  const Vec3 upper = forearm->Position() - shoulder;
  const float upperLength = Length(upper);
  const float lowerLength = Distance(forearm->Position(), hand.Position());
  const Vec3 toTarget = Normalize(target - shoulder);
  if (toTarget == kZero) return;

  // The elbow lies on the circle where the spheres around the shoulder and the target meet.
  const float reach = Distance(shoulder, target);
  // By the law of cosines, lengths 3 and 4 with a reach of 5 put the elbow 1.8 along and 2.4
  // outward. The clamp straightens the arm when the target is too far, and keeps the root below
  // from going negative.
  const float along = Clamp((reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach),
                            -upperLength, upperLength);
  Vec3 outward = Normalize(upper - toTarget * Dot(upper, toTarget));
  // A straight arm has no bend to keep, so a direction across it is chosen.
  if (outward == kZero) outward = Normalize(Cross(toTarget, upperArm->Right()));
  const Vec3 elbow = toTarget * along + outward * std::sqrt(upperLength * upperLength - along * along);

  upperArm->SetRotation(FromToRotation(upper, elbow) * upperArm->Rotation());
  // Read again, since turning the upper arm has moved the elbow.
  const Vec3 joint = forearm->Position();
  forearm->SetRotation(FromToRotation(hand.Position() - joint, target - joint) * forearm->Rotation());
  hand.SetRotation(handRotation);
}

}  // namespace kestrow
