/*
 * Drives a vehicle into the enemies' zone and hands its life over to a small state tree. Finding
 * picks a reachable target, moving passes it to the `Vehicle`, and the arrival callback saves the
 * fight state. These steps are linked only by the saved `kEnemyState`, and the death branch stands
 * ahead of them. The "suv" type adds a swerve that goes through the same `DriveTo`, so it ends in
 * the same state.
 */
#include "battle/bosses/enemy_vehicle_ai.h"

#include "battle/bosses/vehicle.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr float kZoneHalfWidth = 3, kZoneNear = 14, kZoneFar = 20;
constexpr int kTargetTries = 4;
constexpr int kDrawsForRoom = 24;

constexpr float kSwerveDistance = 4, kSwerveSpeed = 4, kSwerveCooldown = 5;

}  // namespace

Ref<EnemyVehicleAI> EnemyVehicleAI::AddAIPersonComponent(Node& node, const std::string& aiType, int aiId) {
  const VehicleData& row = Tables().CfgVehicle.At(aiId);
  const Ref<EnemyVehicleAI> ai = aiType == "suv" ? node.AddComponent<AISUV>() : node.AddComponent<EnemyVehicleAI>();
  // These fields must be set before `Init`, which reads the row for the HP and the vehicle for the
  // first target.
  ai->mId = aiId;
  ai->mType = aiType;
  ai->mVehicleData = &row;
  ai->mVehicle = node.GetComponent<Vehicle>();
  ai->mVehicle->ai = ai;
  ai->Init();
  return ai;
}

void EnemyVehicleAI::Init() {
  // The row gives a rate and not HP: with a stage base of 1000, a rate of 1.5 makes 1500, and any
  // fraction is cut off.
  mMaxBlood = TruncToInt(mVehicleData->VehicleHPRate * Game::Stage()->SceneGenerator.VehicleBaseHp);
  mVehicle->InitBlood(mMaxBlood);
  SetTargetPos(mVehicle->Position());

  // Once it has arrived the fighting is its passengers', and it only waits for its death.
  Plant(bt::Selector(WhenSlain([this] { Dead(); }),
                     bt::Selector(When(kEnemyState, kFind, Hold([this] { FindTarget(); })),
                                  When(kEnemyState, kMove, Hold([this] { MoveTo(); })), bt::WaitUntilStopped())));
  Listen(EventName::EVENT_MISSION_PAUSE, {this, &EnemyVehicleAI::PauseTree});
  Listen(EventName::EVENT_MISSION_CONTINUE, {this, &EnemyVehicleAI::ContinueTree});
}

// The result is kept as well as returned, because a swerve is refused until the tree has started.
bool EnemyVehicleAI::AIStart() { return mIsStarted = RestartTree(); }

bool EnemyVehicleAI::IsDead() const { return !mVehicle || mVehicle->IsDead(); }

Vec3 EnemyVehicleAI::DrawTarget() const {
  // It keeps its lane if there is room, so that it cuts through nobody on the way.
  std::optional<float> lane = Clamp(mVehicle->Position().x, -kZoneHalfWidth, kZoneHalfWidth);
  // Only the first draw keeps the lane, since `std::exchange` empties it. From x = 5 the first
  // candidate has x = 3, and later ones lie anywhere from -3 to 3.
  const auto draw = [&] {
    const float x = std::exchange(lane, std::nullopt).value_or(Utils::RandomRange(-kZoneHalfWidth, kZoneHalfWidth));
    return Vec3{x, 0, Utils::RandomRange(kZoneNear, kZoneFar)};
  };
  return DrawClearPoint(kDrawsForRoom, draw, Vehicle::RoomBetween);
}

void EnemyVehicleAI::FindTarget() {
  if (!mVehicle->CanFight()) return;
  Vec3 target = DrawTarget();
  // The way is checked only while there is a soldier. After four failed checks the vehicle's own
  // position becomes the target, and the state still moves on.
  for (int tries = 1; Game::Soldier() && mVehicle->CanGoTo(target) != NavPathStatus::Complete; ++tries) {
    target = DrawTarget();
    if (tries < kTargetTries) continue;
    Log::Error("{} {}", DescribeLostWay(target), static_cast<int>(mVehicle->CanGoTo(target)));
    target = mVehicle->Position();
    break;
  }
  SetTargetPos(target);
  SaveState(kMove);
}

void EnemyVehicleAI::MoveTo() { DriveTo(TargetPos()); }

void EnemyVehicleAI::DriveTo(Vec3 target) {
  SetTargetPos(target);
  mVehicle->MoveTo(target, {this, [this] {
                              SaveState(kFight);
                              SetTargetPos(mVehicle->Position());
                            }});
}

void EnemyVehicleAI::Dead() {
  // The tree stops first, so none of its steps can order a move while the vehicle is being
  // wrecked.
  StopBehaviorTree();
  mVehicle->Dead();
}

void AISUV::Init() {
  EnemyVehicleAI::Init();
  Listen(EventName::EVENT_READY_FIRE, {this, &AISUV::BeFired});
}

void AISUV::BeFired(bool, int targetGuid) {
  if (targetGuid != GUID || !mIsStarted || mIsSwerving || !mVehicle->CanFight()) return;
  // The flag marks the cooldown and not the manoeuvre: it clears five seconds after the start,
  // wherever the drive has got to.
  mIsSwerving = true;
  After(Seconds(kSwerveCooldown), [this] { mIsSwerving = false; });

  // It swerves towards the middle: from x = 2, with its right axis along +x, it heads for x = -2.
  // At exactly 0 it goes right.
  const bool goesLeft = mVehicle->Position().x > 0;
  goesLeft ? mVehicle->TurnLeft() : mVehicle->TurnRight();
  mVehicle->InitSpeed(kSwerveSpeed);
  Vec3 target = mVehicle->Position() + GetNode()->Right() * (goesLeft ? -kSwerveDistance : kSwerveDistance);
  // It never drives on after a swerve, so one that is still far out must come within the reach of bullets now.
  target.z = std::min(target.z, kZoneFar);
  DriveTo(target);
}

void AISUV::OnFrame() {
  if (Game::IsPaused() || !mVehicle->CanFight()) return;
  // A frame of 0.02 s closes about 2% of the gap to `kForward`, so the heading eases back instead
  // of snapping.
  GetNode()->SetRotation(LookRotation(Lerp(GetNode()->Forward(), kForward, Time::Delta())));
}

}  // namespace kestrow
