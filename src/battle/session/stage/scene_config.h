#pragma once

#include <string>

namespace kestrow {

class Node;

/// A stage's layout: a template with one child for each list of markers ("MeshList", "SpawnPointList", ...), whose
/// children are the markers themselves, with their point components (scene_points.h).
class SceneConfig {
 public:
  static std::string AddressOf(int sceneId);

  /// Copies the layout's markers into the scene: one of the finish points, now and then one of the explosives, the
  /// skill machines only for a stage with a skill roll, no lights, and all the rest.
  static void Build(const Node& layout, bool hasSkillRoll);
};

}  // namespace kestrow
