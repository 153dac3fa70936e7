#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "core/events/event_manager.h"
#include "engine/ai/behavior_tree.h"
#include "engine/scene/component.h"

namespace kestrow {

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
  void OnMissionStart();
  void OnIceStop() { StartRoutine(StartWhenThawed()); }
  Routine StartWhenThawed();
  void StopTree();

  bt::NodePtr BuildTree();
  void StartReload();
  void StartAim();
  void CountDown(const char* key, int nextState);
  Ref<Node> AimTarget();
  void ToFireN();
  void FireNoLookAt(const std::vector<Vec3>& directions);

  std::shared_ptr<WeaponProperty> mWeapon;
  Ref<Player> mOwner;
  Ref<Node> mFirePos;
  std::unique_ptr<bt::Root> mTree;
  bool mIsAIStart = false;
  float mTimeLast = 0.f;
  float mTimePerUpdate = 0.f;
  float mFireTime = 0.f;
  float mSpread = 0.f;
};

}  // namespace kestrow
