/*
 * Drives the vehicle along z in fixed steps through a small state machine, and scrolls the foam of
 * the water. Prepare sets it back, Appear gives it speed, and close to z = 0 it changes from
 * Moving to Braking and then Idle, where the arrival callback runs. Rush speeds it up again, and
 * its callback runs once the vehicle is far enough from the origin. The animator's speed and
 * triggers are set beside this and do not affect the distance travelled.
 */
#include "battle/session/stage/road/main_vehicle.h"

#include "battle/session/actors/engine_sounds.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/auto_rotate.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/road/wheel.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace kestrow {

KESTROW_COMPONENT(MainVehicle);
KESTROW_COMPONENT(WaterSurface);

namespace {

constexpr float kRunUp = 15.f;
constexpr float kAppearSpeed = 10.f;
// From the arrival speed of 10, an even stop over 5 units takes 2 * 5 / 10 = 1 second.
constexpr float kBrakeWithin = 5.f;
/// Reached after one second.
constexpr float kRushSpeed = 80.f;
constexpr float kOutOfSight = 50.f;
constexpr float kDefaultBrakeTime = 1.f;

void PlaySound(PlayerSoundType sound, MainVehicleType type) {
  if (Player* soldier = Game::Soldier()) {
    PlayerSoundUtil::PlaySound(*soldier, sound,
                               type == MainVehicleType::Boat ? PlayerVecicleType::Boat : PlayerVecicleType::Vehicle);
  }
}

}  // namespace

void MainVehicle::Describe(Fields& f) { f("Type", Type); }

// The state stays Moving, but with a speed of zero the vehicle waits where it was set back until
// Appear is called.
void MainVehicle::Prepare() {
  if (Game::Stage()) Game::Stage()->ShelterManager->WaterMove();
  SetMoveSpeed(0.f);
  Advance(-kRunUp);
  mSpeed = 0.f;
}

void MainVehicle::Appear(Action onArrived) {
  PlaySound(PlayerSoundType::Idle, Type);
  mAppearCallback = std::move(onArrived);
  SetMoveSpeed(1.f);
  mSpeed = kAppearSpeed;
  mIsArriving = true;
}

void MainVehicle::Brake() {
  PlaySound(PlayerSoundType::Stop, Type);
  if (const auto animator = GetComponent<Animator>()) animator->SetTrigger("brake");
  if (Game::Stage()) Game::Stage()->ShelterManager->WatarStop();
}

void MainVehicle::Rush(Action onGone) {
  PlaySound(PlayerSoundType::SpeedUp, Type);
  mRushCallback = std::move(onGone);
  mState = MoveState::Rush;
  // The gain needed for one second: from a standstill it is 80 a second, from a speed of 10 it is
  // 70.
  mAcceleration = kRushSpeed - mSpeed;
  if (const auto animator = GetComponent<Animator>()) animator->SetTrigger("idle");
  if (Game::Stage()) Game::Stage()->ShelterManager->WaterMove();
}

void MainVehicle::SetWheelRotate(bool rotate) {
  for (const auto& wheel : GetNode()->GetComponentsInChildren<RotatingProp>()) wheel->SetEnabled(rotate);
}

void MainVehicle::ShowWheels(bool isShow) {
  for (const Ref<Wheel>& wheel : GetNode()->GetComponentsInChildren<Wheel>()) {
    // A disabled Wheel gets no fixed steps and so lays no tracks.
    wheel->SetEnabled(isShow);
    if (const auto mesh = wheel->GetComponent<ModelRenderer>()) mesh->SetEnabled(isShow);
  }
}

void MainVehicle::ShowSmoke(bool isShow) {
  if (const Ref<Node> smoke = GetNode()->FindDescendant("smoke")) smoke->SetActive(isShow);
}

// Scales only the playback of the animator; the speed of travel is mSpeed.
void MainVehicle::SetMoveSpeed(float factor) {
  if (const auto animator = GetComponent<Animator>()) animator->SetSpeed(factor);
}

// PlateManger works out from this how far ahead of the station to start braking. Without an
// animator, or with a clip of no length, it is one second.
float MainVehicle::GetBrakeTime() const {
  const auto animator = GetComponent<Animator>();
  const float length = animator ? animator->ClipLength("Brake") : 0.f;
  return length > 0.f ? length : kDefaultBrakeTime;
}

void MainVehicle::Advance(float distance) { GetNode()->SetPosition(GetNode()->Position() + kForward * distance); }

void MainVehicle::OnFixedStep() {
  switch (mState) {
    case MoveState::Rush:
      mSpeed += mAcceleration * Time::kFixedStep;
      // Back to Moving at full speed. After a finished arrival mIsArriving is false, so this does
      // not lead to another stop.
      if (mSpeed >= kRushSpeed) mState = MoveState::Moving;
      [[fallthrough]];
    case MoveState::Moving: Advance(mSpeed * Time::kFixedStep); break;
    case MoveState::Braking:
      Advance(mBraking.Advance(Time::kFixedStep));
      if (!mBraking.IsOver()) break;
      mState = MoveState::Idle;
      mSpeed = 0.f;
      // State and speed are settled and the member is emptied before the call, so a callback that
      // starts the next move is not overwritten.
      return std::exchange(mAppearCallback, {})();
    case MoveState::Idle: break;
  }
  const float z = GetNode()->Position().z;
  if (mState == MoveState::Moving && mIsArriving && z > -kBrakeWithin) {
    mIsArriving = false;
    mState = MoveState::Braking;
    // The stop covers the distance really left, not a flat 5, so it ends at z = 0 however far the
    // last step went.
    mBraking = UniformStop(mSpeed, -z);
  }
  // The vehicle stays out of range on later steps too; emptying the member keeps the callback from
  // running again.
  if (std::abs(z) > kOutOfSight) std::exchange(mRushCallback, {})();
}

void WaterSurface::OnFrame() {
  const auto renderer = GetComponent<ModelRenderer>();
  if (!renderer || FoamSpeed == 0.f) return;
  float& scrolled = renderer->OwnMaterial().uvOffset.y;
  // Wrapping at 1 keeps the offset small, so it does not lose precision over a long ride.
  scrolled = Repeat(scrolled + FoamSpeed * Time::Delta(), 1.f);
}

}  // namespace kestrow
