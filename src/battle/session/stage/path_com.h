#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

/// A curve through anchor points, kept as a list of sampled world positions.
class BezierCurve : public Component {
 public:
  /// An anchor in the node's space. Its handles are offsets from it; a zero one does not bend the curve.
  struct BezierPoint {
    void Describe(Fields& f);

    Vec3 position{0.f};
    Vec3 handle1{0.f};  ///< Toward the previous anchor.
    Vec3 handle2{0.f};  ///< Toward the next.
  };

  void Describe(Fields& f) override;
  /// The first anchor, then `resolution` points for each segment. Empty with fewer than two anchors.
  std::vector<Vec3> Sample() const;

  std::vector<BezierPoint> points;
  int resolution = 30;
  bool close = false;
};

/// Moves a node round and round the curve on its own node, a fixed distance every frame. Until it is given a node it
/// moves a plain cube, so that a path can be watched in the running scene.
class PathCom : public Component {
 public:
  void Init(Ref<Node> target, float speed);
  /// One step; `onRound` runs each time the path wraps around.
  void DoUpdateMove(const Action& onRound);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::vector<Vec3> mPoints;
  Ref<Node> mTarget;
  float mSpeed = 1.f;
  size_t mNext = 1;
  Vec3 mLastOldPos{0.f};
};

}  // namespace kestrow
