#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "battle/weapons/guns/recoil.h"
#include "battle/weapons/weapon_property.h"
#include "core/events/event_manager.h"
#include "engine/scene/component.h"

namespace kestrow {

class Animator;
class MagazineBullet;
class Player;
struct BulletLaunch;

/// The weapon of the aiming view. While it is up and the aim ray rests on a target it fires by itself; when its
/// magazine is empty it goes down and has the soldier reload.
class NearWeaponCom : public Component {
 public:
  /// Adds the kind of weapon that fits `type` to a weapon model.
  static Ref<NearWeaponCom> AddTo(Node& model, WeaponType type);

  /// `index` is its slot. `done` runs once its magazine model has loaded, or at once when it has none.
  void Init(std::shared_ptr<WeaponProperty> weapon, Player& owner, int index, Action done);

  const std::shared_ptr<WeaponProperty>& Property() const { return mWeapon; }

  /// Brings the weapon up.
  void CanFire();
  /// Puts it down.
  void In();
  /// Switches its node off.
  void ClearInfo();

  // Rounds.
  int GetCapacity() const { return std::max(mCapacity, 0); }
  int GetMaxCapacity() const { return mWeapon->CartridgeCapacity(); }
  bool IsFull() const { return mCapacity >= GetMaxCapacity(); }
  /// Fills the magazine without a word to the buffs, and ends a reload that was broken off.
  void SetFull();
  void SetHarfCapacity();
  /// Takes up a changed magazine size, and fills it.
  void UpdateCartridgeCapacity();
  /// Tints the rounds and the muzzle flash.
  void ChangeColor(bool tinted);
  /// In training the magazine never runs dry.
  void SetUnless5(bool on) { mIsUnless5 = on; }
  /// Unlimited ammunition.
  void SetUnless66(bool on) { mIsUnless66 = on; }

  // Reloading.
  float GetReloadTime() const { return mWeapon->ReloadTime(); }
  /// Notes when the soldier's reload, which starts now, will end.
  void SetStartReload();
  void StopReload() { mReloadEndTime = 0.f; }
  float GetReloadEndTime() const { return mReloadEndTime; }
  /// The end of a reload.
  void RoadWeapon();

  /// Fires one refracted or rebounding bullet, which passes through `safe`.
  void CreateBullet(Vec3 fromPos, Vec3 direct, Ref<Node> safe, int splitNum);

  /// A bullet of this weapon's shot `shot` has hit an enemy.
  void HittedEnemy(int shot, bool isHitHead, int killNum);

  void OnWeaponEject();
  /// The fire clip works the action.
  virtual void AddAmmo() {}

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnLateFrame() override;

  virtual void UseCapacity();
  /// Shows a full weapon.
  virtual void ShowRefilled();
  /// Turns a shot's directions into bullets. The last direction is the exact aim.
  virtual void onHit(const std::vector<Vec3>& directions);

  void SpendRounds(int rounds);
  /// Fires along `direction`, and the extra bullets of the buffs in a ring around `aim`.
  void FireAround(Vec3 direction, Vec3 aim, int shot);
  void ShowMuzzleFlash(const std::string& effect, Vec3 direction);

 private:
  enum class EWeaponState { normal, startReload, reloading };

  struct HittedInfo {
    bool hitted = false;
    bool hittedHead = false;
    int killNum = 0;
  };

  EventTable Handlers();
  void onShot(const std::vector<Vec3>& directions) { onHit(directions); }
  void onRotateCamera(float pitch) { mRecoil.DragBack(pitch); }

  void WarmUp();
  void LoadMagazine(Action done);
  void ShowMagazine(bool show);
  void PlayHandlingSound(const char* name);

  void CheckRed();
  bool TryToFire();
  bool CheckFire();
  void Fire();
  void PlayFireSounds(float interval);
  void SetAccuracy(float degrees);
  void EndFireAnimation();

  /// `used` is what the buffs are told has left the magazine; negative for a refill, and 0 to tell them nothing.
  void ChangeCapacity(int rounds, int used);
  void CheckNoCapacityChangeWeapon();
  void CheckReload();
  BulletLaunch LaunchOf(Vec3 startPos, Vec3 viewPos, Vec3 direction);
  Routine DelayStatistics(int shot);

  std::shared_ptr<WeaponProperty> mWeapon;
  Ref<Player> mOwner;
  int mIndex = 0;
  Ref<Animator> mAnimator;
  Ref<MagazineBullet> mMagazine;
  Ref<Node> mMuzzle;
  Ref<Node> mEjectionPort;

  // Firing.
  bool mCanFire = false;
  bool mIsOnTarget = false;
  bool mIsFiring = false;
  float mDrawDelay = 0.f;
  float mFirstShotDelay = 0.f;
  float mNextFireTime = 0.f;
  float mLastSoundTime = 0.f;
  float mFireAniTime = 0.1f;
  float mAccuracy = 0.f;
  float mAccuracyTime = 0.f;
  Recoil mRecoil;

  // Rounds.
  int mCapacity = 0;
  EWeaponState mWeaponState = EWeaponState::normal;
  float mReloadTime = 0.f;
  float mReloadEndTime = 0.f;
  bool mIsChangeColor = false;
  bool mIsUnless5 = false;
  bool mIsUnless66 = false;

  int mLastShot = 0;
  std::map<int, HittedInfo> mStatistics;
};

}  // namespace kestrow
