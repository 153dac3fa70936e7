/*
 * Builds the mesh once on enabling, then a routine rebuilds it in the background until the
 * component is disabled.
 */
#include "battle/session/stage/nav_mesh_builder_com.h"

#include "engine/nav/nav_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(NavMeshBuilderCom);

namespace {
constexpr float kBuildInterval = 0.5f;
}

void NavMeshBuilderCom::Describe(Fields& f) {
  f("Tracked", mTracked);
  f("Size", mSize);
}

Vec3 NavMeshBuilderCom::QuantizedCenter() const {
  const Vec3 grid = 0.1f * mSize;
  // With a size of 80 the grid is 8, so x = 13 gives 8 and x = -1 gives -8.
  return grid * glm::floor((mTracked ? mTracked : GetNode())->Position() / grid);
}

void NavMeshBuilderCom::OnEnable() {
  Service<NavWorld>().Build(QuantizedCenter(), mSize);
  mBuilding = StartRoutine(KeepBuilding());
}

void NavMeshBuilderCom::OnDisable() {
  StopRoutine(mBuilding);
  Service<NavWorld>().Clear();
}

Routine NavMeshBuilderCom::KeepBuilding() {
  NavWorld& world = Service<NavWorld>();
  for (;;) {
    co_await Seconds(kBuildInterval);
    world.BuildAsync(QuantizedCenter(), mSize);
    while (world.IsBuilding()) co_await NextFrame();
    // Set after the first background build, not after the one in OnEnable.
    mIsReady = true;
  }
}

}  // namespace kestrow
