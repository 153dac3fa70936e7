#include "battle/enemies/ai/doctor_ai.h"

#include "battle/enemies/enemy.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/player/player.h"
#include "battle/session/player/player_controller.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using namespace ai_key;

const Vec3 kFlaskOffset{0, 1.5f, 0};
constexpr float kFlaskUpSpeed = 1.5f;
/// The ghost doctor calls only while the camera follows no more than this many.
constexpr size_t kGhostMostAbout = 4;
/// The crazy doctor always calls below the first, and never above the second.
constexpr size_t kCrazyFewAbout = 3, kCrazyManyAbout = 6;
/// How long the crazy doctor waits after a call when the body has no call clip.
constexpr float kCrazyCallTime = 2.4f;

/// The enemies that the camera follows, or none when there is no camera.
const std::vector<Ref<Node>>* Allies() {
  const CameraManager* camera = CameraManager::Instance();
  return camera ? &camera->GetAllEnemy() : nullptr;
}

/// The first ally in the camera's list for which `wanted` holds.
template <class Wanted>
Ref<Node> FirstAlly(const EnemyPersonAI& ai, Wanted wanted) {
  const std::vector<Ref<Node>>* allies = Allies();
  if (!allies) return nullptr;
  for (const Ref<Node>& node : *allies) {
    // A boss's mount is listed too, and has no body.
    const Ref<Enemy> enemy = node ? node->GetComponent<Enemy>() : nullptr;
    if (!enemy || enemy->Type == EHumanType::droneE) continue;
    if (enemy->GetAI() && enemy->GetAI()->GetGUID() == ai.GetGUID()) continue;
    if (wanted(*enemy)) return node;
  }
  return nullptr;
}

bool IsSoldierAlive() {
  const PlayerController* controller = PlayerController::Instance();
  return controller && controller->Target && !controller->Target->IsDead();
}

}  // namespace

Ref<Node> AIMedicalDoctor::FindBeHurtEnemy(const EnemyPersonAI& ai) {
  if (Ref<Node> hurt = FirstAlly(ai, [](const Enemy& enemy) { return enemy.CurHp < enemy.MaxHp; })) return hurt;
  return FirstAlly(ai, [](const Enemy&) { return true; });
}

Ref<Node> AIMedicalDoctor::FindAnyEnemy(const EnemyPersonAI& ai) {
  return FirstAlly(ai, [](const Enemy& enemy) { return !enemy.IsRage(); });
}

void AIMedicalDoctor::CallOne(Enemy& enemy) {
  Log::Info("召唤 CallOne {}", Time::Now());
  enemy.SummonAlly();
  enemy.Call();
}

void AIMedicalDoctor::ThrowFlask(const Ref<Node>& target, bool isCure) {
  if (!target) return SetFireState(0);
  ChangeAimBody(/*squat=*/false);
  mEnemy->LookAtTarget(*target);
  mEnemy->ThrowPharmacy(target, isCure, mEnemy->Position() + kFlaskOffset, kFlaskUpSpeed);
  Set(kThrowTime, mEnemy->GetAniTime("StandThrow"));
}

void AIMedicalDoctor::ToThrow() { ThrowFlask(FindBeHurtEnemy(*this), /*isCure=*/true); }

void AIMedicalDoctor::OnCoverLost() {
  if (HasChosen()) SaveState(kFind);
}

void AIMadDoctor::ToThrow() { ThrowFlask(FindAnyEnemy(*this), /*isCure=*/false); }

void AIGhostDoctor::ToThrow() {
  const std::vector<Ref<Node>>* allies = Allies();
  if (!allies || allies->size() > kGhostMostAbout || !IsSoldierAlive()) return SetFireState(0);
  CallOne(*mEnemy);
  Set(kThrowTime, mEnemy->GetAniTime("call"));
}

void AICrazyDoctor::Init() {
  AIMedicalDoctor::Init();
  SaveState(kFight);
}

bool AICrazyDoctor::AIStart(Delegate<void(Enemy&)> onDead) {
  SaveState(kFight);
  return AIMedicalDoctor::AIStart(onDead);
}

bt::NodePtr AICrazyDoctor::CreateBehaviourTree() {
  using enum Interrupt;
  return Prioritize({Freeze, Death, Hurt}, bt::Selector(MoveCycle()));
}

void AICrazyDoctor::ToThrow() {
  const std::vector<Ref<Node>>* allies = Allies();
  if (!allies) return SetFireState(0);
  const size_t about = allies->size();
  const bool isSoldierAlive = IsSoldierAlive();
  if (about < kCrazyFewAbout && isSoldierAlive) {
    CallOne(*mEnemy);
    const float call = mEnemy->GetAniTime("call");
    return Set(kThrowTime, call == 0 ? kCrazyCallTime : call);
  }
  switch (Utils::RandomRange(0, about > kCrazyManyAbout ? 2 : 3)) {
    case 0: return ThrowFlask(FindBeHurtEnemy(*this), /*isCure=*/true);
    case 1: return ThrowFlask(FindAnyEnemy(*this), /*isCure=*/false);
    default:
      if (!isSoldierAlive) return SetFireState(0);
      CallOne(*mEnemy);
      Set(kThrowTime, mEnemy->GetAniTime("call"));
  }
}

}  // namespace kestrow
