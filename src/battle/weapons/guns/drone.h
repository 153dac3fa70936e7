#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "core/events/event_manager.h"
#include "engine/scene/component.h"

namespace kestrow {

class BehaviorTree;
class Player;
class WeaponProperty;

/// The soldier's third weapon: it hovers over his shoulder and by itself aims, fires and reloads. There is one at a
/// time; a new one destroys the old.
class Drone : public Component {
 public:
  static Drone* GetInstance();

  void Init(std::shared_ptr<WeaponProperty> weapon, Player& owner);

  /// Fires one bullet, which passes through `safe`.
  void CreateBullet(Vec3 fromPos, Vec3 direct, Ref<Node> safe);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  EventTable Handlers();
};

}  // namespace kestrow
