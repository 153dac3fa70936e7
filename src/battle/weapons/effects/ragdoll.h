#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Hands a ragdoll that has fallen to the moving ground of a vehicle stage. `Utils::CreateRagdoll` makes the ragdoll.
class RigidBodyScript : public Component {
 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Node> mPelvis;
};

/// Replaces its figure by a ragdoll in its first frame, to try out a ragdoll template.
class TestRagdoll : public Component {
 protected:
  void OnStart() override;
};

/// Binds the swapped parts of its figure to the figure's skeleton in its first frame.
class MeshOrderBone : public Component {
 protected:
  void OnStart() override;
};

}  // namespace kestrow
