#pragma once

#include <memory>

#include "base/ref.h"
#include "engine/scene/layers.h"

namespace kestrow {

class RigidBody;

/// Steps the enabled bodies after every fixed step. While there are none it does no work at all.
class DynamicsWorld : public Tracked {
 public:
  DynamicsWorld();
  ~DynamicsWorld();

  void Add(RigidBody& body);
  void Remove(RigidBody& body);

  LayerMask obstacleLayers = LayerMask::Only(Layers::kDefault);

 private:
  struct Simulation;

  void Step();

  std::unique_ptr<Simulation> mSimulation;
};

}  // namespace kestrow
