/*
 * Runs the aiming-view weapon frame by frame, from the draw through the shots to putting it away.
 * OnFrame checks the aim, TryToFire and CheckFire decide whether a shot is due, and Fire spends
 * the round and sends EVENT_FIRE. The directions come back through EVENT_HIT to onShot, which
 * passes them to the virtual onHit. Init must come first, as nearly everything here reads the
 * weapon's properties; OnLateFrame then hands the decaying recoil to the camera.
 */
#include "battle/weapons/guns/near_weapon_com.h"

#include "battle/session/battle_hud.h"
#include "battle/session/camera/battle_front_sight.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/guns/magazine_bullet.h"
#include "battle/weapons/guns/near_weapon_kinds.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// The values of the animator's "gunState".
enum GunState { kIdle = 0, kPutAway = 2, kTakingOut = 5 };

// Seconds from the start of the draw until the weapon may fire.
constexpr float kDrawDelay = 0.1f;
/// How long the aim must rest on a target before the first shot.
constexpr float kFirstShotDelay = 0.2f;
constexpr float kWarmUpLife = 0.01f;
/// In training the magazine model keeps showing this many rounds.
constexpr int kTrainingReserve = 5;

constexpr const char* kMechanicVolume = "Weap_Mechanic_Volume";
constexpr const char* kMainVolume = "Weap_Main_Volume";
constexpr std::pair<const char*, ESoundGroup> kShotLayers[] = {{"/Mechanic", ESoundGroup::WeapMechanic},
                                                               {"/Fire", ESoundGroup::WeapMain},
                                                               {"/LFE", ESoundGroup::WeapLfe},
                                                               {"/Atmo", ESoundGroup::WeapAtoms}};

}  // namespace

Ref<NearWeaponCom> NearWeaponCom::AddTo(Node& model, WeaponType type) {
  switch (type) {
    case WeaponType::Shotgun:
    // Sniper rifles share the shotgun's class; a type not named here gets the base class.
    case WeaponType::SniperRifle: return model.AddComponent<NearWeaponShotgun>();
    case WeaponType::GrenadeLauncher: return model.AddComponent<NearWeaponRPG>();
    default: return model.AddComponent<NearWeaponCom>();
  }
}

void NearWeaponCom::Init(std::shared_ptr<WeaponProperty> weapon, Player& owner, int index, Action done) {
  mWeapon = std::move(weapon);
  mOwner = &owner;
  mIndex = index;
  ObjCache::Load<AnimatorController>(mWeapon->weaponAnims,
                                     {this, [this](std::shared_ptr<AnimatorController> controller) {
                                        mFireAniTime = Utils::GetAniTime(mAnimator, "Fire");
                                        mAnimator->SetController(controller);
                                      }});
  // A use of 0 keeps the buffs from hearing of this first fill.
  ChangeCapacity(GetMaxCapacity(), 0);
  mAccuracy = mWeapon->maxAccuracy();
  mMuzzle = GetNode()->Find("effect/kaihuo");
  mEjectionPort = GetNode()->Find("effect/paodanchuang");
  WarmUp();
  // Comes last because it may call `done` at once, and by then the weapon has to be ready.
  LoadMagazine(std::move(done));
}

void NearWeaponCom::WarmUp() {
  SoundManager& sounds = SoundManager::Instance();
  for (const char* name : {"/Mechanic", "/Fire", "/LFE", "/Atmo", "/Reload", "/PutDown", "/PutUp"}) {
    sounds.Preload(mWeapon->WeaponSound + name);
  }
  for (const char* name : {"/Eject", "/Bounce"}) sounds.Preload(mWeapon->BulletSound + name);

  // Each effect is freed as soon as it is handed over, so the spawn serves to get it loaded and
  // leaves it to the pool.
  const auto giveBack = [](Ref<EffectBase> effect) { effect->Free(); };
  BulletCache::Instance().Spawn(nullptr, mWeapon->BulletFX, kWarmUpLife, giveBack);
  FireCache::Instance().Spawn(nullptr, mWeapon->MuzzleFX, kWarmUpLife, giveBack);
  CCCache::Instance().Spawn(nullptr, mWeapon->ShellFX, kWarmUpLife, giveBack);
}

void NearWeaponCom::LoadMagazine(Action done) {
  if (mWeapon->magModel.empty()) {
    Log::Error("magModel is null {}  ", mWeapon->ItemId);
    return done();
  }
  ObjCache::Load(mWeapon->magModel, {this, [this, done](std::shared_ptr<Template> model) {
                                       // `done` runs even if the model or the camera is missing.
                                       // mMagazine then stays null, which is why its users test
                                       // it.
                                       if (const Ref<Camera> camera = Camera::Main(); model && camera) {
                                         // The magazine hangs on the camera and not on the weapon,
                                         // so it neither hides nor dies with the weapon's node;
                                         // ShowMagazine and OnDestroy see to that.
                                         const Ref<Node> magazine = model->Instantiate(camera->GetNode());
                                         magazine->SetLocalRotation(kNoRotation);
                                         magazine->SetActive(false);
                                         mMagazine = magazine->GetComponent<MagazineBullet>();
                                         mMagazine->SetCapacity(GetMaxCapacity());
                                       }
                                       done();
                                     }});
}

EventTable NearWeaponCom::Handlers() {
  return {{EventName::EVENT_NEAR_SHOW, {this, &NearWeaponCom::CanFire}},
          {EventName::EVENT_HIT, {this, &NearWeaponCom::onShot}},
          {EventName::EVENT_CAMERA_ROTATE_DEGREE_Y, {this, &NearWeaponCom::onRotateCamera}}};
}

void NearWeaponCom::OnCreate() { mAnimator = GetNode()->GetOrAddComponent<Animator>(); }

void NearWeaponCom::OnEnable() {
  Events().Register(Handlers());
  // ClearInfo switches the animator off together with the node, so it has to be switched on again
  // here.
  mAnimator->SetEnabled(true);
}

void NearWeaponCom::OnDisable() {
  Events().Unregister(Handlers());
  // The reports of these shots have just ended with their routines.
  mStatistics.clear();
}

void NearWeaponCom::OnDestroy() {
  if (mMagazine) mMagazine->GetNode()->Destroy();
}

void NearWeaponCom::CanFire() {
  // A second EVENT_NEAR_SHOW while the weapon is up must not restart the draw.
  if (mCanFire || !mOwner) return;
  mCanFire = true;
  mDrawDelay = kDrawDelay;
  // A shot leaves the animator at the speed of its fire clip, which the draw must not inherit.
  mAnimator->SetSpeed(1.f);
  mAnimator->SetInteger("gunState", kTakingOut);
  mAnimator->Play("Assault_Out", 0);
  if (!mIsUnless66 && mWeapon->WeaponType != WeaponType::GrenadeLauncher) ShowMagazine(true);
  PlayHandlingSound("/PutUp");
  Hud().HideGunUI(false);
}

void NearWeaponCom::In() {
  if (!mCanFire) return;
  mCanFire = false;
  // Drops whatever stage of a reload the weapon was in, so that it can fire when it comes up
  // again.
  mWeaponState = EWeaponState::normal;
  EndFireAnimation();
  mAnimator->SetInteger("gunState", kPutAway);
  ShowMagazine(false);
  PlayHandlingSound("/PutDown");
  Hud().ShowGunUI();
}

void NearWeaponCom::ClearInfo() {
  mAnimator->SetEnabled(false);
  GetNode()->SetActive(false);
}

void NearWeaponCom::ShowMagazine(bool show) {
  if (mMagazine) mMagazine->GetNode()->SetActive(show);
}

void NearWeaponCom::PlayHandlingSound(const char* name) {
  BattleSounds::Play(ESoundGroup::WeapMechanic, GetNode()->Position(), mWeapon->WeaponSound + name);
}

void NearWeaponCom::OnFrame() {
  if (!mOwner || Game::IsPaused()) return;
  // Must precede TryToFire, which relies on the mIsOnTarget of this frame.
  CheckRed();
  // The spread narrows only in frames without a shot, as Fire sets it itself. SetAccuracy stamps
  // the time at each call, so the difference covers just the time since the last change.
  if (!TryToFire()) SetAccuracy(mAccuracy - (Time::Now() - mAccuracyTime) * mWeapon->recovery);
  Events().Trigger(EventName::EVENT_CHANGE_ACCURACY, mAccuracy);
  CheckReload();
  // Runs in the frame of the shot too. With an interval of 0.1 s and frames of 0.04 s it leaves
  // 0.06, then 0.02, and the next shot falls in the second frame after the first.
  mNextFireTime = mNextFireTime > 0.f ? mNextFireTime - Time::Delta() : 0.f;
}

void NearWeaponCom::OnLateFrame() {
  CameraManager* camera = CameraManager::Instance();
  if (!mOwner || !camera || Game::IsPaused()) return;
  // The recoil goes on settling after the weapon has been put down, as long as its node is active.
  const Recoil::Change change = mRecoil.Decay(*mWeapon, Time::Now());
  if (change != Recoil::Change::None) camera->SetPunchViewAngle(mRecoil.Angle());
  if (change == Recoil::Change::Settled) {
    mRecoil.Clear();
    camera->SetPunchViewAngleClear();
  }
}

void NearWeaponCom::CheckRed() {
  const BattleFrontSight::Aim aim = BattleFrontSight::CheckEnemyRay();
  mIsOnTarget = aim.id >= 0;
  // Sent in every frame, with or without a target; all negative ids become -1.
  Events().Trigger(EventName::EVENT_READY_FIRE, mIsOnTarget, std::max(aim.id, -1), aim.target, aim.isEnemy, aim.direct);
}

bool NearWeaponCom::TryToFire() {
  if (!mCanFire || mOwner->Dead) return false;
  // Looks one frame ahead, so the shot falls in the frame in which the interval would run out.
  // Until then CheckFire is not reached, so neither the first-shot delay nor the end of the fire
  // animation moves on between shots.
  if (mDrawDelay <= 0.f) return mNextFireTime - Time::Delta() < 0.f && CheckFire();

  mDrawDelay -= Time::Delta();
  if (mDrawDelay >= 0.f) return false;
  // Reached as the draw delay runs out; the weapon goes to idle and may fire in the same frame.
  mAnimator->SetSpeed(1.f);
  mAnimator->SetInteger("gunState", kIdle);
  return CheckFire();
}

bool NearWeaponCom::CheckFire() {
  if (mCapacity <= 0 || mWeaponState != EWeaponState::normal) {
    // Every refusal sets the delay anew, so after a reload or a lost target the aim must rest for
    // the full time again.
    mFirstShotDelay = kFirstShotDelay;
    CheckNoCapacityChangeWeapon();
    return false;
  }
  if (!mIsOnTarget) {
    mFirstShotDelay = kFirstShotDelay;
    // EndFireAnimation clears the flag, so EVENT_STOP_FIRE goes out once per burst.
    if (mIsFiring) {
      EndFireAnimation();
      Events().Trigger(EventName::EVENT_STOP_FIRE);
    }
    return false;
  }
  // With frames of 0.08 s the delay of 0.2 goes to 0.12, 0.04 and -0.04, and the third frame
  // fires. It then stays below zero, so while the aim holds, only the interval spaces the shots.
  mFirstShotDelay -= Time::Delta();
  if (mFirstShotDelay >= 0.f) return false;
  Fire();
  return true;
}

void NearWeaponCom::Fire() {
  // Comes before the round is spent, as the sound depends on how many rounds the magazine still
  // holds.
  PlayFireSounds(mWeapon->GetShootInterval(mOwner->CurHp, mOwner->MaxHp));
  if (mIsUnless66) {
    Utils::Shake(true);
  } else {
    if (mMagazine && !(mIsUnless5 && mCapacity < kTrainingReserve)) mMagazine->ConsumeAmmo();
    UseCapacity();
  }

  // Read again: using a round may have started a buff.
  mNextFireTime = mWeapon->GetShootInterval(mOwner->CurHp, mOwner->MaxHp);
  mIsFiring = true;
  mAnimator->SetBool("fire", true);
  // Fits the clip into the interval: a clip of 0.5 s with 0.25 s between shots plays at double
  // speed. An interval of 0 would divide by zero, so it gets normal speed.
  mAnimator->SetSpeed(mNextFireTime > 0.f ? mFireAniTime / mNextFireTime : 1.f);
  mAnimator->Play("Assault_Fire", 0);
  mAnimator->SetInteger("gunState", kIdle);

  // The crosshair answers inside the call with the shot's directions, so they have the spread from before it grows.
  Events().Trigger(EventName::EVENT_FIRE, mAccuracy, mWeapon->ammo, GetNode()->Find("firePos")->Position());
  // Stamps the time as well, so the recovery starts from this shot.
  SetAccuracy(mAccuracy + mWeapon->diffusion());
  mRecoil.Kick(*mWeapon, Time::Now());
  if (CameraManager* camera = CameraManager::Instance()) camera->SetPunchViewAngle(mRecoil.Angle());
}

void NearWeaponCom::PlayFireSounds(float interval) {
  SoundManager& sounds = SoundManager::Instance();
  // The action rattles louder and louder as the magazine runs low.
  const int full = std::max(GetMaxCapacity(), 1);
  // From half a magazine upwards the level is held at -2. Below that each shot adds 15 / full to
  // the mixer's present value: with 30 rounds the rise begins at 14 left, with -1.5, and goes on
  // by 0.5 a shot.
  float rattle = -2.f;
  if (mCapacity * 100 / full < 50)
    rattle = 5.f / static_cast<float>(full) * 3.f + sounds.GetMixerParam(kMechanicVolume);
  // A value above 5 falls back to 0 instead of staying at the limit.
  sounds.SetMixerParam(kMechanicVolume, rattle > 5.f ? 0.f : rattle);

  // A burst starts loud and settles.
  const bool startsBurst = Time::Now() - mLastSoundTime > 2.f * interval;
  // A gap of more than two intervals counts as a new burst. Its shots get 5, 3.5, 2 and so on,
  // down to -5 at the lowest.
  sounds.SetMixerParam(kMainVolume, startsBurst ? 5.f : std::max(sounds.GetMixerParam(kMainVolume) - 1.5f, -5.f));
  mLastSoundTime = Time::Now();

  for (const auto& [name, group] : kShotLayers) {
    BattleSounds::PlayShotLayer(group, GetNode()->Position(), mWeapon->WeaponSound + name);
  }
}

void NearWeaponCom::SetAccuracy(float degrees) {
  // The names run against the numbers: maxAccuracy is the lower limit in degrees, minAccuracy the
  // upper.
  mAccuracy = Clamp(degrees, mWeapon->maxAccuracy(), mWeapon->minAccuracy());
  mAccuracyTime = Time::Now();
}

void NearWeaponCom::EndFireAnimation() {
  mIsFiring = false;
  mAnimator->SetBool("fire", false);
  mAnimator->SetSpeed(1.f);
}

}  // namespace kestrow
