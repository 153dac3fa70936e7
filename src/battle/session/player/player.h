#pragma once

#include <memory>
#include <span>
#include <string>

#include "battle/session/actors/human.h"
#include "battle/session/battle_hud.h"
#include "battle/session/player/drop_collection.h"
#include "battle/session/player/person_state.h"
#include "battle/session/player/stats/player_property.h"
#include "core/events/event_manager.h"

namespace kestrow {

class BuffContainer;
class Collider;
class PersonControl;

/// The player's soldier: the hub through which the screen, enemies, bullets and buffs reach his body, his stats, his
/// health and his loot. One lives through a whole battle.
class Player : public Human {
 public:
  enum class InvincibleOption {
    ResetTime,  ///< The new time replaces what is left.
    FillTime,   ///< The longer of the two is kept.
  };

  /// Set while a stage stands frozen, before it begins and after it is completed; enemies and the drone wait.
  static inline bool ICE = false;

  Player();
  ~Player() override;
  void Initialize() override;
  void Destroy() override;

  // Setting up, in this order.
  void InitBuffProperty();
  void InitProperty(PlayerProperty property);
  /// Requires: a running stage.
  void RecalcProperty();
  void Preload(Action done);
  void InitWeapons(WeaponSlots weapons, int startIndex, Action done);
  void LoadInitBuff();
  void OnGotoNextStage();
  /// He has arrived at the skill machine or the station, and at the end of the stage.
  void ReachSkillRoll();
  void ReachFinish();

  PersonControl& Body() const { return *mPersonControl; }
  PersonState GetPersonState() const;
  bool CanRotateCamera() const;
  bool IsBoat() const;
  /// Where enemies aim: at his cover while he is down behind it, else at his chest or his head.
  Vec3 GetBeHitPos();
  Vec3 GetBodyPos() const;
  /// Takes the aim away and sends him back to cover.
  void LostHold();

  void AddSkillBuff(int buffId);
  void AddWeaponBuff(int buffId);

  /// A weapon button: reloads the weapon in hand or changes to the other. False while he takes no orders.
  bool ClickGunBtn(bool isUseLeftWeapon);
  int GetCurrentWeaponIndex() const;
  const std::shared_ptr<WeaponProperty>& GetWeaponData() const;
  const std::shared_ptr<WeaponProperty>& GetDroneWeaponData() const { return mWeapons[2]; }
  void SelectWeapon(int index);
  /// Puts the carried weapon `changeIndexNum` into the slot `toIndex`.
  void ChangeWeaponInfo(int toIndex, int changeIndexNum);
  void SetHarfCapacity(int index);
  /// Whether his magazines never run dry, as in training.
  void SetAllWeaponUnless5(bool on);
  /// Gives him unlimited ammunition.
  void AddAmmunition();
  bool CheckIsFull(int index) const;
  void DoReloadAnimal();

  int BoomNum() const { return mBoomNum; }
  void AddBoom(int count);
  /// Throws a caught grenade, or else one of his own; `onThrown` runs when he does.
  void ThrowBoom(const Action& onThrown = {});
  /// He has caught an enemy's grenade.
  void AddTempBoom(Boom& grenade);
  Ref<Node> GetBoomHand() const;

  void EnemyDrop(std::span<const BaseItem> items, const Vec3& position, EnemyType enemyType);
  /// Draws the loot in once the stage is cleared.
  void CheckFly();
  void StartFly();
  void RegFlyOverCB(DropCollection::PickupNotice notice) { mFlyOverCB = std::move(notice); }

  /// An attack reaches him, at the collider `hitPos`.
  void BeHitted(Collider* hitPos, Human& owner, int crossCent, bool isBoomHurt);
  /// The one place where his HP changes.
  void HPChange(AddHpType type, int change);
  void AddBloodPercent(float percent);
  float GetBloodPercent() const;
  /// Holds back, and allows again, what buffs and time would give him.
  void StopAddAnything() { mCanAddSth = false; }
  void StartAddAnything() { mCanAddSth = true; }
  bool GetShelterIsDead();
  void AddShelterHp(int add);
  /// Requires: a running stage.
  void Revive();
  void SetInvincibleByTime(float time, InvincibleOption option);
  bool IsInvincible() const { return mNoHurt; }

  /// The stage is won and he is on his way out.
  bool IsWin() const { return mIsWin; }
  /// The camera is behind him, not at his eye.
  bool IsFar() const { return mIsFar; }

  std::unique_ptr<kestrow::BuffContainer> BuffContainer;
  std::shared_ptr<kestrow::BuffProperty> BuffProperty;
  PlayerProperty Property;
  bool Dead = false;
  /// The tutorial's switch: no attack reaches him.
  bool GuideNoHert = false;

 protected:
  void OnFrame() override;
  void OnFixedStep() override;
  void OnMessage(const Message& message) override;

 private:
  EventTable Handlers();
  EventTable EffectHandlers();

  // The course of a stage.
  void OnMissionInit();
  void OnMissionStart();
  void OnIceStop();
  void OnMissionComplete();
  void OnGotoSlotMachine();
  void OnGotoFinishPoint();
  void LeaveTheFight();
  Routine RushAway();
  void WatchBoatStop();

  void OnNearCamera();
  void OnFarCamera();
  void ShowBodyAfter(float delay, bool isShow);
  void OnSelectSkill(int skillId);
  void OnCapacityChange();
  void RefillGrenades();

  // Health.
  void OnMaxHpChanged();
  void OnAddHpByPercent(AddHpType type, float share);
  void OnAddHpByValue(AddHpType type, int amount);
  void OnAddHpFromTarget(Ref<Node> target);
  void OnAddShelterPoint(int amount);
  void OnAddShelterPointPercent(float share);
  void OnReviveSuccess();
  void onReLife(float share);
  void Die();
  void OnDeathPlayed();
  Routine DelayDead();

  void OnTriggerInvincible(float duration, float cooldown);
  void LoopInvincible(bool start);
  void TickInvincible();

  Ref<PersonControl> mPersonControl;
  WeaponSlots mWeapons;
  DropCollection mDrops{*this};
  DropCollection::PickupNotice mFlyOverCB;

  int mBoomNum = 0;
  float mBoomRefillTime = 0.f;
  bool mBoomRefillLocked = true;
  bool mHasTempBoom = false;
  Ref<Human> mTempBoomOwner;

  bool mIsInMission = false;
  bool mIsWin = false;
  bool mIsFar = true;
  RoutineHandle mShowBody;
  bool mCheckBoatSpeed = false;
  float mBoatLastZ = 0.f;

  bool mCanAddSth = true;
  int mShelterAdded = 0;
  bool mShelterIsDead = false;
  RoutineHandle mCurDelayDead;

  bool mNoHurt = false;
  float mInvincibleTimer = 0.f;
  float mNextInvincibleTime = 0.f;
  bool mLoopInvincibleWorking = false;
  Ref<Node> mNoHurtEffect;
};

}  // namespace kestrow
