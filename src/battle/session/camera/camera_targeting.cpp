// How the camera tracks the enemies and chooses its target.

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/bosses/vehicle.h"
#include "battle/enemies/enemy.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/weapons/utils.h"

namespace kestrow {
namespace {

/// Enemies further than this many degrees off the stage's axis are not turned to.
constexpr float kWidestAngle = 30.f;
// Keeps the enemy last aimed at, whose turn from itself is 0, from being picked as its own
// neighbour.
constexpr float kLeastTurn = 0.01f;
/// How far to either side the nearest enemy may be.
constexpr float kBandOnFoot = 5.f;
// Wide enough that on a vehicle distance decides almost alone.
constexpr float kBandOnVehicle = 99.f;
constexpr float kChestHeight = 0.8f;

/// The first node of the lowest cost; one without a cost is out of the question.
template <class Cost>
Ref<Node> Cheapest(const std::vector<Ref<Node>>& nodes, Cost costOf) {
  Ref<Node> best;
  float lowest = 0.f;
  for (const Ref<Node>& node : nodes) {
    const std::optional<float> cost = node ? costOf(*node) : std::nullopt;
    // The first cost found is taken whatever its value; after that a tie keeps the earlier
    // arrival.
    if (!cost || (best && *cost >= lowest)) continue;
    best = node;
    lowest = *cost;
  }
  return best;
}

template <class Fighter>
bool IsLiving(const Node& node) {
  const Ref<Fighter> fighter = node.GetComponent<Fighter>();
  return fighter && !fighter->IsDead();
}

}  // namespace

Ref<Node> CameraManager::FindNearEnemy(ELeftOrRight mode) const {
  // A threat last aimed at is kept, whichever side was asked for.
  if (mLastAimEnemyTrans && IsThreat(*mLastAimEnemyTrans)) return mLastAimEnemyTrans;
  // The sums below need middle to be 0 and right to be positive, with left its negative. Without
  // an enemy last aimed at there is no side to go by.
  const float side = mLastAimEnemyTrans ? static_cast<float>(mode) : 0.f;
  return Cheapest(mEnemyDisList, [&](const Node& enemy) -> std::optional<float> {
    if (!IsAhead(enemy)) return std::nullopt;
    const float offAxis = Utils::GetDegreeAcross(kForward, enemy.Position());
    if (side == 0.f) {
      if (std::abs(offAxis) >= kWidestAngle) return std::nullopt;
      return Angle(GetNode()->Forward(), enemy.Position());
    }
    // Going left from an enemy at 10 degrees, one at 4 costs 6 and one at -5 costs 15, so the
    // nearer neighbour wins. The wrong side comes out negative and is dropped. The axis limit
    // binds toward the chosen side alone.
    const float turn = side * Utils::GetDegreeAcross(mLastAimEnemyTrans->Position(), enemy.Position());
    return turn > kLeastTurn && side * offAxis < kWidestAngle ? std::optional(turn) : std::nullopt;
  });
}

Ref<Node> CameraManager::FindNearest(bool bodiesOnly) const {
  // Distance is measured from the soldier, so without him nothing is nearest.
  if (!Game::Soldier()) return nullptr;
  const float band = Game::IsVehicleStage() ? kBandOnVehicle : kBandOnFoot;
  return Cheapest(mEnemyDisList, [&](const Node& enemy) -> std::optional<float> {
    if (std::abs(enemy.Position().x) >= band || (bodiesOnly && !enemy.GetComponent<Enemy>())) return std::nullopt;
    return Distance(enemy.Position(), Game::Soldier()->Position());
  });
}

Ref<Node> CameraManager::FindNearlestEnemy() const { return FindNearest(false); }
Ref<Node> CameraManager::FindNearlestEnemyRole() const { return FindNearest(true); }

void CameraManager::ChooseTarget() {
  mNearlestEnemy = FindNearEnemy(ELeftOrRight::middle);
  // The fallback ignores the angle and takes whoever is closest within the band; it may still find
  // nobody.
  if (!mNearlestEnemy) mNearlestEnemy = FindNearlestEnemy();
}

void CameraManager::onEnemyCreate(Ref<Node> enemy) {
  // An enemy announced twice is tracked once.
  if (std::ranges::count(mEnemyDisList, enemy) == 0) mEnemyDisList.push_back(enemy);
}

void CameraManager::onEnemyBeKill(Ref<Node> enemy) {
  // Both the list and the last aim must let go of the enemy before ChooseTarget, or he could be
  // chosen again.
  std::erase(mEnemyDisList, enemy);
  if (mLastAimEnemyTrans == enemy) mLastAimEnemyTrans = nullptr;
  if (!mNearlestEnemy || mNearlestEnemy == enemy) {
    ChooseTarget();
    LookAtNearEnemy(false, true);
  }
  if (mNearlestEnemy) return;
  // With nobody left to target, the rig looks toward the stage's own point again.
  mSceneLookAt = mSavedPos;
  if (mIsFarMode) mIsUseTempLook = false;
}

void CameraManager::onEnemyDis(Ref<Node> announced) {
  if (mLastAimEnemyTrans) {
    mNearlestEnemy = mLastAimEnemyTrans;
  } else if (!mNearlestEnemy) {
    mNearlestEnemy = FindNearEnemy(ELeftOrRight::middle);
  }
  if (!mIsFarMode) return;
  // From cover, a newly announced threat takes the target over, unless the present one is a threat
  // itself.
  if (announced && IsThreat(*announced) && mNearlestEnemy && !IsThreat(*mNearlestEnemy)) {
    mLastAimEnemyTrans = mNearlestEnemy = announced;
  }
  MathLookAtEnemyTrans();
}

void CameraManager::onBoomOut() {
  // Both are cleared first, since onEnemyDis would otherwise take the last aimed enemy up again.
  mNearlestEnemy = mLastAimEnemyTrans = nullptr;
  onEnemyDis(nullptr);
  LookAtNearEnemy(false, true);
}

void CameraManager::onReadyFire(bool, int targetId, Ref<Node> target, bool isPerson, Vec3 direction) {
  if (targetId < 0) return OnAimLeftTarget(direction);
  if (!target) return;
  mAssist.CheckNearAim(*target);
  const bool isAlive =
      isPerson ? IsLiving<Enemy>(*target) && std::ranges::count(mEnemyDisList, target) > 0 : IsLiving<Vehicle>(*target);
  if (isAlive) mLastAimEnemyTrans = mNearlestEnemy = target;
}

/// The aim is taken to be on its way to the next enemy on that side.
void CameraManager::OnAimLeftTarget(const Vec3& direction) {
  if (!mLastAimEnemyTrans) return;
  const float turn = Utils::GetDegreeAcross(mLastAimEnemyTrans->Position(), direction);
  const ELeftOrRight side = turn > 0.f ? ELeftOrRight::right : ELeftOrRight::left;
  if (const Ref<Node> next = turn != 0.f ? FindNearEnemy(side) : nullptr) {
    // mLastAimEnemyTrans stays as it is, so further calls measure the turn from the same enemy
    // until the ray lands on another.
    mNearlestEnemy = next;
    LookAtNearEnemy(false, false);
    return mAssist.SetLookLeftRight(side);
  }
  // The aim has moved off with no enemy on that side, so the assist must not pull it back.
  if (turn != 0.f) mAssist.StopAim();
  mAssist.SetLookLeftRight(ELeftOrRight::middle);
}

void CameraManager::LookAtNearEnemy(bool isDirectLook, bool isDead) {
  if (!mNearlestEnemy) return;
  Ref<Node> point = mNearlestEnemy;
  Vec3 offset = kZero;
  if (const Ref<Node> volume = mNearlestEnemy->FindDescendant("AimBody")) {
    point = volume;
    // A figure with a head bone is aimed at 0.8 above its volume, pulled back along the volume's
    // forward: a local z of 0.5 at scale 1 takes off 0.5. Others are aimed at 0.1 above the
    // volume, and a target without a volume at its own position.
    offset = mNearlestEnemy->FindDescendant("Bip001 Head")
                 ? kUp * kChestHeight - volume->Forward() * volume->LocalPosition().z * volume->LocalScale().z
                 : kUp * 0.1f;
  }
  isDirectLook ? GetNode()->LookAt(point->Position() + offset) : mAssist.SetShortLook(point, offset, isDead);
}

/// From cover the camera swings half way from the stage's middle toward the target.
void CameraManager::MathLookAtEnemyTrans() {
  if (!mNearlestEnemy || !Game::Soldier()) return;
  mIsUseTempLook = true;
  // The temporary look is already on, so for a target not ahead the point computed earlier stays
  // in use.
  if (!IsAhead(*mNearlestEnemy)) return;
  const Vec3 enemy = mNearlestEnemy->Position();
  const float away = Utils::AngleSigned(GetXDirect(enemy), mLookDirect, kUp);
  // Swings by half the angle: an enemy 20 degrees off the axis turns the view by 10. The point
  // lies as far out as the enemy is from the stage's saved point.
  const Vec3 toward = AngleAxis(-0.5f * away, kUp) * mLookDirect * Distance(mSavedPos, enemy);
  // The height is midway between enemy and soldier, and z is held at 10 or more, so the point does
  // not come too close in front.
  mTempLookAt = {toward.x, (enemy.y + Game::Soldier()->Position().y) / 2.f, std::max(toward.z, 10.f)};
}

}  // namespace kestrow
