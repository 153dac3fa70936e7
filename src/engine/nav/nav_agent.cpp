/*
 * Steers a node along the corners of a planned path. SetDestination fills mCorners from the
 * current mesh; Move then asks WantedVelocity for a direction and pace, eases mVelocity towards it
 * and slides the node over the mesh. Enabled agents are listed in NavWorld, and disabling one
 * drops its path and its speed.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/nav_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(NavAgent);

namespace {

constexpr float kCornerRadius = 0.25f;
constexpr float kArrivalRadius = 0.02f;
/// Within this distance of its goal an agent stops making room for others, so that it always gets there.
constexpr float kFinalApproach = 1.f;

const NavMesh* CurrentMesh() { return Service<NavWorld>().Mesh(); }
// Drops the height, so that a node standing above or below a corner can still reach it.
Vec3 Flat(const Vec3& v) { return {v.x, 0.f, v.z}; }

}  // namespace

void NavAgent::Describe(Fields& f) {
  f("speed", speed);
  f("acceleration", acceleration);
  f("angularSpeed", angularSpeed);
  f("radius", radius);
  f("updateRotation", updateRotation);
}

void NavAgent::OnEnable() { Service<NavWorld>().mAgents.push_back(this); }

void NavAgent::OnDisable() {
  std::erase(Service<NavWorld>().mAgents, this);
  mCorners.clear();
  mVelocity = Vec3(0.f);
}

bool NavAgent::IsOnNavMesh() const { return IsLive() && CurrentMesh() && CurrentMesh()->Sample(GetNode()->Position()); }

NavPathStatus NavAgent::CalculatePath(const Vec3& destination) const {
  return CurrentMesh() ? CurrentMesh()->FindPath(GetNode()->Position(), destination).status : NavPathStatus::Invalid;
}

bool NavAgent::SetDestination(const Vec3& destination) {
  mCorners.clear();
  if (CurrentMesh()) mCorners = CurrentMesh()->FindPath(GetNode()->Position(), destination).corners;
  // Reversed so that the next corner is last and pop_back removes it cheaply.
  std::ranges::reverse(mCorners);
  return HasPath();
}

bool NavAgent::Warp(const Vec3& position) {
  const auto onMesh = CurrentMesh() ? CurrentMesh()->Sample(position) : std::nullopt;
  GetNode()->SetPosition(onMesh.value_or(position));
  mCorners.clear();
  mVelocity = Vec3(0.f);
  return onMesh.has_value();
}

Vec3 NavAgent::WantedVelocity(const Vec3& position, const Vec3& crowding, float deltaTime) {
  const auto distance = [&] { return glm::length(Flat(mCorners.back() - position)); };
  // The radius grows with the step so that a fast agent doesn't jump past a corner and turn back:
  // at speed 3.5 and a frame of 0.1 seconds it is 0.35 instead of 0.25.
  const float passing = std::max(kCornerRadius, speed * deltaTime);
  while (HasPath() && distance() < (mCorners.size() > 1 ? passing : kArrivalRadius)) mCorners.pop_back();
  // Wanting no velocity is not an instant halt; Move brakes at the agent's acceleration.
  if (!HasPath() || mIsStopped) return Vec3(0.f);

  const Vec3 ahead = Normalize(Flat(mCorners.back() - position));
  const bool isLast = mCorners.size() == 1;
  // The root slows the agent ahead of its goal: with speed 3.5 and acceleration 20 it takes over
  // about 0.61 from the end. The last term keeps one frame's step from overshooting.
  const float pace = isLast ? std::min({speed, std::sqrt(acceleration * distance()), distance() / deltaTime}) : speed;
  if (isLast && distance() < kFinalApproach) return ahead * pace;
  // Only the sideways part of the crowding counts, and whoever is dead ahead is passed on the right.
  const Vec3 right(ahead.z, 0.f, -ahead.x);
  // A crowding of length 0.25 adds half as much sideways as ahead; from 0.5 on it adds as much, a
  // turn of 45 degrees. Normalizing afterwards keeps the pace.
  const float side = glm::dot(crowding, right) < 0.f ? -1.f : 1.f;
  return Normalize(ahead + right * side * std::min(glm::length(crowding) * 2.f, 1.f)) * pace;
}

void NavAgent::Move(const NavMesh& mesh, const Vec3& crowding, float deltaTime) {
  Node& node = *GetNode();
  const Vec3 position = node.Position();
  mVelocity = MoveTowards(mVelocity, WantedVelocity(position, crowding, deltaTime), acceleration * deltaTime);
  if (mVelocity == Vec3(0.f)) return;
  // A node that stands beside the mesh walks onto it instead of jumping there.
  const Vec3 onMesh = mesh.Slide(position, position + mVelocity * deltaTime);
  // Velocity is flat, but a step up a 45 degree slope is about 1.41 times as long. The factor 1.5
  // leaves room for that and still limits the walk back to the mesh.
  node.SetPosition(MoveTowards(position, onMesh, glm::length(mVelocity) * deltaTime * 1.5f));
  if (updateRotation) {
    node.SetRotation(RotateTowards(node.Rotation(), LookRotation(mVelocity), angularSpeed * deltaTime));
  }
}

}  // namespace kestrow
