#pragma once

#include <memory>

#include "base/math.h"
#include "core/events/event_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/view.h"

namespace kestrow {

class Image;
class WeaponProperty;

/// The crosshair. It owns the aim ray, turns each shot into scattered directions, and shows spread, target and hits.
/// The battle screen includes its layout, "Builds/gameplay/crosshair".
class BattleFrontSight : public View {
 public:
  struct Aim {
    /// The target's id; 0 for something dead or unowned, -1 for nothing.
    int id = -1;
    /// The enemy's node, when the ray rests on a person.
    Ref<Node> target;
    bool isEnemy = false;
    Vec3 direct{0.f};
  };

  /// Casts the aim ray, and announces when it comes onto a person or leaves him.
  static Aim CheckEnemyRay();
  /// Where the weapon points: the view's direction without the shake of the shots.
  static Vec3 GetAimDirect();
  /// `direction` turned at random by at most `accuracy` degrees.
  static Vec3 GetRandomDirection(const Vec3& direction, float accuracy);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  EventTable Handlers();
  void onFire(float spread, int bulletCount);
  void onChangeAccuracy(float spread);
  void onReadyFire(bool onTarget) { mIsChangeRed = onTarget; }
  void onStopFire() { mIsChangeRed = false; }
  void onReloadEnd();
  void onChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon);
  void onHitEnemy(Ref<Node> hit);
  void OnTakeAim();
  void OnCancelTakeAim();
  void OnBeHitted();
  void FollowShake();
  void BlendColor();

  Widget<CanvasGroup> mAssAndSub{this, "assAndSub"};
  Widget<CanvasGroup> mMachineGun{this, "machineGun"};
  Widget<CanvasGroup> mShotgun{this, "shotgun"};
  Widget<CanvasGroup> mSniperRifle{this, "sniperRifle"};
  Widget<CanvasGroup> mGrenadeLauncher{this, "grenadeLauncher"};
  Widget<Node> mEffect{this, "effect"};

  Ref<CanvasGroup> mCurrentSign;
  std::shared_ptr<WeaponProperty> mCurrentWP;
  bool mIsInAim = false;
  bool mIsChangeRed = false;
  float mRedTime = 0.f;
  float mLastHitTime = 0.f;
  float mHitIntensity = 0.f;
};

}  // namespace kestrow
