/*
 * Writes an enemy's states, layer weights and speeds into its controller. Whole-body states go
 * through Show, which keeps the firing layer in step, while a flinch has a layer of its own until
 * ReturnDefault hides both. Without a controller the setters do nothing and the getters answer 0.
 */
#include "battle/enemies/enemy_animator.h"

#include "engine/anim/animator.h"

namespace kestrow {
namespace {

constexpr int kFiringLayer = 1, kFlinchLayer = 2;
/// The metres that every clip of walking or running covers in a second.
constexpr float kGaitSpeed = 3.5f;

}  // namespace

int EnemyAnimator::GetLayerCount() const { return mAni ? mAni->LayerCount() : 0; }

EnemyState EnemyAnimator::GetEnemyState() const {
  return static_cast<EnemyState>(mAni ? mAni->GetInteger("state") : 0);
}

void EnemyAnimator::Show(EnemyState state, bool isFiring) {
  // A body with one layer, or none, gets "state" alone; the check also covers the unguarded uses
  // of mAni below.
  if (GetLayerCount() > kFiringLayer) {
    mAni->SetLayerWeight(kFiringLayer, isFiring ? 1 : 0);
    mAni->SetInteger("stateU", static_cast<int>(state));
  }
  SetSpecialAni(static_cast<int>(state));
}

void EnemyAnimator::Fire() {
  Show(EnemyState::StandFire, true);
  if (mAni) mAni->SetTrigger("shot");
}

void EnemyAnimator::SetSpecialAni(int state) {
  if (mAni) mAni->SetInteger("state", state);
}

void EnemyAnimator::SetTempState(int reaction) {
  if (!mAni) return;
  mAni->SetLayerWeight(kFlinchLayer, 1);
  mAni->SetInteger("stateB", reaction);
}

void EnemyAnimator::ReturnLayer2Default() {
  if (mAni) mAni->SetInteger("stateB", 0);
}

void EnemyAnimator::ReturnDefault() {
  if (!mAni) return;
  mAni->SetLayerWeight(kFiringLayer, 0);
  mAni->SetLayerWeight(kFlinchLayer, 0);
  ReturnLayer2Default();
}

void EnemyAnimator::SetAniSpeed(float speed) {
  if (mAni) mAni->SetSpeed(speed);
}

void EnemyAnimator::SetPace(float metresPerSecond) {
  // The playback speed already quickens the clip, so it is divided out: 7 m/s at speed 2 gives 7 /
  // 3.5 / 2 = 1. At speed 0 the old pace stays, as the division would fail.
  if (mAni && mAni->Speed() > 0) mAni->SetFloat("pace", metresPerSecond / kGaitSpeed / mAni->Speed());
}

void EnemyAnimator::SetDead() {
  if (mAni) mAni->SetEnabled(false);
}

}  // namespace kestrow
