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

/// Every source created outside a template, so that collecting them needs no walk through the whole scene.
std::vector<NavMeshSource*>& Created() {
  static std::vector<NavMeshSource*> created;
  return created;
}

/// The node's place in a walk down the tree: its root's index among the roots, then each child's index down to it.
/// Empty when the node is not in the world, or when it or a node above it is inactive.
std::vector<int> PlaceInTree(Ref<Node> node, size_t rootCount) {
  std::vector<int> place;
  for (; node; node = node->Parent()) {
    if (!node->IsActive()) return {};
    place.push_back(node->SiblingIndex());
  }
  if (place.empty() || place.back() >= static_cast<int>(rootCount)) return {};
  std::ranges::reverse(place);
  return place;
}

}  // namespace

NavMeshSource::~NavMeshSource() {
  if (mIsListed) std::erase(Created(), this);
}

void NavMeshSource::Describe(Fields& f) { f("floor", floor); }

void NavMeshSource::OnCreate() {
  if (!std::exchange(mIsListed, true)) Created().push_back(this);
}

std::vector<NavMeshSource*> NavMeshSource::InTree() {
  const size_t rootCount = Scenes::Roots().size();
  std::vector<std::pair<std::vector<int>, Ref<Node>>> nodes;
  for (NavMeshSource* source : Created()) {
    const Ref<Node> node = source->GetNode();
    if (!node || std::ranges::count(nodes, node, &decltype(nodes)::value_type::second) > 0) continue;
    if (std::vector<int> place = PlaceInTree(node, rootCount); !place.empty())
      nodes.emplace_back(std::move(place), node);
  }
  std::ranges::sort(nodes, {}, &decltype(nodes)::value_type::first);
  std::vector<NavMeshSource*> sources;
  for (const auto& [place, node] : nodes) {
    for (const Ref<NavMeshSource>& source : node->GetComponents<NavMeshSource>()) sources.push_back(source.Get());
  }
  return sources;
}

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
  for (const NavMeshSource* source : NavMeshSource::InTree()) source->AppendTriangles(geometry.triangles);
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
  mRadii.clear();
  for (const NavAgent* agent : mAgents) {
    mPositions.push_back(agent->GetNode()->Position());
    mRadii.push_back(agent->radius);
  }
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
    const float room = (agent.radius + mRadii[i]) * 1.5f;
    if (mAgents[i] == &agent || glm::dot(away, away) >= room * room) continue;
    push += Normalize(away) * (1.f - glm::length(away) / room);
  }
  return push;
}

}  // namespace kestrow
