#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Keeps the navigation mesh up to date in a box around a tracked node, at most twice a second. A stage that has one
/// waits for `IsReady` before it makes its fighters.
class NavMeshBuilderCom : public Component {
 public:
  void Describe(Fields& f) override;

  bool IsReady() const { return mIsReady; }
  /// The middle of the box: the tracked node's position, snapped down to a tenth of the box.
  Vec3 QuantizedCenter() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine KeepBuilding();

  Ref<Node> mTracked;  ///< Its own node when empty.
  Vec3 mSize{80.f, 20.f, 80.f};
  bool mIsReady = false;
  RoutineHandle mBuilding;
};

}  // namespace kestrow
