#pragma once

#include "battle/enemies/ai_buff_type.h"
#include "battle/session/actors/actor.h"
#include "core/events/event_manager.h"

namespace kestrow {

class Human;

/// A doctor's flask. It waits in its thrower's hand, flies along a curve that ends on the point it was thrown at, and
/// gives its buff to the first other enemy that it passes within reach of. The soldier is never touched by it.
class Pharmacy : public Actor {
 public:
  /// Makes a healing flask, or a rage flask, in `owner`'s hand once its model has loaded.
  static void CreatePharmacy(Ref<Human> owner, bool isAddBlood, Vec3 pos, Delegate<void(Pharmacy&)> created);

  void Initialize() override;
  void StartThrow(Vec3 fromPos, Vec3 targetPos, float ySpeed, Ref<Human> owner);
  /// Ends the aimed flight: it falls on along its curve, past the point that it was thrown at.
  void BoomOK() { mCurrentFlyTime = kSpentTime; }
  AIBuffType BuffType() const { return mBuffType; }
  float FlyTime() const { return mFlyTime; }
  float StartSpeed() const { return mVyStart; }

  Ref<Human> Instigator;
  Vec3 LastAimingPoint{0.f};

 protected:
  void OnFixedStep() override;
  void OnDestroy() override;

 private:
  static constexpr float kSpentTime = 2;

  EventTable Handlers();
  void TakeInHand();
  /// True when it has given its buff.
  bool TouchEnemy();

  float mFlyTime = 2;
  float mCurrentFlyTime = 0;
  float mVyStart = 1;
  float mVx = 0, mVz = 0, mG = 0;
  AIBuffType mBuffType = AIBuffType::Cure;
  Vec3 mThrowPoint{0.f};
  bool mIsThrow = false;
  Ref<Human> mOwner;
};

}  // namespace kestrow
