/*
 * Turns anchors into a list of world positions and walks a node along that list by a fixed
 * distance a frame. The curve is sampled once, on creation, so moving the anchors or their node
 * later does not change the path. From then on the mover works only with the samples, the index of
 * the next one and the position it last reached.
 */
#include "battle/session/stage/path_com.h"

#include "core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(BezierCurve);
KESTROW_COMPONENT(PathCom);

namespace {

// Repeated interpolation between the control points. Two anchors without handles give a straight
// line, one handle a quadratic curve and two a cubic.
Vec3 PointBetween(const BezierCurve::BezierPoint& from, const BezierCurve::BezierPoint& to, float t) {
  std::vector<Vec3> controls{from.position};
  if (from.handle2 != kZero) controls.push_back(from.position + from.handle2);
  if (to.handle1 != kZero) controls.push_back(to.position + to.handle1);
  controls.push_back(to.position);
  for (; controls.size() > 1; controls.pop_back()) {
    for (size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = Lerp(controls[i], controls[i + 1], t);
  }
  return controls.front();
}

}  // namespace

void BezierCurve::BezierPoint::Describe(Fields& f) {
  f("position", position);
  f("handle1", handle1);
  f("handle2", handle2);
}

void BezierCurve::Describe(Fields& f) {
  f("points", points);
  f("resolution", resolution);
  f("close", close);
}

std::vector<Vec3> BezierCurve::Sample() const {
  if (points.size() < 2 || resolution < 1) return {};
  std::vector<Vec3> samples{GetNode()->TransformPoint(points.front().position)};
  // A closed curve has one more segment, from the last anchor back to the first: three anchors
  // make two segments open and three closed.
  for (size_t i = 0; i < points.size() - (close ? 0 : 1); ++i) {
    // Starts at 1 because the point at t = 0 is already the last sample. Three open anchors at
    // resolution 30 give 1 + 2 * 30 = 61 samples.
    for (int k = 1; k <= resolution; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(resolution);
      samples.push_back(GetNode()->TransformPoint(PointBetween(points[i], points[(i + 1) % points.size()], t)));
    }
  }
  return samples;
}

void PathCom::OnCreate() {
  if (const auto curve = GetComponent<BezierCurve>()) mPoints = curve->Sample();
  const Ref<Node> cube = Node::Create("Cube");
  const Ref<MeshRenderer> renderer = cube->AddComponent<MeshRenderer>();
  renderer->mesh = Mesh::Cube();
  renderer->SetMaterial(std::make_shared<Material>());
  Init(cube, 0.1f);
}

void PathCom::Init(Ref<Node> target, float speed) {
  mTarget = target;
  mSpeed = speed;
  mLastOldPos = target->Position();
  // Sample returns either nothing or at least two points, so index 1 exists whenever there is a
  // path. The target first heads there from wherever it stands.
  mNext = 1;
}

void PathCom::OnFrame() {
  if (mTarget) DoUpdateMove([] { Log::Info("Round"); });
}

void PathCom::DoUpdateMove(const Action& onRound) {
  if (mSpeed <= 0.f || mPoints.empty()) return Log::Info("speed 0 or bizier count 0");
  float sum = 0.f;
  for (size_t passed = 0; (sum += Distance(mLastOldPos, mPoints[mNext])) < mSpeed;) {
    mLastOldPos = mPoints[mNext];
    // Stops the loop when a whole round is shorter than one step, or when the samples all coincide
    // and the sum cannot grow.
    if (++passed >= mPoints.size()) return Log::Info("too short dis:{}", sum);
    if (++mNext == mPoints.size()) {
      // Sample 0 is skipped because on a closed curve it is the same place as the last one.
      mNext = 1;
      onRound();
    }
  }
  const float share = mSpeed / sum;
  mTarget->SetPosition(Lerp(mLastOldPos, mPoints[mNext], share));
  mTarget->SetRotation(LookRotation(Lerp(mTarget->Forward(), Normalize(mPoints[mNext] - mLastOldPos), share)));
  mLastOldPos = mTarget->Position();
}

}  // namespace kestrow
