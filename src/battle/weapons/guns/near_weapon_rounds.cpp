// The first-person weapon's magazine, its reload, and the bullets and casings of its shots.

#include "base/random.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/battle_hud.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/guns/magazine_bullet.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "battle/weapons/utils.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr Color kTint{1.f, 0.5625f, 0.44921875f, 1.f};
constexpr const char* kTintedMuzzleFlash = "r:Effects/muzzleFXs/muzzleFXs/muzzle_04";
constexpr const char* kSplitBullet = "r:Effects/bulletFXs/Bullet_player2";
constexpr float kFlashLife = 3.f;
// Also the delay until the bounce is heard, so a change moves both.
constexpr float kCasingLife = 1.f;
/// By then every bullet of a shot has arrived.
constexpr float kReportDelay = 1.f;

}  // namespace

// `used` is how many rounds went, negative when rounds came in; 0 changes the count without an
// event. The count before is rebuilt as `rounds + used`: spending 1 of 30 arrives as (29, 1) and
// reports 30, then 29.
void NearWeaponCom::ChangeCapacity(int rounds, int used) {
  if (used != 0)
    BuffEventCenter::Trigger(BuffEvent::EVENT_AMMO_CHANGED, rounds + used, GetMaxCapacity(), rounds, GetMaxCapacity());
  // With mIsUnless5, a shot that would leave 0 rounds leaves 1.
  mCapacity = mIsUnless5 ? std::max(rounds, 1) : rounds;
  Hud().UpdateCapacity(GetCapacity(), mIndex);
}

void NearWeaponCom::SpendRounds(int rounds) { ChangeCapacity(mCapacity - rounds, rounds); }

void NearWeaponCom::UseCapacity() {
  Utils::Shake(true);
  SpendRounds(mWeapon->ammo);
}

void NearWeaponCom::ShowRefilled() {
  if (mMagazine) mMagazine->ReloadAmmo();
}

// Also breaks off a reload: once the state is normal, CheckReload does nothing more. The 0 keeps
// EVENT_AMMO_CHANGED from going out.
void NearWeaponCom::SetFull() {
  mWeaponState = EWeaponState::normal;
  mReloadEndTime = 0.f;
  ShowRefilled();
  ChangeCapacity(GetMaxCapacity(), 0);
}

// Whole division rounds down: 7 rounds become 3, and a single one becomes 0 unless mIsUnless5
// holds it at 1.
void NearWeaponCom::SetHarfCapacity() { ChangeCapacity(mCapacity / 2, 0); }

void NearWeaponCom::UpdateCartridgeCapacity() {
  // The magazine has to know its new size before ShowRefilled fills it.
  if (mMagazine) mMagazine->SetCapacity(GetMaxCapacity());
  ShowRefilled();
  ChangeCapacity(GetMaxCapacity(), 0);
}

void NearWeaponCom::ChangeColor(bool tinted) {
  mIsChangeColor = tinted;
  if (mMagazine) mMagazine->ChangeColor(tinted ? kTint : kWhite);
}

void NearWeaponCom::SetStartReload() { mReloadEndTime = Time::Now() + GetReloadTime(); }

// Acts only in the normal state, so asking again during a reload does not restart it. CheckReload
// carries on from startReload.
void NearWeaponCom::CheckNoCapacityChangeWeapon() {
  if (mWeaponState != EWeaponState::normal) return;
  In();
  mWeaponState = EWeaponState::startReload;
  mOwner->DoReloadAnimal();
  BattleSounds::Play(ESoundGroup::WeapMain, GetNode()->Position(), mWeapon->WeaponSound + "/Reload");
}

// Has to run every frame, since it counts the reload down by frame time. The first call only
// starts the magazine and sets the clock: with 1 s and frames of 0.25 s, the fourth call after it
// reaches 0 and finishes.
void NearWeaponCom::CheckReload() {
  if (mWeaponState == EWeaponState::startReload) {
    if (mMagazine) mMagazine->StartReload();
    mWeaponState = EWeaponState::reloading;
    mReloadTime = GetReloadTime();
  } else if (mWeaponState == EWeaponState::reloading) {
    mReloadTime -= Time::Delta();
    if (mReloadTime > 0.f) return;
    RoadWeapon();
    CanFire();
  }
}

void NearWeaponCom::RoadWeapon() {
  EndFireAnimation();
  mWeaponState = EWeaponState::normal;
  ShowRefilled();
  // Here `used` is negative: from 5 of 30 rounds it is -25, so the event reports 5 before and 30
  // after. A full magazine gives 0 and no event.
  ChangeCapacity(GetMaxCapacity(), mCapacity - GetMaxCapacity());
}

// The last direction is the aim and not a bullet, so nine directions fire eight times and a single
// one not at all. An empty list throws at `at(0)`.
void NearWeaponCom::onHit(const std::vector<Vec3>& directions) {
  const int shot = ++mLastShot;
  // The entry has to exist before the bullets fly, because HittedEnemy drops the hits of a shot it
  // cannot find.
  mStatistics[shot] = {};
  StartRoutine(DelayStatistics(shot));
  for (size_t i = 0; i + 1 < directions.size(); ++i) FireAround(directions[i], directions.back(), shot);
  ShowMuzzleFlash(mIsChangeColor ? kTintedMuzzleFlash : mWeapon->MuzzleFX, directions.at(0));
}

void NearWeaponCom::FireAround(Vec3 direction, Vec3 aim, int shot) {
  BulletLaunch launch = LaunchOf(mMuzzle->Position(), Camera::Main()->GetNode()->Position(), direction);
  launch.shot = shot;
  BulletCache::Instance().Fire(mWeapon->BulletFX, launch);
  // The extra bullets reuse the launch and with it the shot number, so their hits count towards
  // the same shot.
  for (int extra = mWeapon->GetAdditionBulletCount(*mOwner); extra > 0; --extra) {
    launch.direct = Utils::GetLikeDirect(direction, aim, static_cast<float>(SharedRandom().Range(1, 360)));
    BulletCache::Instance().Fire(mWeapon->BulletFX, launch);
  }
}

void NearWeaponCom::CreateBullet(Vec3 fromPos, Vec3 direct, Ref<Node> safe, int splitNum) {
  // This bullet starts from a given point and not from the gun, so the view position is the start
  // itself.
  BulletLaunch launch = LaunchOf(fromPos, fromPos, direct);
  launch.splitNum = splitNum;
  launch.safe = safe;
  BulletCache::Instance().Fire(splitNum > 0 ? kSplitBullet : mWeapon->BulletFX, launch);
}

BulletLaunch NearWeaponCom::LaunchOf(Vec3 startPos, Vec3 viewPos, Vec3 direction) {
  BulletLaunch launch = BulletLaunch::Of(*mWeapon);
  launch.owner = mOwner;
  launch.startPos = startPos;
  launch.vStartPos = viewPos;
  launch.direct = direction;
  launch.weapon = this;
  launch.armorPiercer = mOwner->Property.IsPenetrateAbilityEnable();
  return launch;
}

void NearWeaponCom::ShowMuzzleFlash(const std::string& effect, Vec3 direction) {
  FireCache::Instance().Spawn(nullptr, effect, kFlashLife, PlaceAt(mMuzzle->Position(), LookRotation(direction)));
}

// Adds a hit to its shot. A head hit sticks and kills add up: a head hit with one kill, then a
// body hit with none, leaves {true, true, 1}. Hits that come after DelayStatistics has removed the
// entry are ignored.
void NearWeaponCom::HittedEnemy(int shot, bool isHitHead, int killNum) {
  const auto entry = mStatistics.find(shot);
  if (entry == mStatistics.end()) return;
  entry->second = {true, isHitHead || entry->second.hittedHead, entry->second.killNum + killNum};
}

Routine NearWeaponCom::DelayStatistics(int shot) {
  co_await Seconds(kReportDelay);
  // This is a copy, since the next line destroys the entry.
  const HittedInfo info = mStatistics[shot];
  mStatistics.erase(shot);
  BuffEventCenter::Trigger(BuffEvent::EVENT_SHOOT, 0, info.hitted, info.hittedHead, info.killNum);
}

void NearWeaponCom::OnWeaponEject() {
  CCCache::Instance().Spawn(nullptr, mWeapon->ShellFX, kCasingLife,
                            PlaceAt(mEjectionPort->Position(), mEjectionPort->Rotation()));
  BattleSounds::Play(ESoundGroup::WeapShellEject, GetNode()->Position(), mWeapon->BulletSound + "/Eject");
  After(Seconds(kCasingLife), [this] {
    BattleSounds::Play(ESoundGroup::WeapShellBounce, GetNode()->Position() - 2.f * kRight,
                       mWeapon->BulletSound + "/Bounce");
  });
}

}  // namespace kestrow
