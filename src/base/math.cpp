/*
 * Interpolation, angle and rotation helpers on top of glm. Angles come in and go out in degrees
 * and are radians only inside. Degenerate input, such as equal bounds or a vector without
 * direction, gets a fixed answer instead of a division by zero. The rotation builders lean on each
 * other: `LookRotation` falls back on `FromToRotation`, and that on `AngleAxis`.
 */
#include "base/math.h"

#include <cmath>

namespace kestrow {
namespace {

constexpr float kTiny = 1e-5f;

// Expects a unit vector. Near vertical, the cross product with up would vanish, so forward takes
// over.
Vec3 AnyPerpendicular(Vec3 v) { return Normalize(Cross(std::abs(v.y) < 0.9f ? kUp : kForward, v)); }

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
  const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  const float share = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
  // round.
  return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down handles negatives: -30 with length 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which must become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters for a negative step, which would otherwise divide by zero.
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // A limit of 30 on an angle of 90 gives a share of 1/3; `Slerp` clamps it, so there is no
  // overshoot.
  return angle <= 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Vec2 Normalize(Vec2 v) {
  const float length = Length(v);
  return length > kTiny ? v / length : Vec2(0);
}

Vec3 Normalize(Vec3 v) {
  const float length = Length(v);
  return length > kTiny ? v / length : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
  // Rounding can push the cosine past 1, where `acos` gives NaN.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float Angle(const Quat& from, const Quat& to) {
  return 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // Positive from forward to right about up: +90.
  return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
  const Mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  // Column 2 is the turned forward axis, so positive pitch looks down.
  Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
  // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalize(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalize(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 x = Normalize(Cross(up, z));
  // With `forward` along `up` there is no sideways axis.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalize(from);
  const Vec3 b = Normalize(to);
  if (a == kZero || b == kZero) return kNoRotation;
  // For opposite vectors, both parts of the quaternion below vanish; any perpendicular axis serves
  // for the half turn.
  if (Dot(a, b) < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(a));
  return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace kestrow
