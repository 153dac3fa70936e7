// The soldier's way through a stage, and what the camera sees of him.

#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage/road/plate_manger.h"
#include "core/log.h"
#include "data/game_db.h"

namespace kestrow {
namespace {

/// From his cover to the middle of the fight.
const Vec3 kFightCenter{0.f, 2.f, 16.f};
/// The camera needs this long to pass through his body, on its way in and out.
constexpr float kHideBodyAfter = 0.1f;
constexpr float kShowBodyAfter = 0.05f;
constexpr float kRushAfter = 0.5f;

MainVehicle* Transport() { return Game::IsVehicleStage() ? Game::Stage()->ShelterManager->GetMainVehicle() : nullptr; }

}  // namespace

void Player::OnGotoNextStage() {
  Body().OnGotoNextStage();
  mDrops.StopFly();
}

void Player::OnMissionInit() {
  mIsWin = false;
  ICE = true;
  mDrops.Init();
  mHasTempBoom = false;
  Body().LoadStandPos();
  Body().Stop();
  const Ref<Node> stand = Body().GetStandTrans();
  CameraManager::Instance()->InitPos((stand ? stand : GetNode())->Position() + kFightCenter);
}

void Player::OnMissionStart() {
  if (MainVehicle* vehicle = Transport()) {
    vehicle->ShowWheels(false);
    if (!IsBoat()) vehicle->ShowSmoke(false);
  }
  mShelterIsDead = false;
  mIsInMission = true;
  mBoomRefillLocked = false;
  mIsFar = true;
  mNoHurt = false;
  mNextInvincibleTime = 0.f;
  LoopInvincible(true);
  AddShelterHp(mShelterAdded);
}

void Player::OnIceStop() {
  ICE = false;
  Body().StartRun();
  Events().Trigger(EventName::EVENT_F_CAMERA);
}

void Player::OnMissionComplete() {
  ICE = true;
  mIsInMission = false;
}

void Player::LeaveTheFight() {
  mBoomRefillLocked = true;
  Hud().HideGunUI(true);
  Hud().ShowOrHideReloadNotice(false);
  mIsWin = true;
  // The last enemy may have left without a drop to call the loot in.
  CheckFly();
}

void Player::OnGotoSlotMachine() {
  LeaveTheFight();
  if (!Game::IsVehicleStage()) return Body().GotoSlotMachine();
  Body().GotoVehicle();
  Log::Info("跑到加油站");
  mCheckBoatSpeed = IsBoat();
  Game::Stage()->MainVehicleGotoPetroStation({this, &Player::ReachSkillRoll});
}

void Player::ReachSkillRoll() {
  BuffEventCenter::Trigger(BuffEvent::EVENT_FINISH_STAGE);
  Events().Trigger(EventName::EVENT_MISSION_WIN);
}

void Player::OnGotoFinishPoint() {
  mCheckBoatSpeed = false;
  LeaveTheFight();
  if (!Game::IsVehicleStage()) return Body().GotoFinishPoint();
  if (IsBoat()) Transport()->ShowSmoke(true);
  CameraManager::Instance()->ICE();
  StartRoutine(RushAway());
}

Routine Player::RushAway() {
  if (MainVehicle* vehicle = Transport()) vehicle->ShowWheels(true);
  co_await Seconds(kRushAfter);
  Body().GotoVehicleEnd();
  Log::Info("跑到终点");
  Game::Stage()->MainVehicleRush({this, &Player::ReachFinish});
}

void Player::ReachFinish() {
  // The run learns from this event whether the stage was its last.
  Events().Trigger(EventName::EVENT_MISSION_COMPLETE);
  if (!GameDB::Instance().PlayerBattleProxy->IsFinishChapter()) return Game::GotoNextStage();
  BuffEventCenter::Trigger(BuffEvent::EVENT_FINISH_STAGE);
  Events().Trigger(EventName::EVENT_MISSION_END);
}

/// A boat's spray ends when the water has stopped running past.
void Player::WatchBoatStop() {
  if (!mCheckBoatSpeed || !IsBoat()) return;
  const float z = Game::Stage()->PlateManger->GetSpeedZ();
  const float travel = std::exchange(mBoatLastZ, z) - z;
  if (travel >= 0.01f || travel <= -10.f) return;
  Transport()->ShowSmoke(false);
  mCheckBoatSpeed = false;
}

void Player::OnNearCamera() {
  if (std::exchange(mIsFar, false) && !mIsWin) ShowBodyAfter(kHideBodyAfter, false);
}

void Player::OnFarCamera() {
  mIsFar = true;
  ShowBodyAfter(kShowBodyAfter, true);
}

void Player::ShowBodyAfter(float delay, bool isShow) {
  StopRoutine(mShowBody);
  mShowBody = After(Seconds(delay), [this, isShow] { Body().ShowThird(isShow); });
}

}  // namespace kestrow
