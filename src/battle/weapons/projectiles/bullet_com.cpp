/*
 * Gives a pooled object a new flight for each launch and passes steps, hits and changes of course
 * on to it. While it rests there is no flight, and these calls do nothing.
 */
#include "battle/weapons/projectiles/bullet_com.h"

#include "battle/weapons/projectiles/bullet_rpg.h"

namespace kestrow {

// Defined here, where `Bullet` is a complete type, as its `unique_ptr` requires.
BulletCom::BulletCom() = default;
BulletCom::~BulletCom() = default;

void BulletCom::Init(const BulletLaunch& launch) {
  if (launch.type == WeaponType::GrenadeLauncher) {
    mLogic = std::make_unique<BulletRpg>(*this, launch);
  } else {
    mLogic = std::make_unique<Bullet>(*this, launch);
  }
}

void BulletCom::SetSpeed(Vec3 startPos, Vec3 direction) {
  if (mLogic) mLogic->SetSpeed(startPos, direction);
}

Vec3 BulletCom::GetSpeed() const { return mLogic ? mLogic->GetSpeed() : kZero; }

void BulletCom::BeHitted() {
  if (mLogic) mLogic->BeHitted();
}

void BulletCom::OnFixedStep() {
  if (mLogic) mLogic->Step();
}

void BulletCom::OnFree() {
  EffectBase::OnFree();
  if (!mLogic) return;
  // Cuts the flight's link to this object before the object can serve another launch.
  mLogic->OnFreed();
  // It may be in the middle of the touch that ended it.
  Engine::FreeLater(std::move(mLogic));
}

}  // namespace kestrow
