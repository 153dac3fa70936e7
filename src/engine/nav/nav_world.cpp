#include "engine/nav/nav_world.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {

KESTROW_COMPONENT(NavMeshSource);

namespace {
constexpr int kAsyncBuildFrames = 15;
}

void NavMeshSource::Describe(Fields& f) { f("floor", floor); }

void NavMeshSource::AppendTriangles(std::vector<Vec3>& corners) const {
  for (const auto& collider : GetNode()->GetComponentsInChildren<Collider>()) {
    // What can be knocked about would have the mesh rebuilt all the time.
    if (collider->IsEnabled() && !collider->trigger && !collider->AttachedBody()) collider->AppendTriangles(corners);
  }
  if (floor == Vec2(0.f)) return;
  for (const Vec2& at : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
    corners.push_back(GetNode()->TransformPoint(Vec3(at.x * floor.x, 0.f, at.y * floor.y) / 2.f));
  }
}

NavWorld::NavWorld() { Engine::Subscribe(Phase::Navigation, {this, &NavWorld::Step}); }

bool NavWorld::CollectSources(const Vec3& center, const Vec3& size) {
  NavGeometry geometry{{}, center, size};
  for (const auto& source : Scenes::FindAllOfType<NavMeshSource>()) source->AppendTriangles(geometry.triangles);
  if (geometry == mGeometry) return false;
  mGeometry = std::move(geometry);
  return true;
}

void NavWorld::Build(const Vec3& center, const Vec3& size) {
  if (IsBuilding()) mMesh = mPending.get();
  if (CollectSources(center, size)) mMesh = std::make_unique<NavMesh>(mGeometry);
}

void NavWorld::BuildAsync(const Vec3& center, const Vec3& size) {
  if (IsBuilding() || !CollectSources(center, size)) return;
  mPending = std::async(std::launch::async, [geometry = mGeometry] { return std::make_unique<NavMesh>(geometry); });
  mFramesUntilPending = kAsyncBuildFrames;
}

void NavWorld::Clear() {
  mPending = {};
  mMesh.reset();
  mGeometry = {};
}

void NavWorld::Step() {
  if (IsBuilding() && --mFramesUntilPending <= 0) mMesh = mPending.get();
  const float deltaTime = Time::Delta();
  if (!mMesh || deltaTime <= 0.f) return;
  mPositions.clear();
  for (const NavAgent* agent : mAgents) mPositions.push_back(agent->GetNode()->Position());
  for (size_t i = 0; i < mAgents.size(); ++i) {
    NavAgent& agent = *mAgents[i];
    if (agent.IsUnderWay()) agent.Move(*mMesh, CrowdingAround(agent, mPositions[i]), deltaTime);
  }
}

/// The way out of the other agents that this one touches, from 0 to about 1 long.
Vec3 NavWorld::CrowdingAround(const NavAgent& agent, const Vec3& position) const {
  Vec3 push(0.f);
  for (size_t i = 0; i < mAgents.size(); ++i) {
    const Vec3 away = (position - mPositions[i]) * Vec3(1.f, 0.f, 1.f);
    const float room = (agent.radius + mAgents[i]->radius) * 1.5f;
    if (mAgents[i] == &agent || glm::dot(away, away) >= room * room) continue;
    push += Normalize(away) * (1.f - glm::length(away) / room);
  }
  return push;
}

}  // namespace kestrow
