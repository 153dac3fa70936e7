// The soldier's making, his weapons, grenades and loot.

#include "battle/session/player/player.h"

#include "battle/progression/buffs/buff_container.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/buffs/element_effects.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/person_control.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage_assets.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/utils.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Sets the soldier up and connects him to the battle: stage events and buff effects arrive through
// two handler tables, while orders about weapons are passed on to `PersonControl`, which moves the
// body. One `BuffProperty` is shared by the buff container, his stats and his weapons, so it must
// be created before either of the latter is set up. His grenade stock is kept here and refilled
// with time, and loot is gathered until the stage's last enemy is dead, when it is drawn in.
constexpr int kInitialBuffs[] = {20001, 20002};
/// Time refills his grenades up to this many.
constexpr int kRefilledGrenades = 3;
constexpr const char* kFootsteps = "r:sounds/NPC/NpcFootStep/NpcFootStep";
// Pairs the buff effects that show on his body with the aura each one gets; `OnSelectSkill` spawns
// nothing for other effects.
constexpr std::pair<BuffEffectType, PlayerElementEffectType> kElementAuras[] = {
    {BuffEffectType::ElementSkillAbsorb, PlayerElementEffectType::Absorb},
    {BuffEffectType::ElementSkillDiscipleI, PlayerElementEffectType::DiscipleI},
    {BuffEffectType::ElementSkillDiscipleII, PlayerElementEffectType::DiscipleII}};
// Far below the stage, where `Preload` can set off a grenade unseen.
const Vec3 kOutOfSight{0.f, -1000.f, 0.f};

}  // namespace

Player::Player() = default;
Player::~Player() = default;

// Built afresh on each call. `Initialize` and `Destroy` both use it, so an event added here is
// registered and unregistered alike.
EventTable Player::Handlers() {
  return {{EventName::EVENT_N_CAMERA, {this, &Player::OnNearCamera}},
          {EventName::EVENT_F_CAMERA, {this, &Player::OnFarCamera}},
          {EventName::EVENT_REVIVE_SUCCESS, {this, &Player::OnReviveSuccess}},
          {EventName::EVENT_CONTINUE_GAME, {this, &Player::OnGotoFinishPoint}},
          {EventName::EVENT_MISSION_GOTO_SLOT_MACHINE, {this, &Player::OnGotoSlotMachine}},
          {EventName::EVENT_MISSION_GOTO_FINISH_POINT, {this, &Player::OnGotoFinishPoint}},
          {EventName::EVENT_MISSION_INIT, {this, &Player::OnMissionInit}},
          {EventName::EVENT_MISSION_START, {this, &Player::OnMissionStart}},
          {EventName::EVENT_MISSION_ICE_STOP, {this, &Player::OnIceStop}},
          {EventName::EVENT_MISSION_COMPLETE, {this, &Player::OnMissionComplete}},
          {EventName::EVENT_PLAYER_ADD_HP_FROM_TARGET, {this, &Player::OnAddHpFromTarget}},
          {EventName::EVENT_SELECT_SKILL, {this, &Player::OnSelectSkill}}};
}

// These come through `BuffEventCenter` and not the general events, so they are registered and
// removed separately.
EventTable Player::EffectHandlers() {
  return {{EffectEvent::EVENT_CARTRIDGE_CAPACITY_CHANGED, {this, &Player::OnCapacityChange}},
          {EffectEvent::EVENT_MAX_HP_CHANGED, {this, &Player::OnMaxHpChanged}},
          {EffectEvent::EVENT_ADD_HP_BY_PERCENT, {this, &Player::OnAddHpByPercent}},
          {EffectEvent::EVENT_ADD_HP_BY_VALUE, {this, &Player::OnAddHpByValue}},
          {EffectEvent::EVENT_ADD_SHELTER_POINT, {this, &Player::OnAddShelterPoint}},
          {EffectEvent::EVENT_ADD_SHELTER_POINT_PERCENT, {this, &Player::OnAddShelterPointPercent}},
          {EffectEvent::EVENT_TRIGGER_INVINCIBLE_1, {this, &Player::OnTriggerInvincible}},
          {EffectEvent::EVENT_REVIVE_AND_ADD_HP_BY_PERCENT, {this, &Player::onReLife}}};
}

void Player::Initialize() {
  Type = EHumanType::player;
  IsPlayer = true;
  Events().Register(Handlers());
  BuffEventCenter::RegisterEffect(EffectHandlers());
  mPersonControl = GetNode()->AddComponent<PersonControl>();
  mPersonControl->Init(*this);
}

// Undoes `Initialize` and leaves the base class for last. Handlers go first, so that no event
// reaches a body already taken down.
void Player::Destroy() {
  Events().Unregister(Handlers());
  BuffEventCenter::UnregisterEffect(EffectHandlers());
  mPersonControl->Uninit();
  // Null if he is destroyed before `InitBuffProperty` has run.
  if (BuffContainer) BuffContainer->Uninit();
  Human::Destroy();
}

void Player::InitBuffProperty() {
  BuffProperty = std::make_shared<kestrow::BuffProperty>();
  BuffContainer = std::make_unique<kestrow::BuffContainer>();
  BuffContainer->Init(BuffProperty);
}

void Player::InitProperty(PlayerProperty property) {
  Property = std::move(property);
  // The stats that were moved in do not carry his buffs, so the shared object is attached before
  // the maximum HP is read.
  Property.BuffProperty = BuffProperty;
  // He begins with full health.
  CurHp = MaxHp = Property.MaxHp();
  Hud().UpdateBlood(CurHp, MaxHp, true);
}

void Player::RecalcProperty() { Property.CalcPowerFactor(Game::Stage()->SceneGenerator.FightingPower); }

/// What the first throw, hit and step need is loaded now, so that none of them comes late.
void Player::Preload(Action done) {
  // A real grenade is made, detached from its parent and detonated out of sight, so that a whole
  // throw is gone through once before the fight.
  Boom::CreateBoom(this, true, kOutOfSight, [](Boom& grenade) {
    grenade.GetNode()->SetParent(nullptr);
    grenade.SetPosition(kOutOfSight);
    grenade.DelayDetonate();
  });
  BattleSounds::Preload();
  LoadForBattle(
      {"r:Effects/buff/heal", "r:Effects/hitFXs/hitGlass_01", "r:Effects/hitFXs/hitMan_01",
       "r:Effects/hitFXs/hitMetal_01", "r:Effects/hitFXs/hitStone_01", "r:Effects/hitFXs/hitWood_01", kFootsteps},
      std::move(done));
}

void Player::InitWeapons(WeaponSlots weapons, int startIndex, Action done) {
  mWeapons = std::move(weapons);
  for (const auto& weapon : mWeapons) {
    // An empty slot stays null. The weapons point at the same buff values as the soldier, so a
    // buff taken later reaches them without being copied.
    if (weapon) weapon->BuffProperty = BuffProperty;
  }
  Hud().InitWeapons(mWeapons);
  Body().InitWeapon(mWeapons, startIndex, std::move(done));
}

// The fixed buffs go in as picked up ones, those of his equipment as weapon buffs. Without a buff
// container both calls do nothing, so `InitBuffProperty` must have run.
void Player::LoadInitBuff() {
  for (const int id : kInitialBuffs) AddSkillBuff(id);
  for (const int id : Property.WeaponBuffIdList) AddWeaponBuff(id);
}

void Player::AddSkillBuff(int buffId) {
  if (BuffContainer) BuffContainer->AddBuff(BuffType::PickupBuff, buffId);
}

void Player::AddWeaponBuff(int buffId) {
  if (BuffContainer) BuffContainer->AddBuff(BuffType::WeaponBuff, buffId);
}

// Only shows the aura: the skill leads to its buff, and the buff's effect type to an entry of
// `kElementAuras`. It does not add the buff itself. A skill or buff that is not in the tables is
// ignored.
void Player::OnSelectSkill(int skillId) {
  const GameConfigManager& tables = GameConfigManager::Instance();
  const SkillData* skill = tables.CfgSkill.Find(skillId);
  const BuffData* buff = skill ? tables.CfgBuff.Find(skill->relateBuffId) : nullptr;
  if (!buff) return;
  for (const auto& [effect, aura] : kElementAuras) {
    if (buff->effectType == static_cast<int>(effect))
      PlayerElementEffectCache::Instance().Spawn(GetNode()->Find("Bip001"), aura);
  }
}

PersonState Player::GetPersonState() const { return Body().GetPersonState(); }
bool Player::CanRotateCamera() const { return mIsInMission && Body().CanRotateCamera(); }
Vec3 Player::GetBodyPos() const { return Body().GetBodyPos(); }
void Player::LostHold() { Body().LostHold(); }

bool Player::IsBoat() const {
  // Between stages there is no vehicle to ask about, and the answer is false.
  const MainVehicle* vehicle = Game::Stage() ? Game::Stage()->ShelterManager->GetMainVehicle() : nullptr;
  return vehicle && vehicle->Type == MainVehicleType::Boat;
}

Vec3 Player::GetBeHitPos() {
  // Once the cover is destroyed it draws no more fire, and he is aimed at himself even while
  // crouching.
  if (Body().GetIsHideCrouch() && !GetShelterIsDead()) return Body().GetShelterPos();
  return Utils::RandomRange(0, 2) == 0 ? Body().GetBodyPos() : Body().GetHeadPos();
}

// The left button stands for slot 0, the other for slot 1. True means the order was passed on; a
// reload may still not start, for instance when the magazine is full.
bool Player::ClickGunBtn(bool isUseLeftWeapon) {
  const int slot = isUseLeftWeapon ? 0 : 1;
  if (!Body().IsCanControl() || Body().IsChangingWeapon() || !Body().GetNearWeaponCom(slot)) return false;
  slot == Body().WeaponIndex() ? Body().ReloadWeapon() : Body().ChangeWeapon(slot);
  return true;
}

int Player::GetCurrentWeaponIndex() const { return Body().WeaponIndex(); }
const std::shared_ptr<WeaponProperty>& Player::GetWeaponData() const { return Body().GetCurrentWP(); }
void Player::SelectWeapon(int index) { Body().SelectWeapon(index); }
void Player::ChangeWeaponInfo(int toIndex, int changeIndexNum) { Body().ChangeWeaponInfo(toIndex, changeIndexNum); }
void Player::SetHarfCapacity(int index) { Body().SetHarfCapacity(index); }
void Player::SetAllWeaponUnless5(bool on) { Body().SetAllWeaponUnless5(on); }
void Player::AddAmmunition() { Body().SetAllWeaponUnless66(true); }
bool Player::CheckIsFull(int index) const { return Body().CheckIsFull(index); }
void Player::DoReloadAnimal() { Body().DoReloadAnimal(); }
void Player::OnCapacityChange() { Body().ChangeCapacity(); }
Ref<Node> Player::GetBoomHand() const { return Body().GetBoomHand(); }

// Sets no upper limit: `kRefilledGrenades` holds back only the refill by time, so grenades given
// in other ways can take the stock above three.
void Player::AddBoom(int count) {
  mBoomNum += count;
  Hud().UpdateBoomNum(true);
}

// Keeps the fact and the thrower, not the grenade: `ThrowBoom` has a new one made in that
// thrower's name. A second catch before the throw replaces the first.
void Player::AddTempBoom(Boom& grenade) {
  mHasTempBoom = true;
  mTempBoomOwner = grenade.Instigator;
}

void Player::ThrowBoom(const Action& onThrown) {
  if (mHasTempBoom) {
    // A refused throw leaves the caught grenade with him for another try.
    if (!Body().ThrowBoom(false, mTempBoomOwner.Get())) return;
    mHasTempBoom = false;
    onThrown();
  } else if (mBoomNum > 0) {
    if (Body().ThrowBoom(true, nullptr)) {
      // Taken off only after the throw is accepted. If it is cancelled before the release,
      // `PersonControl::CancelThrow` adds it back.
      --mBoomNum;
      onThrown();
    }
    // Done after a refusal too, so the screen shows the true number either way.
    Hud().UpdateBoomNum(false);
  }
}

// Adds one grenade for each full period. With a period of 10 seconds and one grenade left, he is
// back at three after about 20 seconds. While it is locked, held back or the stock is full, the
// timer stands still and keeps what it has gathered.
void Player::RefillGrenades() {
  if (mBoomRefillLocked || mBoomNum >= kRefilledGrenades || !mCanAddSth) return;
  const float period = Property.GetBombRestoreCD();
  mBoomRefillTime += Time::Delta();
  if (mBoomRefillTime > period) {
    AddBoom(1);
    // Starts from zero and drops the part of the frame beyond the period.
    mBoomRefillTime = 0.f;
  }
  Hud().UpdateBoomMask(mBoomRefillTime, period);
}

void Player::EnemyDrop(std::span<const BaseItem> items, const Vec3& position, EnemyType enemyType) {
  mDrops.EnemyDrop(items, position, enemyType);
  // The last enemy's loot may be what completes the stage, so this is checked after every drop,
  // once the items have been added.
  CheckFly();
}

void Player::CheckFly() {
  if (Game::Stage() && Game::Stage()->IsAllEnemySpawnedAndDead()) StartFly();
}

void Player::StartFly() {
  // Comes before `mFlyOverCB` is read, so a notice registered during this call is the one passed
  // on.
  Hud().InitRegFlyOverCB();
  mDrops.StartFly(mFlyOverCB);
}

void Player::OnFrame() {
  RefillGrenades();
  TickInvincible();
}

// Loot and the watch on the boat advance with the fixed step, grenades and invincibility with the
// frame.
void Player::OnFixedStep() {
  mDrops.Fixupdate();
  WatchBoatStop();
}

void Player::OnMessage(const Message& message) {
  // Each "OnStep" message gives one footstep sound and one step effect where he stands; other
  // messages are ignored.
  if (message.name != "OnStep") return;
  BattleSounds::PlayStep(Position(), kFootsteps, /*isSoldier=*/true, /*varyPitch=*/true);
  StepEffectCache::Instance().Spawn(nullptr, PlaceAt(Position(), Rotation()));
}

}  // namespace kestrow
