/*
 * Sends a hit to whatever the piece belongs to: a vehicle or an enemy, an exploder, or else its
 * own points. An owner reports the damage back, and that wears down a separate count,
 * `mHpInVehicle`. All ways of breaking meet in `Dead`, which drops the parts, hides the node and,
 * unless an enemy owns the piece, reports the stop points it sheltered as invalid. `mIsDead` makes
 * that happen once.
 */
#include "battle/session/stage/cover/shlter_be_shoot.h"

#include "base/rounding.h"
#include "battle/bosses/vehicle.h"
#include "battle/enemies/ai/enemy_person_ai.h"
#include "battle/enemies/strike.h"
#include "battle/session/game.h"
#include "battle/session/stage/scene_points.h"
#include "battle/weapons/projectiles/exploder.h"
#include "battle/weapons/utils.h"
#include "core/events/event_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(ShlterBeShoot);

namespace {

constexpr int kFatalHit = 999;
constexpr float kDebrisLife = 3.f;
// Comes to (1.2, 6, -1.2), so mostly along y.
const Vec3 kLoosePiecesImpulse = Vec3(0.2f, 1.f, -0.2f) * 6.f;

/// The children of `group`, or itself when it has none.
std::vector<Ref<Node>> PiecesOf(const Ref<Node>& group) {
  return group->ChildCount() > 0 ? group->Children() : std::vector{group};
}

/// Lets the pieces fall where they are, for a little while.
void Scatter(const Ref<Node>& group) {
  for (const Ref<Node>& piece : PiecesOf(group)) {
    // A child named "broken" stays attached, but is destroyed after the same delay.
    if (piece == group || piece->Name() != "broken") piece->SetParent(nullptr);
    piece->Destroy(kDebrisLife);
  }
}

}  // namespace

void ShlterBeShoot::Describe(Fields& f) {
  BeShoot::Describe(f);
  f("partsParent", partsParent);
  f("partsBroken", partsBroken);
  f("isInVehicle", isInVehicle);
}

void ShlterBeShoot::SetInVehicle(Vehicle& vehicle, int hp) {
  mVehicle = &vehicle;
  mHpInVehicle = hp;
}

void ShlterBeShoot::SetInVehicle(EnemyPersonAI& ai, int hp, std::string name) {
  mAI = &ai;
  mHpInVehicle = hp;
  mName = std::move(name);
}

void ShlterBeShoot::SetExploder(Exploder& exploder) { mExploder = &exploder; }

void ShlterBeShoot::BeHitted(const Strike& strike, int hitNum) {
  if (mIsDead) return;
  if (mVehicle || mAI) {
    // The strike is const, so a copy carries the callback that brings the damage back.
    Strike passedOn = strike;
    passedOn.splitNum = 0;
    passedOn.fixedDamage = -1;
    passedOn.onDamage = {this, &ShlterBeShoot::OnOwnerDamaged};
    mVehicle ? mVehicle->BeHitted(passedOn) : mAI->BeHitted(passedOn);
  } else if (const Ref<Exploder> exploder = mExploder) {
    // At least 999, or all its points if it has more, so the piece surely dies. It dies before the
    // blast goes off, and a hit from that blast is then ignored.
    Lose(std::max(kFatalHit, CurHp));
    exploder->BoomOK();
  } else {
    Lose(hitNum);
  }
}

// Goes by the damage the owner reports, not by `hitNum`: 50 points with reports of 30 and 25 go to
// 20 and then -5, and the piece breaks.
void ShlterBeShoot::OnOwnerDamaged(int damage) {
  mHpInVehicle = SaturatingAdd(mHpInVehicle, -damage);
  if (mHpInVehicle > 0) return;
  Lose(std::max(kFatalHit, CurHp));
  if (mAI) mAI->SetBroken(mName, partsParent);
}

// Breaks the piece without a hit, so neither `BeHitCB` nor `BeDestroy` is called. True only if it
// was still whole.
bool ShlterBeShoot::SetBroken() {
  if (mIsDead) return false;
  mHpInVehicle = 0;
  Dead();
  return true;
}

void ShlterBeShoot::Dead() {
  if (std::exchange(mIsDead, true)) return;
  if (partsBroken) {
    partsBroken->SetActive(true);
    Scatter(partsBroken);
  }
  // An enemy's parts are left here, since `OnOwnerDamaged` passes them to the enemy itself.
  if (partsParent && !mAI) {
    // On a vehicle stage the pieces go to `CheckBindGround`; elsewhere they are detached and
    // destroyed after 3 seconds.
    if (Game::IsVehicleStage()) {
      for (const Ref<Node>& piece : PiecesOf(partsParent)) Utils::CheckBindGround(piece, true);
    } else {
      Scatter(partsParent);
    }
  }
  PushLoosePieces();
  GetNode()->SetActive(false);
  if (!mAI) InvalidateStopPoints();
}

void ShlterBeShoot::PushLoosePieces() {
  if (!partsParent) return;
  partsParent->SetActive(true);
  // Only a body on the parent itself gets the push.
  if (const auto body = partsParent->GetComponent<RigidBody>()) body->AddImpulse(kLoosePiecesImpulse);
}

void ShlterBeShoot::InvalidateStopPoints() {
  const Ref<MeshPoint> sheltering = GetNode()->GetComponentInParent<MeshPoint>();
  if (!sheltering) return;
  // A vehicle's seats reuse ids, so each is named; no point stands for every point of the stage with that id.
  const Ref<Vehicle> vehicle = GetNode()->GetComponentInParent<Vehicle>();
  // Without a vehicle the list holds one null reference instead of being empty, so the loop still
  // runs once and sends one event for each id.
  const auto points =
      vehicle ? vehicle->GetNode()->GetComponentsInChildren<AIStopPoint>() : std::vector<Ref<AIStopPoint>>(1);
  for (const Ref<AIStopPoint>& point : points) {
    for (const int id : sheltering->StopPointIdList)
      Events().Trigger(EventName::EVENT_AI_STOP_POINT_INVALID, id, point);
  }
}

}  // namespace kestrow
