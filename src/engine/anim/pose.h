#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/node.h"

namespace kestrow {

/// A bone's place under its parent.
struct BonePose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
};

/// One entry for each bone of a controller.
using Pose = std::vector<BonePose>;

/// Moves every bone of `pose` that share of the way to `other`.
void BlendToward(Pose& pose, const Pose& other, float share);

/// Bends the two bones above `hand` so that it lies on `goal`, or as near as the arm reaches, and turns it like the
/// goal. The elbow keeps pointing the way it did. `weight` is the share of the correction that is made.
void ReachFor(Node& hand, const Node& goal, float weight);

}  // namespace kestrow
