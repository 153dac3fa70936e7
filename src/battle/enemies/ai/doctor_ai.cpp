#include "battle/enemies/ai/doctor_ai.h"

#include "battle/enemies/enemy.h"
#include "battle/session/camera/camera_manager.h"

namespace kestrow {
namespace {

using namespace ai_key;

const Vec3 kFlaskOffset{0, 1.5f, 0};
constexpr float kFlaskUpSpeed = 1.5f;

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

}  // namespace

Ref<Node> AIMedicalDoctor::FindBeHurtEnemy(const EnemyPersonAI& ai) {
  if (Ref<Node> hurt = FirstAlly(ai, [](const Enemy& enemy) { return enemy.CurHp < enemy.MaxHp; })) return hurt;
  return FirstAlly(ai, [](const Enemy&) { return true; });
}

Ref<Node> AIMedicalDoctor::FindAnyEnemy(const EnemyPersonAI& ai) {
  return FirstAlly(ai, [](const Enemy& enemy) { return !enemy.IsRage(); });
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

}  // namespace kestrow
